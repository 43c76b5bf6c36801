#include "core/rules/RoundSettingsScope.h"

#include <vector>

#include "core/rules/GameCore.h"

namespace core {

// Every static of GameCore that a round may change.
struct RoundSettingsScope::Settings {
    std::shared_ptr<GameCore> Instance;
    int currentThemeId;
    data::GameMode currentThemeType;
    int DefaultLightedNum;
    std::vector<int> puzzlePerCardAmountList;
    std::vector<int> FodderPerForGooseList;
    int BetPerCard;
    int64_t CostBets;
    int PlayCardNum;
    int currentBingoLimitCount;
    int PlayCardNumMax;
    int LimitBingoNum;
    int DepotColNum;
    int DepotRowNum;
    int BoardColNum;
    int BoardRowNum;
    int HatchBallDefaultNum;
    int HatchExtraBallNum;
    int HatchPowerupsAddBallNum;
    int BoxPerCell;
    int PuzzlesPerCell;
    int ChipsPerCell;
};

namespace {
using Settings = RoundSettingsScope::Settings;

// Copies between GameCore's statics and a settings record, in either direction.
template <typename From, typename To>
void CopyAll(From& from, To& to) {
    to.Instance = from.Instance;
    to.currentThemeId = from.currentThemeId;
    to.currentThemeType = from.currentThemeType;
    to.DefaultLightedNum = from.DefaultLightedNum;
    to.puzzlePerCardAmountList = from.puzzlePerCardAmountList;
    to.FodderPerForGooseList = from.FodderPerForGooseList;
    to.BetPerCard = from.BetPerCard;
    to.CostBets = from.CostBets;
    to.PlayCardNum = from.PlayCardNum;
    to.currentBingoLimitCount = from.currentBingoLimitCount;
    to.PlayCardNumMax = from.PlayCardNumMax;
    to.LimitBingoNum = from.LimitBingoNum;
    to.DepotColNum = from.DepotColNum;
    to.DepotRowNum = from.DepotRowNum;
    to.BoardColNum = from.BoardColNum;
    to.BoardRowNum = from.BoardRowNum;
    to.HatchBallDefaultNum = from.HatchBallDefaultNum;
    to.HatchExtraBallNum = from.HatchExtraBallNum;
    to.HatchPowerupsAddBallNum = from.HatchPowerupsAddBallNum;
    to.BoxPerCell = from.BoxPerCell;
    to.PuzzlesPerCell = from.PuzzlesPerCell;
    to.ChipsPerCell = from.ChipsPerCell;
}

// GameCore's statics seen as one record (they are all static, so one object stands for them).
struct Statics {
    decltype(GameCore::Instance)& Instance = GameCore::Instance;
    int& currentThemeId = GameCore::currentThemeId;
    data::GameMode& currentThemeType = GameCore::currentThemeType;
    int& DefaultLightedNum = GameCore::DefaultLightedNum;
    std::vector<int>& puzzlePerCardAmountList = GameCore::puzzlePerCardAmountList;
    std::vector<int>& FodderPerForGooseList = GameCore::FodderPerForGooseList;
    int& BetPerCard = GameCore::BetPerCard;
    int64_t& CostBets = GameCore::CostBets;
    int& PlayCardNum = GameCore::PlayCardNum;
    int& currentBingoLimitCount = GameCore::currentBingoLimitCount;
    int& PlayCardNumMax = GameCore::PlayCardNumMax;
    int& LimitBingoNum = GameCore::LimitBingoNum;
    int& DepotColNum = GameCore::DepotColNum;
    int& DepotRowNum = GameCore::DepotRowNum;
    int& BoardColNum = GameCore::BoardColNum;
    int& BoardRowNum = GameCore::BoardRowNum;
    int& HatchBallDefaultNum = GameCore::HatchBallDefaultNum;
    int& HatchExtraBallNum = GameCore::HatchExtraBallNum;
    int& HatchPowerupsAddBallNum = GameCore::HatchPowerupsAddBallNum;
    int& BoxPerCell = GameCore::BoxPerCell;
    int& PuzzlesPerCell = GameCore::PuzzlesPerCell;
    int& ChipsPerCell = GameCore::ChipsPerCell;
};

// The settings as the program starts (all constant-initialised, so read before main).
const Settings kInitial = [] {
    Settings initial{};
    Statics statics;
    CopyAll(statics, initial);
    return initial;
}();
}  // namespace

RoundSettingsScope::RoundSettingsScope() : saved_(std::make_unique<Settings>()) {
    Statics statics;
    CopyAll(statics, *saved_);
    CopyAll(kInitial, statics);
}

RoundSettingsScope::~RoundSettingsScope() {
    Statics statics;
    CopyAll(*saved_, statics);
}

}  // namespace core
