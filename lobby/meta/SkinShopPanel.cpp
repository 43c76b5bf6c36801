/*
 * Opens the skin popup, fills it with one item per skin and shuts it with an animation. Awake
 * finds the nodes, and Start wires them, takes the canvas group and calls OnEnter, which starts
 * the growing and attaches the items without waiting for it. The canvas group gates input: touches
 * are let in when the growing ends and shut out when the closing starts.
 */
#include "lobby/meta/SkinShopPanel.h"

#include "engine/GameObject.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/panels/UIManager.h"
#include "framework/sound/SoundManager.h"
#include "lobby/meta/PanelSlide.h"
#include "lobby/meta/SkinShopItem.h"

namespace lobby {

const framework::CtrlBinder<SkinShopPanel>& SkinShopPanel::Binder() {
    using P = SkinShopPanel;
    static const auto binder = framework::CtrlBinder<P>("SkinShopPanel", "Prefabs/UIPanel/SkinShop")
                                   .Node(&P::uiTransContent, "Content")
                                   .Node(&P::uiTransAddto, "Content/Scroll/Viewport/Items")
                                   .Click(&P::closeBtn, "Content/CloseBtn", &P::OnClosePanel);
    return binder;
}

void SkinShopPanel::Awake() {
    Binder().FindObjs(*this, *gameObject());
    _delegateCoinChange = framework::MessageCenter::DelMessageDelivery::Bind(this, &SkinShopPanel::Delegate_FreshItems);
}

void SkinShopPanel::Start() {
    Binder().InitUIEvent(*this);
    canvasGroup = PanelSlide::TakeCanvasGroup(canvasGroup, *gameObject());
    OnEnter();
}

void SkinShopPanel::OnEnter() {
    if (canvasGroup) canvasGroup->SetAlpha(1);
    // The Ref is checked because the panel may be gone by the time the animation ends; the canvas
    // group is checked apart from it, as it is optional.
    PanelSlide::ScaleIn(uiTransContent, [self = engine::MakeRef(this)] {
        SkinShopPanel* live = self.Get();
        if (live && live->canvasGroup) live->canvasGroup->SetBlocksRaycasts(true);
    });
    AttachItems();
}

// Skin ids run in order from 100 up to but not including 124, and the first is the default skin of
// SkinShopItem. A failed load or a missing resource manager ends the loop, keeping the items made
// so far.
void SkinShopPanel::AttachItems() {
    if (!uiTransAddto) return;
    auto* resources = framework::ResourcesManager::GetInstance();
    for (int skinId = kFirstSkin; skinId < kFirstSkin + kSkinCount; ++skinId) {
        engine::GameObject* copy = resources ? resources->LoadAsset(kItemLayout, true, uiTransAddto->gameObject()) : nullptr;
        if (!copy) break;
        copy->Rect().SetLocalPosition({0, 0});
        copy->Rect().SetLocalScale({1, 1});
        auto* item = copy->GetOrAddComponent<SkinShopItem>();
        item->FillWithData(skinId);
        _itemList.emplace_back(item);
    }
}

void SkinShopPanel::OnDestroyAnimDidStart() {
    // Only the panel's references are dropped here; the item objects remain under the content
    // while it shrinks.
    _itemList.clear();
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
    PanelSlide::ScaleOut(uiTransContent, [self = engine::MakeRef(this)] {
        // Closing is reported as finished only after the shrinking, and only if the panel still
        // exists.
        if (SkinShopPanel* live = self.Get()) live->OnExitAnimDidFinish();
    });
}

void SkinShopPanel::OnDestroy() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void SkinShopPanel::OnClosePanel() {
    framework::SoundManager::Instance()->TryPlayCloseEffect();
    framework::UIManager::Instance()->PopPanel();
}

}  // namespace lobby
