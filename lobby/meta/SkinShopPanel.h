#pragma once
// The card-skin shop (layout "Prefabs/UIPanel/SkinShop"): grows in and lists the 24 skins 100
// to 123 as SkinShopItem copies. Nothing in the game opens it; its close button closes it.
#include <vector>

#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class SkinShopItem;

class SkinShopPanel : public framework::BasePanel {
public:
    static constexpr int kFirstSkin = 100;
    static constexpr int kSkinCount = 24;
    static constexpr const char* kItemLayout = "Prefabs/SkinShopItem";

    static const framework::CtrlBinder<SkinShopPanel>& Binder();

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* uiTransContent = nullptr;
    engine::RectTransform* uiTransAddto = nullptr;
    engine::Button* closeBtn = nullptr;
    framework::MessageCenter::DelMessageDelivery _delegateCoinChange;  // made, never subscribed
    std::vector<engine::Ref<SkinShopItem>> _itemList;

    void OnEnter();
    void AttachItems();
    void OnDestroyAnimDidStart();
    void OnClosePanel();
    void Delegate_FreshItems(const framework::KeyValuesUpdate*) {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace lobby
