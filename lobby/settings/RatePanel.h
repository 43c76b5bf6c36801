#pragma once
// The rate prompt. The rate state (RecordManager::RateState, every write flushed) goes from 0
// (never answered) to 1 when the player declines, or to 2 when the player goes to the game's
// store page; coming back to the game while the prompt is still open in state 2 makes it 3 and
// grants 10 chips, once. oveRate, the lobby's release of its start-up popups, runs when the
// player declines or comes back from the store.
#include <functional>

#include "lobby/settings/RatePanelCtrl_Base.h"

namespace lobby {

class RatePanel : public RatePanelCtrl_Base {
public:
    static constexpr int kRewardChips = 10;
    static std::function<void()>& oveRate();

    // Keeps oveRate and opens the prompt on top.
    static void OnOpenRate(std::function<void()> onOver);

    void OnBtn_noClick() override;
    void OnBtn_confirmClick() override;

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    static void RunOveRate();
};

}  // namespace lobby
