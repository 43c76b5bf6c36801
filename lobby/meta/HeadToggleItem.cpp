/*
 * Fills one avatar toggle with a picture, an index and a place in a group. The two fill methods
 * differ only in where the sprite name comes from, and both finish in TakeToggle. Awake must have
 * bound the widgets first, since a missing image or toggle is skipped while the index is still
 * stored.
 */
#include "lobby/meta/HeadToggleItem.h"

#include "engine/ui/ToggleGroup.h"
#include "framework/panels/UT_Helper.h"

namespace lobby {

const framework::CtrlBinder<HeadToggleItem>& HeadToggleItem::Binder() {
    using P = HeadToggleItem;
    static const auto binder = framework::CtrlBinder<P>("HeadToggleItem", "Prefabs/HeadToggleItem")
                                   .Node(&P::uiImageIcon, "Icon")
                                   .Toggled(&P::uiToggle, "", &P::OnValueChange);
    return binder;
}

void HeadToggleItem::Awake() { Binder().FindObjs(*this, *gameObject()); }

void HeadToggleItem::FillWithIndex(int index, engine::ToggleGroup* group, bool isOn) {
    _headIndex = index;
    if (uiImageIcon) framework::UT_Helper::ChangeSpriteOfImage(uiImageIcon, HeadSprite(index), true);
    TakeToggle(group, isOn);
}

void HeadToggleItem::FillWithData(const std::string& sprite, int index, engine::ToggleGroup* group, bool isOn) {
    _headIndex = index;
    if (uiImageIcon) framework::UT_Helper::ChangeSpriteOfImage(uiImageIcon, sprite, true);
    TakeToggle(group, isOn);
}

void HeadToggleItem::TakeToggle(engine::ToggleGroup* group, bool isOn) {
    if (!uiToggle) return;
    // Set without notifying, so filling an item does not count as a choice by the player, and
    // before the toggle joins its group.
    uiToggle->SetIsOnWithoutNotify(isOn);
    uiToggle->SetGroup(group);
}

}  // namespace lobby
