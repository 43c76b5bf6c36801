/*
 * Runs a panel that pays a chip for a watched rewarded video. Start pays any install reward, then
 * shows the watch button if a video is ready, or else requests one and arms a timeout. Update
 * polls until a video is ready or the timeout clears isCheckVideo. A click plays the video, and
 * its result schedules the payout and CheckAgain, which begins the request, polling and timeout
 * anew.
 */
#include "services/AdEarnUICtrl.h"

#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/FrameDemand.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "services/AdsSuperManager.h"

namespace services {
namespace {
using framework::SchudleManger;
constexpr float kEarnRewardDelaySeconds = 0.1f;
constexpr float kNextVideoDelaySeconds = 1.0f;
constexpr int kRewardChips = 1;

struct EarnHooks {
    std::function<int()> installReward;
};
}  // namespace

std::function<int()>& AdEarnUICtrl::InstallReward() { return engine::Engine::Local<EarnHooks>().installReward; }

void AdEarnUICtrl::Start() {
    LocalCheckInstall();
    auto& ads = *AdsSuperManager::Instance();
    if (ads.VideoAdIsLoadOk()) {
        InitWatchVdioButton(VideoState::LoadFinish);
        return;
    }
    InitWatchVdioButton(VideoState::Loading);
    ads.LoadVideoAD();
    ScheduleTimeOut();
}

void AdEarnUICtrl::Update() {
    if (isCheckVideo && AdsSuperManager::Instance()->VideoAdIsLoadOk()) {
        isCheckVideo = false;
        InitWatchVdioButton(VideoState::LoadFinish);
    }
    // Tested again because the block above may just have ended the polling; frames are requested
    // only while it lasts.
    if (isCheckVideo) engine::FrameDemand::KeepRunning();
}

void AdEarnUICtrl::InitWatchVdioButton(VideoState videoState) {
    // Loading and NoVideo look the same to the player: both hide the button.
    if (_watchAd) _watchAd->gameObject()->SetActive(videoState == VideoState::LoadFinish);
}

void AdEarnUICtrl::ScheduleTimeOut() {
    SchudleManger::Instance()->Schudle(SchudleManger::Action::Bind(this, &AdEarnUICtrl::LoadVideoAdTimeOut),
                                       loadAdOutTime);
}

void AdEarnUICtrl::LoadVideoAdTimeOut() {
    isCheckVideo = false;
    if (!AdsSuperManager::Instance()->VideoAdIsLoadOk()) InitWatchVdioButton(VideoState::NoVideo);
}

void AdEarnUICtrl::OnWatchAdClick() {
    AdsSuperManager::Instance()->PlayVideoAD(AdsSuperManager::VideoCallback::Bind(this, &AdEarnUICtrl::OnVideoResult));
    // Hides the button at once, so a second click cannot start another video while this one is
    // pending.
    InitWatchVdioButton(VideoState::Loading);
}

void AdEarnUICtrl::OnVideoResult(bool isReward) {
    auto& scheduler = *SchudleManger::Instance();
    if (isReward)
        scheduler.Schudle(SchudleManger::Action::Bind(this, &AdEarnUICtrl::GrantOneChip), kEarnRewardDelaySeconds);
    // Scheduled with or without a reward. The chip's delay is 0.1 s against 1 s here, so the
    // payout is due before the next request.
    scheduler.Schudle(SchudleManger::Action::Bind(this, &AdEarnUICtrl::CheckAgain), kNextVideoDelaySeconds);
}

void AdEarnUICtrl::GrantOneChip() { data::RecordManager::Instance().AddChips(kRewardChips, true); }

void AdEarnUICtrl::CheckAgain() {
    AdsSuperManager::Instance()->LoadVideoAD();
    isCheckVideo = true;
    // Drops the earlier timeout before arming a new one. Otherwise one armed at 0 s would still
    // fire at 6 s and cut short a polling round begun at 4 s.
    SchudleManger::Instance()->UnSchudle(SchudleManger::Action::Bind(this, &AdEarnUICtrl::LoadVideoAdTimeOut));
    ScheduleTimeOut();
}

void AdEarnUICtrl::OnCloseClick() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    framework::UIManager::Instance()->Close(framework::UIPanelType::EarnChipsPanel, true);
}

void AdEarnUICtrl::LocalCheckInstall() {
    const auto& reward = InstallReward();
    // An unset hook counts as 0, and a result of zero or less leaves the chips untouched.
    const int chips = reward ? reward() : 0;
    if (chips > 0) data::RecordManager::Instance().AddChips(chips, true);
}

AdEarnUICtrl::VideoState AdEarnUICtrl::GetVideoLoadState() {
    return AdsSuperManager::Instance()->VideoAdIsLoadOk() ? VideoState::LoadFinish : VideoState::Loading;
}

void AdEarnUICtrl::OnDestroy() {
    // Existing may give null, so the panel can also be destroyed when there is no scheduler.
    if (SchudleManger* scheduler = SchudleManger::Existing())
        scheduler->UnSchudle(SchudleManger::Action::Bind(this, &AdEarnUICtrl::LoadVideoAdTimeOut));
}

}  // namespace services
