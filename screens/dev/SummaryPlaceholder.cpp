/*
 * Shows a bare end-of-round panel: on waking it binds its text and button and sums up the bingos
 * from the rules object of the round just played. The button asks DevRoundStarter for the next
 * round and closes the panel only when that worked, so after a failed start it stays open with a
 * message.
 */
#include "screens/dev/SummaryPlaceholder.h"

#include "core/rules/GameCore.h"
#include "framework/panels/UIManager.h"
#include "framework/sound/SoundManager.h"
#include "screens/dev/DevRoundStarter.h"
#include "screens/play/GamePanel.h"

namespace screens {

const framework::CtrlBinder<SummaryPlaceholder>& SummaryPlaceholder::Binder() {
    using B = SummaryPlaceholder;
    // Built on the first call and shared by every panel of this type; it holds member pointers, so
    // the instance is passed in on each use.
    static const auto binder = framework::CtrlBinder<B>("SummaryPlaceholder", GamePanel::kPlaceholderSummary)
        .Node(&B::_info, "Content/Info")
        .Click(&B::_continueBtn, "Content/ContinueBtn", &B::OnContinueBtnClick);
    return binder;
}

void SummaryPlaceholder::Awake() {
    Binder().FindObjs(*this, *gameObject());
    Binder().InitUIEvent(*this);
    const core::GameCore* rules = core::GameCore::Instance.get();
    // The button is bound by now, so without a text or rules object the panel can still start the
    // next round.
    if (!_info || !rules) return;
    int bingos = 0;
    for (int i = 0; i < core::GameCore::PlayCardNum; ++i) bingos += rules->GetBingoCount(i);
    _info->SetText(std::to_string(static_cast<int>(rules->calledBallList.size())) + " balls called, " +
                   std::to_string(bingos) + (bingos == 1 ? " bingo" : " bingos") + " on " +
                   std::to_string(core::GameCore::PlayCardNum) + (core::GameCore::PlayCardNum == 1 ? " card" : " cards") +
                   ".\nThe round summary screen is not built yet.");
}

void SummaryPlaceholder::OnContinueBtnClick() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    if (!DevRoundStarter::StartNextRound()) {
        if (_info) _info->SetText("The next round cannot start (see the log).");
        return;
    }
    framework::UIManager::Instance()->Close(framework::GameAsset("Common", GamePanel::kPlaceholderSummary), false);
}

}  // namespace screens
