#pragma once
// The bet screen (panel BetPanel, "Prefabs/UIPanel/BetPanel"), between the lobby and a round. The
// player chooses the bet per card from the stage's bets and the number of cards, sees what the
// bet deals out (goose food, puzzle pieces), can open the mode's tips demo, and presses Play.
// Play takes the stake from the chips and writes the round settings of GameCore that the play
// screen reads; one second later the play screen opens.
//
// Stored choices are clamped to what the stage offers before use (a stored bet or card index
// out of range never reads past a list). Once Play has been paid the tips demo can no longer
// open, the back button does nothing and nothing can be paid twice. Too few chips opens the shop
// on its chips tab and takes nothing.
#include <cstdint>
#include <vector>

#include "data/CF_StageConfig.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "screens/bet/BetPanelCtrl_Base.h"

namespace screens {

class BetSelectCards;

class BetPanel : public BetPanelCtrl_Base {
public:
    static constexpr float kTipsHintSeconds = 0.58f;
    static constexpr float kToRoundSeconds = 1.0f;
    static constexpr float kChipsMessageSeconds = 0.25f;
    static constexpr float kPlayPulseScale = 1.2f;
    static constexpr float kPlayPulseSeconds = 1.2f;
    static constexpr int kPlayPulseLoops = 2;
    static constexpr int kCardNumMax = 6;
    static constexpr int kTutorialBetStep = 2;
    static inline const std::string kTipsAutoHintSuffix = "tipsautohint";

    static inline engine::Ref<BetPanel> instance;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<BetSelectCards> betSelectCards;
    engine::Ref<engine::RectTransform> topBarChips;
    std::vector<engine::Ref<engine::GameObject>> toggelHead;
    const data::CF_StageConfig::DataEntry* currentStageCfg = nullptr;
    int currentSelectBetIndex = 0;
    int _cardNumMaxWithPlayerLevel = kCardNumMax;
    bool justShowEgg = false;

    // The Play button's image rectangle (the tutorial highlights it).
    engine::RectTransform* PlayBtn() const;
    // The Play action, for the tutorial overlay.
    void PlayBingoFromGuide() { OnPlayBtnClick(); }
    // Closes the screen with its closing animation (the top bar's back action); ignored once paid.
    void OnGoBackBtn();
    void OnEnter();
    void FreshUIWithData();

    void OnReduceBtnClick() override;
    void OnAddBtnClick() override;
    void OnPlayDesClick() override;
    void OnPlayBtnClick() override;

    // Play has taken the stake; the play screen follows.
    bool Paid() const { return paid_; }
    // The stake of the current choice: bet per card x card count (0 without bets).
    int64_t CurrentCost() const;
    int BetPerCardNow() const;

    // The stage's stored card index, clamped to the card choices.
    static int StoredCardIndex(int stage);
    // The stage's stored bet index, clamped to its bets (0 when it has none).
    static int StoredBetIndex(const data::CF_StageConfig::DataEntry& stage, int stageId);
    // `units` dealt one at a time to cards 0, 1, 2, ..., wrapping after the last card.
    static std::vector<int> DealRoundRobin(int cards, int units);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitPointsInfo();
    void LoadData();
    void DrawBackground();
    void UpdateDiamodInfo();
    void PushGameData(int64_t needChips);
    void StartForTips();
    void OpenTipsDemo(bool guideStepAfter);
    void SendChipsChanged();
    void GoToRound();
    bool HasBets() const { return currentStageCfg && !currentStageCfg->betRange.empty(); }

    bool paid_ = false;
};

}  // namespace screens
