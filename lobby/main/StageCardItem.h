#pragma once
// One stage card of the lobby: a button whose image shows the stage picture, with a lock cover
// and the required level while the stage is closed. A tap is reported to the lobby through
// onClickSelect; the lobby decides whether the stage opens.
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/main/StageCardItemCtrl_Base.h"

namespace lobby {

class StageCardItem : public StageCardItemCtrl_Base {
public:
    // Its Update asks for a frame at each refresh of the jackpot value.
    StageCardItem() { AsksForItsFrames(); }

    using SelectHandler = std::function<void(int stageIndex, StageCardItem* card)>;

    int _stageIndex = 0;
    bool _isJackpotStage = false;
    float _lastFreshTime = 0;
    SelectHandler onClickSelect;

    void DoClickStageCard();
    // Shows the card for a stage: its picture, and the lock with "Lv." + the unlock level while
    // the stage is closed. A stage without a table row, or beyond the lobby's stage count, is
    // logged and its card hidden and locked.
    void FillWithData(int index, SelectHandler callback);
    // The tutorial's closing step opens stage 1 for good: stores "iskeyforguideindex" = 1 and
    // hides the lock.
    void ShowUnLock();
    void FreshJackpotValue() {}
    // 1.5K-style short numbers with coloured suffixes (above 100000), "#,##0" otherwise.
    static std::string FormatNumberToShortString(double value);

    // The stage counts as open: its row exists and the player's level (or the tutorial key)
    // opens it, or every level is open by the developer switch.
    static bool IsStageOpen(int index);
    bool Locked() const { return locked_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool locked_ = true;
};

}  // namespace lobby
