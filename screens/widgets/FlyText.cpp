/*
 * Opens a text panel, places it and hands it to StartShow, which fills in the value and sets two
 * separate timers for the callbacks. The second timer also ends the text's life.
 */
#include "screens/widgets/FlyText.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/scheduling/SchudleManger.h"

namespace screens {

FlyText* FlyText::ShowFlyText(const engine::RectTransform* stayPos, const std::string& showValue,
                              std::function<void()> halfEvent, std::function<void()> overEvent) {
    using framework::UIManager;
    engine::GameObject* go = UIManager::Instance()->OpenUI(framework::UIPanelType::FlyText, UIManager::EnsureComponent<FlyText>());
    // When the panel does not open, neither callback is ever run, so a caller that continues in
    // overEvent has to check for null.
    if (!go) return nullptr;
    auto* fly = go->GetComponent<FlyText>();
    if (stayPos) go->Rect().SetPosition(stayPos->Position());
    fly->StartShow(showValue, std::move(halfEvent), std::move(overEvent));
    return fly;
}

void FlyText::StartShow(const std::string& showValue, std::function<void()> halfEvent, std::function<void()> overEvent) {
    if (engine::GameObject* info = gameObject()->Find("TextInfo"))
        if (auto* text = info->GetComponent<engine::Text>()) text->SetText(showValue);
    auto* scheduler = framework::SchudleManger::Instance();
    // The callbacks belong to the caller, so they run even when the text is gone by then.
    if (halfEvent) scheduler->Schudle(nullptr, std::move(halfEvent), kHalfSeconds);
    // The timer has no owner and holds the object only through a Ref: if the text was destroyed
    // earlier, overEvent still runs and the removal is skipped. Otherwise overEvent runs first,
    // before the text is removed.
    scheduler->Schudle(
        nullptr, [over = std::move(overEvent), self = engine::MakeRef(gameObject())] {
            if (over) over();
            if (engine::GameObject* go = self.Get()) engine::Object::Destroy(go);
        },
        kOverSeconds);
}

}  // namespace screens
