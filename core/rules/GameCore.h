#pragma once
// The rules object of one bingo round, and the round settings (held per engine) that the lobby
// and the bet screen write before a round. An instance holds the round in progress: its cards,
// the balls still to call (front first), the balls called, per-card bingo counts and locks, the
// power-up queue and the round's rewards. It is the base of the rules classes of all modes, which change
// it only through the virtual operations below; every rules class is made by name through
// GameCoreFactory, and InitCore publishes it as Instance (which keeps it alive until the next
// rules object takes over).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/cards/BoardNumbers.h"
#include "core/cards/Card.h"
#include "core/planning/ChannelBall.h"
#include "core/cards/GameGotItem.h"
#include "data/GameMode.h"
#include "data/ObjectType.h"
#include "engine/Delegate.h"

namespace core {

class CardData;

class GameCore : public std::enable_shared_from_this<GameCore> {
public:
    // Round settings, held per engine: a new engine (a new run) starts from the values below,
    // and within a run they keep their values from round to round.
    struct RoundSettings {
        std::shared_ptr<GameCore> Instance;
        int currentThemeId = 0;
        data::GameMode currentThemeType = data::GameMode::Classic;
        int DefaultLightedNum = 0;
        std::vector<int> puzzlePerCardAmountList;
        std::vector<int> FodderPerForGooseList;
        int BetPerCard = 0;
        int64_t CostBets = 0;  // 64 bits: bet x cards can pass the 32-bit range
        int PlayCardNum = 0;
        int currentBingoLimitCount = kBingoCap;
        int PlayCardNumMax = 6;
        int LimitBingoNum = kBingoCap;
        int DepotColNum = kCardSide;
        int DepotRowNum = kBallsPerColumn;
        int BoardColNum = kCardSide;
        int BoardRowNum = kCardSide;
        int HatchBallDefaultNum = 29;
        int HatchExtraBallNum = 3;
        int HatchPowerupsAddBallNum = 1;
        int BoxPerCell = 1;
        int PuzzlesPerCell = 1;
        int ChipsPerCell = 1;
    };
    static RoundSettings& Settings();
    static std::shared_ptr<GameCore>& Instance() { return Settings().Instance; }
    static int& currentThemeId() { return Settings().currentThemeId; }
    static data::GameMode& currentThemeType() { return Settings().currentThemeType; }
    static int& DefaultLightedNum() { return Settings().DefaultLightedNum; }
    static std::vector<int>& puzzlePerCardAmountList() { return Settings().puzzlePerCardAmountList; }
    static std::vector<int>& FodderPerForGooseList() { return Settings().FodderPerForGooseList; }
    static int& BetPerCard() { return Settings().BetPerCard; }
    static int64_t& CostBets() { return Settings().CostBets; }
    static int& PlayCardNum() { return Settings().PlayCardNum; }
    static int& currentBingoLimitCount() { return Settings().currentBingoLimitCount; }
    static int& PlayCardNumMax() { return Settings().PlayCardNumMax; }
    static int& LimitBingoNum() { return Settings().LimitBingoNum; }
    static int& DepotColNum() { return Settings().DepotColNum; }
    static int& DepotRowNum() { return Settings().DepotRowNum; }
    static int& BoardColNum() { return Settings().BoardColNum; }
    static int& BoardRowNum() { return Settings().BoardRowNum; }
    static int& HatchBallDefaultNum() { return Settings().HatchBallDefaultNum; }
    static int& HatchExtraBallNum() { return Settings().HatchExtraBallNum; }
    static int& HatchPowerupsAddBallNum() { return Settings().HatchPowerupsAddBallNum; }
    static int& BoxPerCell() { return Settings().BoxPerCell; }
    static int& PuzzlesPerCell() { return Settings().PuzzlesPerCell; }
    static int& ChipsPerCell() { return Settings().ChipsPerCell; }
    static constexpr int RemedyTime = 20;
    static constexpr int ExpOfNormalCell = 1;
    static constexpr int ExpPowerupsPerCell = 5;

    // Round state.
    std::shared_ptr<GameGotItem> gameGotItem;   // made at every round build
    bool hadAddExtraTheeBalls = true;
    bool hadRocketPower = true;
    bool hadUsedCountDownEndGame = true;
    std::vector<Card> cardDataList;
    std::vector<int> planCallBallList;
    std::vector<int> bingoNumber;
    std::vector<int> calledBallList;
    ChannelBall ballBuf_global;
    float _oddAim = 0.45f;
    std::optional<std::vector<bool>> HitBingoLimit;
    std::optional<std::vector<bool>> shortBingoLimit;
    std::optional<std::vector<int>> cardsBingoCount;
    std::optional<std::vector<data::ObjectType>> currentUsedObjectType;
    std::optional<std::map<int, std::vector<std::string>>> cardBingoPosRecor;
    engine::MulticastDelegate<void(int)> onHatchBallEvent;
    // The planner's last answer for this object (one entry per card), kept for developer tools.
    std::vector<int> plannedBingoAmount;

    GameCore() = default;
    virtual ~GameCore() = default;
    GameCore(const GameCore&) = delete;
    GameCore& operator=(const GameCore&) = delete;

    // --- Virtual operations (the contract with the modes) ---
    // Instance = this; removes every listener of onHatchBallEvent.
    virtual void InitCore();
    // Classic limits: one lit centre, 4 bingos per card, an empty pattern record per card.
    virtual void PrepareCellBoard_Mode();
    // Builds the round: rewards, per-card arrays, called balls, the played-cards counter, then
    // CalulateCardAndBallInfo and RebuildCardData.
    virtual void CreatCardCallBallData();
    // Plans the round and fills the cards.
    virtual void CalulateCardAndBallInfo();
    // Appends balls to the plan: bought balls favour the numbers the player still needs.
    virtual void AddExtraBall(int ballCount, bool fromBuy);
    virtual bool IsCalledBall(int ballNumber) const;
    virtual void AddCalledBallListForTips(int addBall);
    virtual bool IsHitBingoCardLimit(int cardIndex) const;
    virtual void UpdateShortEndWithBingoOver(int cardIndex);
    virtual bool CanShortQuickGame() const;
    virtual int CheckNewBingoWithClassic(int cardIndex);
    virtual data::ObjectType GetWaitingPowerups();
    virtual void ConsumeObjectType(data::ObjectType consumeType);
    virtual void SummaryTheRound();
    virtual std::vector<int> CheckDictStates(std::map<int, int>& dictToCheck, int needCount);
    virtual void FillPlanBall(std::vector<int>& planBallList_Result, std::vector<CardData>& _cardDataList,
                              ChannelBall& ballBuf_use, ChannelBall& ballBuff_Ban);
    virtual int GetRandBallNumber(bool banbSpecial);
    virtual std::vector<int> SelectBingoAmount(int cardCount, const std::vector<int>* selectCardBingo = nullptr);
    virtual void RebuildCardData() {}
    virtual std::vector<int> RebuildForTipsData(int ballsLength);
    virtual std::vector<Cell*> GetAllCanMatchCallNumberCell(Card& card, const std::vector<int>& callBall);
    virtual bool IsExistBall(int keyNum) const;
    virtual std::vector<int> DebugBingoCreatInfo();
    virtual std::vector<int> GetMeetCell(const std::vector<std::string>& strBingoType);
    virtual std::vector<std::string> GetCanBingoType();
    virtual std::vector<int> CaluateBingoTypeWithClassic(int bingoNumber, std::vector<std::string>& forbiddenBingoType);
    virtual int CheckOverlapMaxOneBingoType(const std::vector<int>& newBingoCellPos,
                                            const std::vector<int>& currentPushedBingoPos);

    // --- Non-virtual operations ---
    int HatchBallLeftNum() const { return static_cast<int>(planCallBallList.size()); }
    // Calls the next ball: the number, or 0 when this interval has no ball.
    int HatchBallData();
    // The card, or nullptr (logged) for an index outside the round.
    Card* GetCardData(int cardIndex);
    Cell* GetCellData(int cardIndex, int cellCol, int cellRow);
    // Optionally counts a bingo, sets the card's lock and returns whether it is locked.
    bool CheckHitBingoLimit(int cardIndex, bool forceLock, bool addBingo);
    int GetBingoCount(int cardIndex) const;
    bool PutPowerupsToCell(data::ObjectType type, int cardIndex, int& row, int& col);
    // One banned position per pattern of forbiddenBingoType that is not covered by the chosen
    // positions (never the centre).
    std::vector<int> CaluateForbiddenBingoPos(const std::vector<int>& selectedBingoPos,
                                              const std::vector<std::string>& forbiddenBingoType,
                                              int everyLineRemove);
    static void ResetStaticData();
    // Column of a ball number; 0 and below give 1, above 75 give 4.
    static int GetBingoIndex(int bingoNum);
    static float GetBingoOneProb(int cardCount) { return static_cast<float>(cardCount) * 0.5f + 29.0f; }
    static int GetBingoMaxProb(int cardCount) { return cardCount == 1 ? -1 : 1; }

    // Preference-backed counters (flushed on write); the planner keeps its own per room.
    static int NobingoCotninue();
    static void NobingoCotninue(int value);
    static int MaxbingoCotninue();
    static void MaxbingoCotninue(int value);

protected:
    int CardCount() const { return static_cast<int>(cardDataList.size()); }
    bool ValidCard(int cardIndex) const;
    std::vector<int> BoughtBallCandidates() const;
    int DrawOutsidePlan(const std::vector<int>& exclude, bool allowZero) const;
    void BuildCardForPlan(class CreatBallCardsInfo& info, int cardIndex, int bingoCount);
};

}  // namespace core
