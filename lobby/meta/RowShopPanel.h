#pragma once
// What the older chips, coin and keys shops share: the popup body grows in when the panel
// starts and shrinks away in its closing animation; Close plays the close sound and closes the
// top panel; Remove Ads (chips and coin shops) plays the click sound only. Nothing is sold.
// Each shop names its layout; the nodes are "Content", "Content/CloseBtn" and, where the shop
// has them, "Content/RemoveAdsBtn" and "Content/ConvertBtn".
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class RowShopPanel : public framework::BasePanel {
public:
    engine::RectTransform* uiTransContent = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Button* removeAdsBtn = nullptr;
    // Made when the panel is created; no message is wired to it.
    framework::MessageCenter::DelMessageDelivery _delegateRemoveAds;

    void OnEnter();
    void EnterAnimComplete() {}
    void OnDestroyAnimDidStart();
    void OnClickClose();
    void OnClickRemoveAds();
    void FreshAdsButton() {}
    void Delegate_RemoveAds(const framework::KeyValuesUpdate*) {}

protected:
    void Awake() override;
    void Start() override;
    virtual void Bind() = 0;
    virtual void Wire() = 0;
};

}  // namespace lobby
