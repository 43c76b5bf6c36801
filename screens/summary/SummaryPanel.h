#pragma once
// The round summary (panel SummaryPanel), pushed when a round is over while the round's rules
// object is still published. It has the rules object work out the payout, credits chips,
// experience and puzzle pieces to the record once, shows the four reward rows (experience,
// puzzle pieces, chips, goose food) with their doubling badges, flies the icons to the top bar,
// advances the stage's picture puzzle and pays its step rewards, offers the level-up popup, and
// then shows its two buttons: Lobby, and Continue (the bet screen again). Everything it starts
// (the timed reward sequence, scheduled steps, flights, popup callbacks) is bound to it, so
// leaving early never reaches a destroyed summary. The record is written when it goes.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/cards/GameGotItem.h"
#include "data/ObjectType.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/summary/PuzzleCardBase.h"
#include "screens/summary/SummaryHooks.h"
#include "screens/summary/SummaryPanelCtrl_Base.h"

namespace screens {

class SummaryPanel : public SummaryPanelCtrl_Base {
public:
    // What one round pays and shows, worked out from its counters.
    struct Payout {
        int64_t chips = 0;  // credited: doubled by the double payout
        int exp = 0;        // credited: doubled by the double experience
        std::array<int64_t, 4> amounts{};  // per row, plain: experience, pieces, chips, goose food
        std::array<bool, 4> doubled{};     // per row: shown again doubled
        bool AnyDoubled() const { return doubled[0] || doubled[1] || doubled[2] || doubled[3]; }
    };
    static Payout WorkOutPayout(const core::GameGotItem& got);

    static constexpr float kEntranceSeconds = 0.8f;
    static constexpr float kPayoutWait = 0.02f;
    static constexpr float kDoubleWait = 1.5f;
    static constexpr float kDoubleRowWait = 0.5f;
    static constexpr float kPlainWait = 0.68f;
    static constexpr float kPuzzlePoll = 0.5f;
    static constexpr int kPuzzlePolls = 8;
    static constexpr float kPuzzleFlySeconds = 0.38f;
    static constexpr int kMaxFlyIcons = 10;
    static constexpr float kGradientDelay = 1.8f;
    static inline const std::string kGuideKey = "SummaryPanelGuide";
    static inline const engine::Color doubleTextColor{1.0f, 0.8039216f, 0.20392157f, 1.0f};

    engine::CanvasGroup* canvasGroup = nullptr;
    std::optional<SummaryTopBar> topBar;
    engine::Ref<PuzzleCardBase> puzzleCardBase;
    engine::Ref<engine::GameObject> puzzleGo;
    int _stageIndex = 0;
    int puzzleCardSize = 0;
    int puzzleAwardValue = 0;
    bool waitPuzzleOver = false;
    std::vector<ItemReward_IC> itemReward_Order;

    void OnLobbyBtnClick() override;
    void OnContinueBtnClick() override;
    void InitPuzzleCard(bool isUpdteNew);
    void FreshPuzzleCard();
    void ShowGetNumberEffect(ItemReward_IC& itemReward_IC, int64_t amount, bool doubleInfo);
    float AddFly(int64_t num, engine::GameObject* parent, data::ObjectType type, engine::Vector2 aimPos, float startTime,
                 std::function<void()> overFly);
    void StartShowRewardAmount();

    // What this summary paid into the record: the round's chips and experience as credited, and
    // the chips of a completed puzzle step.
    int64_t ChipsCredited() const { return chipsCredited_ + puzzleChipsCredited_; }
    int ExpCredited() const { return expCredited_; }
    // The reward sequence has reached its end (the buttons are shown or about to be).
    bool RewardShowOver() const { return rewardShowOver_; }
    const std::vector<int>& NewPuzzleIndex() const { return newPuzzleIndex_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Coroutine RewardSequence();
    void ShowGooseFoodIcon(bool gotEgg);
    void LoadTopBar();
    void PlayEntrance();
    void CreditTheRecord(const Payout& payout, int puzzles);
    void LevelStep(float animTime);
    void PuzzleFlights();
    void OnPuzzleFlightsLanded();
    void PayPuzzleStep(int value);
    void OnPuzzleAwardClosed(int value);
    void FinalStep();
    void ShowButtonsAndHint();
    void CloseSummary();
    static void OpenBetScreen();
    engine::Vector2 FlyTarget(const engine::Ref<engine::GameObject>& target) const;
    // The picture of the row that holds `flyList` ("Icon"), which its flying icons show so that
    // they look like the counter they land on; empty when the row has none.
    static std::string RowIconOf(const engine::GameObject* flyList);

    std::vector<int> newPuzzleIndex_;
    int64_t chipsCredited_ = 0;
    int64_t puzzleChipsCredited_ = 0;
    int expCredited_ = 0;
    bool rewardShowOver_ = false;
    bool leaving_ = false;
};

}  // namespace screens
