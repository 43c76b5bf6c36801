#pragma once
// The puzzle reward popup: what a completed puzzle step paid (the caller has paid it already).
// A reward of 1 is one more chip of the free bonus ("Hourly Bonus + 1"); any other value was
// paid as chips ("+" and the value). Collecting runs the opener's action and closes the popup.
#include <functional>

#include "lobby/rewards/AwardPuzzlesPanelCtrl_Base.h"

namespace lobby {

class AwardPuzzlesPanel : public AwardPuzzlesPanelCtrl_Base {
public:
    // The step reward that stands for one more chip of the free bonus.
    static constexpr int kHourlyBonusReward = 1;
    static inline const std::string kHourlyBonusText = "Hourly Bonus + 1";

    int bonusShow = 0;
    std::function<void()> overPanelEvent;

    // Opens the popup for the step reward `bonus`; `overPanel` runs when it is collected (at
    // once when the popup cannot be opened). Returns the popup, or null.
    static AwardPuzzlesPanel* OpenAwardPuzzlesPanel(int bonus, std::function<void()> overPanel);

    void OnCollectBtnClick() override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowReward();
    bool started_ = false;
};

}  // namespace lobby
