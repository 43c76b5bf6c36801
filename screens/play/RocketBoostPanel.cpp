/*
 * Runs the rocket offer from its entry button to the flight. Opening the panel binds it and hides
 * its three parts; ShowRocketEntryBtn then shows the button and stores the callback for the
 * result. The entry button opens the explanation and raises the flag shared with the top bar, and
 * closing the explanation or the panel lowers it. A purchase result goes to the callback first,
 * and only a success starts the flight that ends in Close.
 */
#include "screens/play/RocketBoostPanel.h"

#include "core/rules/GameCore.h"
#include "engine/tween/Tweens.h"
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

namespace {
void Click() { framework::SoundManager::Instance()->TryPlayEffect(framework::SysDefine::Audio_Click); }
void ShowNode(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

RocketBoostPanel* RocketBoostPanel::OpenRocketBoostPanel() {
    // EnsureComponent is passed along so that the opened object carries this component before it
    // is fetched below; null is returned when the panel could not be opened.
    engine::GameObject* go =
        UIManager::Instance()->OpenUI(UIPanelType::RocketBoostPanel, UIManager::EnsureComponent<RocketBoostPanel>());
    if (!go) return nullptr;
    auto* panel = go->GetComponent<RocketBoostPanel>();
    panel->Init();
    return panel;
}

void RocketBoostPanel::Init() {
    FindObjs();
    InitUIEvent();
    InitCellOfCard();
    HidleAll();
}

// Switches cells on from the last child backwards, one for each card in play, and switches none
// off. With 6 children and 4 cards, k runs from 1 to 4 and turns on children 5, 4, 3 and 2. The
// minimum keeps the index from going below zero when there are more cards than cells.
void RocketBoostPanel::InitCellOfCard() {
    if (!_cell) return;
    const int count = static_cast<int>(_cell->ChildCount());
    const int shown = std::min(core::GameCore::PlayCardNum(), count);
    for (int k = 1; k <= shown; ++k) _cell->Child(static_cast<size_t>(count - k))->SetActive(true);
}

void RocketBoostPanel::HidleAll() {
    ShowNode(_introduceMask, false);
    ShowNode(_buyRocketEntry, false);
    ShowNode(_rocketFly, false);
}

void RocketBoostPanel::ShowRocketEntryBtn(ResultEvent onOverRocket) {
    HidleAll();
    ShowNode(_buyRocketEntry, true);
    onOverRocketEvent = std::move(onOverRocket);
}

void RocketBoostPanel::OnEntryRocketBtnClick() {
    Click();
    ShowNode(_introduceMask, true);
    GameTopBar::inBuyBallOrRocketStates() = true;
}

void RocketBoostPanel::OnBuyRocketBtnClick() {
    Click();
    services::InAppPurchManager::Instance()->Purch(
        kGoodsId, services::InAppPurchManager::BuyCallback::Bind(this, &RocketBoostPanel::OnBuyResult));
}

// After a failed purchase the panel stays as it is, so the player can try again or close the
// explanation.
void RocketBoostPanel::OnBuyResult(bool success, const std::string& info) {
    (void)info;
    framework::SomeExtend::MyInvoke(onOverRocketEvent, success);
    if (success) DoAnimRockeyFly();
}

void RocketBoostPanel::OnCloseIntroduceRocketClick() {
    Click();
    ShowNode(_introduceMask, false);
    GameTopBar::inBuyBallOrRocketStates() = false;
}

// Hiding the explanation here does not lower the shared flag; Close does that once the flight is
// over.
void RocketBoostPanel::DoAnimRockeyFly() {
    HidleAll();
    // Without a rocket node there is no tween whose completion could close the panel, so it closes
    // at once.
    if (!_rocketFly) {
        Close();
        return;
    }
    ShowNode(_rocketFly, true);
    engine::Sequence seq = engine::Tweens::NewSequence(this);
    seq.Append(engine::Tweens::MoveLocalY(&_rocketFly->Rect(), kFlyHeight, kFlySeconds));
    // The panel may be destroyed during the two seconds of flight, so the completion goes through
    // a checked reference.
    seq.OnComplete([ref = engine::MakeRef(this)] {
        if (RocketBoostPanel* panel = ref.Get()) panel->Close();
    });
}

void RocketBoostPanel::Close() {
    GameTopBar::inBuyBallOrRocketStates() = false;
    UIManager::Instance()->Close(UIPanelType::RocketBoostPanel, false);
}

}  // namespace screens
