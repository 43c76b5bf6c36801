/*
 * Shows one reward and runs the opener's action when it is collected. Opening stores the amount
 * and the action on the popup; the texts are then filled by Start for a new popup, or at once for
 * one that has already started. The started_ flag tells the two cases apart, and inClosing limits
 * each opening to one collect.
 */
#include "lobby/rewards/AwardPuzzlesPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/SysDefine.h"

namespace lobby {

using framework::UIManager;
using framework::UIPanelType;

AwardPuzzlesPanel* AwardPuzzlesPanel::OpenAwardPuzzlesPanel(int bonus, std::function<void()> overPanel) {
    engine::GameObject* view =
        UIManager::Instance()->OpenUI(UIPanelType::AwardPuzzlesPanel, UIManager::EnsureComponent<AwardPuzzlesPanel>());
    auto* panel = view ? view->GetComponent<AwardPuzzlesPanel>() : nullptr;
    if (!panel) {
        engine::Log::Error("AwardPuzzlesPanel: the puzzle reward popup could not be opened");
        framework::SomeExtend::MyInvoke(overPanel);
        return nullptr;
    }
    panel->overPanelEvent = std::move(overPanel);
    panel->bonusShow = bonus;
    // A popup used again may still hold true from its last collect, which would make its button
    // dead.
    panel->inClosing = false;
    // A popup still open from before shows the new reward at once; a new one on its first frame.
    if (panel->started_) panel->ShowReward();
    return panel;
}

void AwardPuzzlesPanel::Awake() {
    FindObjs();
    InitUIEvent();
}

void AwardPuzzlesPanel::Start() {
    started_ = true;
    ShowReward();
}

void AwardPuzzlesPanel::ShowReward() {
    // Exactly one of the two texts is shown: 1 shows the hourly bonus line, while 50 shows "+50".
    const bool hourlyBonus = bonusShow == kHourlyBonusReward;
    if (_chipsAmount) {
        framework::UT_Helper::SetActive(_chipsAmount->gameObject(), !hourlyBonus);
        if (!hourlyBonus) _chipsAmount->SetText("+" + std::to_string(bonusShow));
    }
    if (_rewardDes) {
        framework::UT_Helper::SetActive(_rewardDes->gameObject(), hourlyBonus);
        if (hourlyBonus) _rewardDes->SetText(kHourlyBonusText);
    }
}

void AwardPuzzlesPanel::OnCollectBtnClick() {
    if (inClosing) return;
    inClosing = true;
    framework::SoundManager::Instance()->TryPlayEffect(framework::SysDefine::Audio_Click);
    // The action is moved out and the member emptied before the call, so the popup no longer holds
    // it while it runs. The popup closes only after the action returns.
    auto action = std::move(overPanelEvent);
    overPanelEvent = {};
    framework::SomeExtend::MyInvoke(action);
    UIManager::Instance()->Close(UIPanelType::AwardPuzzlesPanel, true);
}

}  // namespace lobby
