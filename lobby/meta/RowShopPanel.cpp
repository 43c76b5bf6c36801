/*
 * Runs the opening and closing of a shop popup, leaving the nodes and events to the derived shop.
 * Awake calls its Bind and Start its Wire, so the nodes are found before they are wired and
 * animated.
 */
#include "lobby/meta/RowShopPanel.h"

#include "framework/panels/UIManager.h"
#include "framework/sound/SoundManager.h"
#include "lobby/meta/PanelSlide.h"

namespace lobby {

void RowShopPanel::Awake() {
    _delegateRemoveAds = framework::MessageCenter::DelMessageDelivery::Bind(this, &RowShopPanel::Delegate_RemoveAds);
    Bind();
}

void RowShopPanel::Start() {
    Wire();
    OnEnter();
}

void RowShopPanel::OnEnter() {
    // The callback holds a Ref, not a bare pointer, since the panel may be gone when the animation
    // ends.
    PanelSlide::ScaleIn(uiTransContent, [self = engine::MakeRef(this)] {
        if (RowShopPanel* live = self.Get()) live->EnterAnimComplete();
    });
}

void RowShopPanel::OnDestroyAnimDidStart() {
    PanelSlide::ScaleOut(uiTransContent, [self = engine::MakeRef(this)] {
        if (RowShopPanel* live = self.Get()) live->OnExitAnimDidFinish();
    });
}

void RowShopPanel::OnClickClose() {
    framework::SoundManager::Instance()->TryPlayCloseEffect();
    framework::UIManager::Instance()->PopPanel();
}

void RowShopPanel::OnClickRemoveAds() { framework::SoundManager::Instance()->TryPlayClickEffect(); }

}  // namespace lobby
