/*
 * Runs the loading bar from opening to hand-over. ShowLoading opens the panel and gives the terms
 * overlay a callback that clears endCheck; from then on Update adds up frame time and redraws the
 * bar. When the time is up or the progress test passes, DoEndLoading sets endCheck again and
 * schedules FinishLoading, which runs the caller's callback and closes the panel. So endCheck
 * covers both the bar that has not started and the one that has ended.
 */
#include "lobby/start/LoadingPanel.h"

#include <cmath>
#include <string>

#include "engine/FrameDemand.h"
#include "engine/Time.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/managers/Debuger.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/scheduling/SchudleManger.h"
#include "lobby/start/WelcomeUICtrl.h"

namespace lobby {
namespace {
// The bar runs up to this share of its length; the rest is shown only when loading ends.
constexpr double kRunningShare = 0.9;
constexpr float kHandOverSeconds = 1.0f;
}  // namespace

LoadingPanel* LoadingPanel::ShowLoading(float maxWaitTime, std::function<bool()> progessOver,
                                        std::function<void()> onStartLoading, std::function<void()> onOverLoading) {
    framework::Debuger::Log("ShowLoading .....ShowLoading ");
    engine::GameObject* view = framework::UIManager::Instance()->OpenUI(
        framework::UIPanelType::LoadingPanel, framework::UIManager::EnsureComponent<LoadingPanel>());
    LoadingPanel* panel = view ? view->GetComponent<LoadingPanel>() : nullptr;
    if (!panel) return nullptr;
    panel->maxWaitTime = maxWaitTime;
    panel->progessOver = std::move(progessOver);
    panel->onStartLoading = std::move(onStartLoading);
    panel->onOverLoading = std::move(onOverLoading);
    // The callback can run inside this call when the terms were accepted earlier, so the arguments
    // are stored first. Otherwise it waits for the player, and the reference is tested because the
    // panel may be gone by then.
    WelcomeUICtrl::Show(framework::UIManager::UIRoot(), [ref = engine::MakeRef(panel)](bool) {
        if (LoadingPanel* loading = ref.Get()) loading->endCheck = false;
    });
    return panel;
}

void LoadingPanel::Awake() { FindObjs(); }

void LoadingPanel::Start() { ShowShare(0, 0); }

void LoadingPanel::Update() {
    if (endCheck) return;
    engine::FrameDemand::KeepRunning();
    timer += engine::Time::DeltaTime();
    // With maxWaitTime at 0 there is no time limit: the bar stays at 0% and only the progress test
    // can end it.
    if ((maxWaitTime > 0 && timer >= maxWaitTime) || MeetProgessEvent()) {
        DoEndLoading();
        return;
    }
    // The percentage is the share times 100 cut to a whole number; worked out as timer x 90 /
    // maxWaitTime so that whole steps (1 s of 10 reads 9) are not cut one short by rounding.
    const double share = maxWaitTime > 0 ? static_cast<double>(timer) / maxWaitTime * kRunningShare : 0.0;
    const double percent = maxWaitTime > 0 ? static_cast<double>(timer) * (kRunningShare * 100.0) / maxWaitTime : 0.0;
    // At 5 s of 10 the fill is 0.45 and the text 45%. The 1e-9 lifts a product that lands just
    // below a whole number.
    ShowShare(static_cast<float>(share), static_cast<int>(std::floor(percent + 1e-9)));
}

void LoadingPanel::ShowShare(float share, int percent) {
    if (_loadingBar_fill) _loadingBar_fill->SetFillAmount(share);
    // shownPercent_ starts at -1, so the first 0% is written too.
    if (percent == shownPercent_ || !_num_Text) return;
    shownPercent_ = percent;
    _num_Text->SetText(std::to_string(percent) + "%");
}

void LoadingPanel::DoEndLoading() {
    // Keeps a second call from scheduling a second hand-over. A call before the terms are accepted
    // also stops here, as endCheck is still true.
    if (endCheck) return;
    endCheck = true;
    ShowShare(1.0f, 100);
    framework::SchudleManger::Instance()->Schudle(this, [this] { FinishLoading(); }, kHandOverSeconds);
}

void LoadingPanel::FinishLoading() {
    // Runs before the close, so whatever the callback opens is there while this panel is still up.
    framework::SomeExtend::MyInvoke(onOverLoading);
    framework::UIManager::Instance()->Close(framework::UIPanelType::LoadingPanel, true);
    framework::Debuger::Log("Colsoe .....Loading ");
}

bool LoadingPanel::MeetProgessEvent() const { return progessOver ? progessOver() : false; }

bool LoadingPanel::OverstepMaxTime() const { return maxWaitTime > 0 && timer >= maxWaitTime; }

// Only the limit changes, not the timer: at 0.4 s the bar jumps to 36% and has 0.6 s left, and
// past 1 s the next Update ends it.
void LoadingPanel::SetForceQuitLoading(float) { maxWaitTime = 1.0f; }

}  // namespace lobby
