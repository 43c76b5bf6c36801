#pragma once
// The level-up popup. TryOpenPanel raises the level when its progress is full (one level per
// call) and opens the popup, which pays the level's reward on its first frame: 2 x the new level
// in chips and two of one drawn power-up kind. The action given to TryOpenPanel runs when the
// popup is closed, or at once when no level-up is due.
#include <functional>

#include "data/ObjectType.h"
#include "lobby/rewards/UpgradePanelCtrl_Base.h"

namespace lobby {

class UpgradePanel : public UpgradePanelCtrl_Base {
public:
    static constexpr int kPowerupsPerLevel = 2;

    // Shared by every opening: a second TryOpenPanel before the popup closes replaces it.
    static std::function<void()>& overPanelEvent();

    // Returns whether the popup opened (a level-up was due and the layout could be opened).
    static bool TryOpenPanel(std::function<void()> overPanel);
    // The chips a level-up to `level` pays.
    static int64_t ChipsForLevel(int level) { return 2 * static_cast<int64_t>(level); }
    // The chips level-ups paid since the last call (the round bot's report adds them).
    static int64_t TakeChipsPaid();

    void OnButtonCloseClick() override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowLevelUp();
    void PayAndShow();
    bool started_ = false;
    static int64_t& chipsPaid();
};

}  // namespace lobby
