/*
 * Builds the horizontal snap list once, from the content's starting x and one uniform step, and
 * lets callers aim the inherited easing by index. Awake must take the scroll view first, since
 * that also sets the content it measures. If a part is missing the list stays empty, and drags and
 * index moves then have no effect.
 */
#include "lobby/widgets/HorizontalCenterOnChild.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/PropertyReader.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/widgets/SnapPositions.h"
#include "lobby/widgets/SnapScrollSetup.h"

namespace lobby {

void HorizontalCenterOnChild::ApplyProperties(const nlohmann::json& properties) {
    EasedSnapScroll::ApplyProperties(properties);
    engine::PropertyReader p(properties, *this);
    if (p.Has("grid"))
        if (engine::GameObject* go = p.Node("grid")) grid = go->GetComponent<engine::HorizontalLayoutGroup>();
}

void HorizontalCenterOnChild::Awake() {
    if (!TakeScrollView("HorizontalCenterOnChild")) return;
    engine::HorizontalLayoutGroup* layout = grid.Get();
    engine::RectTransform* content = _container.Get();
    if (!layout || !content) {
        SnapScrollSetup::LogMissingLayoutGroup();
        return;
    }
    _scrollView.Get()->movementType = engine::ScrollRect::MovementType::Unrestricted;
    auto* element = layout->gameObject()->GetComponentInChildren<engine::LayoutElement>(true);
    const float width = element ? engine::LayoutUtility::GetPreferredSize(element->transform(), 0) : 0.0f;
    // The x read here is the origin of the whole list. With x 0, width 300, spacing 20 and five
    // children the list is 0, -320, -640, -640.
    _childrenPos = SnapPositions::EasedHorizontal(content->gameObject()->ChildCount(),
                                                  content->AnchoredPosition().x, width + layout->spacing);
}

bool HorizontalCenterOnChild::ValidIndex(int itemIndex) const {
    return itemIndex >= 0 && static_cast<size_t>(itemIndex) < _childrenPos.size();
}

// Uses the same target and flag as a drag release but does not call onCenter; a call during a
// settle just redirects it.
void HorizontalCenterOnChild::ScrollTo(int itemIndex) {
    if (!ValidIndex(itemIndex)) return;
    _targetPos = _childrenPos[itemIndex];
    _centering = true;
}

void HorizontalCenterOnChild::LocationTo(int itemIndex) {
    if (!ValidIndex(itemIndex)) return;
    _targetPos = _childrenPos[itemIndex];
}

}  // namespace lobby
