/*
 * Opens the offer panel, shows or hides its content and passes the result of a purchase to a
 * stored callback. OpenBuyExtraBallPanel binds the widgets and leaves the content hidden;
 * ShowBuyExtraBall then stores the callback and reveals it.
 */
#include "screens/play/BuyExtraBall.h"

#include "engine/ui/Image.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/SysDefine.h"
#include "screens/play/GameTopBar.h"
#include "services/InAppPurchManager.h"

namespace screens {

using framework::UIManager;
using framework::UIPanelType;

BuyExtraBall* BuyExtraBall::OpenBuyExtraBallPanel() {
    engine::GameObject* go = UIManager::Instance()->OpenUI(UIPanelType::BuyExtraBall, UIManager::EnsureComponent<BuyExtraBall>());
    if (!go) return nullptr;
    auto* panel = go->GetComponent<BuyExtraBall>();
    panel->Init();
    return panel;
}

void BuyExtraBall::Init() {
    FindObjs();
    InitUIEvent();
    ShowContent(false);
}

void BuyExtraBall::ShowBuyExtraBall(ResultEvent onOverBuy) {
    onOverBuyEvent = std::move(onOverBuy);
    ShowContent(true);
}

void BuyExtraBall::OnBuyExtraBallBtnClick() {
    framework::SoundManager::Instance()->TryPlayEffect(framework::SysDefine::Audio_Click);
    services::InAppPurchManager::Instance()->Purch(
        kGoodsId, services::InAppPurchManager::BuyCallback::Bind(this, &BuyExtraBall::OnBuyResult));
}

// The callback hears of failures too, and runs before the panel closes. After a failure the offer
// stays open, so the player can try again.
void BuyExtraBall::OnBuyResult(bool success, const std::string& info) {
    (void)info;
    framework::SomeExtend::MyInvoke(onOverBuyEvent, success);
    if (success) Close();
}

// Only hides the content: the panel stays open and the callback is not run, so ShowBuyExtraBall
// can bring the offer back.
void BuyExtraBall::OnCloseExtraUIClick() {
    GameTopBar::inBuyBallOrRocketStates = false;
    framework::SoundManager::Instance()->TryPlayEffect(framework::SysDefine::Audio_Click);
    ShowContent(false);
}

void BuyExtraBall::Close() {
    // The timer stays stopped: after a purchase the top bar's ready-go sequence releases it when
    // the bought balls are added, and the end of the round releases it otherwise.
    UIManager::Instance()->Close(UIPanelType::BuyExtraBall, false);
}

void BuyExtraBall::ShowContent(bool shown) {
    if (_content) _content->SetActive(shown);
    // The backdrop image sits on the panel's own object, outside the content node, so it has to be
    // switched separately.
    if (auto* backdrop = gameObject()->GetComponent<engine::Image>()) backdrop->SetEnabled(shown);
}

}  // namespace screens
