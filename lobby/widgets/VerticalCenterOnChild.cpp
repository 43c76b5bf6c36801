/*
 * Builds the vertical snap list once, when the component wakes; dragging and easing are inherited.
 * TakeScrollView must come first because it sets the content that the layout group, the children
 * and the starting y are read from. Any missing part leaves the list empty, so a release does not
 * snap.
 */
#include "lobby/widgets/VerticalCenterOnChild.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/widgets/SnapPositions.h"
#include "lobby/widgets/SnapScrollSetup.h"

namespace lobby {

void VerticalCenterOnChild::Awake() {
    if (!TakeScrollView("VerticalCenterOnChild")) return;
    engine::RectTransform* content = _container.Get();
    auto* layout = content ? content->gameObject()->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    if (!layout) {
        SnapScrollSetup::LogMissingLayoutGroup();
        return;
    }
    _scrollView.Get()->movementType = engine::ScrollRect::MovementType::Unrestricted;
    engine::LayoutElement* element = nullptr;
    // Stops at the first child that yields an element; its height stands for every child, so rows
    // are expected to be equally tall.
    for (size_t i = 0; i < content->gameObject()->ChildCount() && !element; ++i)
        element = content->gameObject()->Child(i)->GetComponentInChildren<engine::LayoutElement>(true);
    const float height = element ? engine::LayoutUtility::GetPreferredSize(element->transform(), 1) : 0.0f;
    // With y 0, height 100, spacing 10 and three children the list is 0, 110, 220.
    _childrenPos = SnapPositions::EasedVertical(content->gameObject()->ChildCount(), content->AnchoredPosition().y,
                                                height + layout->spacing);
}

}  // namespace lobby
