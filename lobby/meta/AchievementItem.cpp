/*
 * Reads a goal row's kind from the layout and numbers the row.
 */
#include "lobby/meta/AchievementItem.h"

#include "engine/GameObject.h"
#include "engine/ui/PropertyReader.h"

namespace lobby {

void AchievementItem::ApplyProperties(const nlohmann::json& properties) {
    engine::PropertyReader p(properties, *this);
    thisName = p.String("thisName", thisName);
}

void AchievementItem::Start() {
    // Sibling places count from 0: the third "Day" row gets 801 + 2 = 803.
    id = (thisName == "Day" ? kFirstDailyGoal : kFirstWeeklyGoal) + gameObject()->SiblingIndex();
}

}  // namespace lobby
