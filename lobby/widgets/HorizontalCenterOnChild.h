#pragma once
// Eased snap scrolling along x (see EasedSnapScroll), with moves by child index.
//
// Layout properties: "centerSpeed" (easing rate per second, 9), "grid" (node with the
// content's HorizontalLayoutGroup; the step is the preferred width of the first LayoutElement
// on it or below it plus the group's spacing).
#include "engine/Object.h"
#include "lobby/widgets/EasedSnapScroll.h"

namespace engine {
class HorizontalLayoutGroup;
}

namespace lobby {

class HorizontalCenterOnChild : public EasedSnapScroll {
public:
    HorizontalCenterOnChild() : EasedSnapScroll(0) {}

    engine::Ref<engine::HorizontalLayoutGroup> grid;

    // Eases to child itemIndex; ignored outside the list.
    void ScrollTo(int itemIndex);
    // Aims at child itemIndex without starting the easing; ignored outside the list.
    void LocationTo(int itemIndex);

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Awake() override;

private:
    bool ValidIndex(int itemIndex) const;
};

}  // namespace lobby
