/*
 * Builds and runs one round: it plans bingos, lays out cards to fit, calls balls and tracks which
 * cards have won or are locked. PrepareCellBoard_Mode and CreatCardCallBallData set up the records
 * that the later checks rely on. Planning goes from a bingo amount per card to chosen patterns,
 * then to banned cells that keep the other patterns open, then to the built card. In play,
 * HatchBallData moves numbers from planCallBallList to calledBallList, CheckNewBingoWithClassic
 * finds newly finished patterns, and CheckHitBingoLimit counts bingos and locks cards.
 * SummaryTheRound pays out from those counts.
 */
#include "core/rules/GameCore.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/cards/BoardNumbers.h"
#include "core/rules/BingoController.h"
#include "core/planning/CardData.h"
#include "core/rules/ClassicBingoType.h"
#include "core/planning/CreatBallCardsInfo.h"
#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "core/devtools/LogColour.h"
#include "framework/managers/Debuger.h"
#include "framework/helpers/RandTools.h"
#include "framework/panels/UT_Helper.h"

namespace core {

using data::ObjectType;
using data::RecordManager;

using framework::RandTools;
using framework::ArrayHelper;
using framework::Debuger;
using framework::UT_Helper;

namespace {
bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
constexpr int kPlannedCellsPerCard = 15;
}  // namespace

// ---------------------------------------------------------------- set-up and round build

void GameCore::InitCore() {
    // weak_from_this is empty for an object that no shared_ptr owns; then an error is logged and
    // Instance keeps what it held. The event is cleared in both cases, so listeners must subscribe
    // after this call.
    if (auto self = weak_from_this().lock()) Instance() = std::move(self);
    else engine::Log::Error("GameCore::InitCore: a rules object must be made by GameCoreFactory");
    onHatchBallEvent.Clear();
}

void GameCore::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 1;
    currentBingoLimitCount() = 4;
    // Without this record CheckNewBingoWithClassic reports no bingos. It starts empty, so patterns
    // found in an earlier round can be found again.
    cardBingoPosRecor.emplace();
    for (int i = 0; i < PlayCardNum(); ++i) (*cardBingoPosRecor)[i] = {};
}

// Resets the round's bookkeeping before planning. Old entries in calledBallList would make
// IsExistBall treat last round's numbers as used, and the arrays need the new card count because
// ValidCard and GetBingoCount take their range from them.
void GameCore::CreatCardCallBallData() {
    gameGotItem = std::make_shared<GameGotItem>();
    const auto cards = static_cast<size_t>(std::max(0, PlayCardNum()));
    HitBingoLimit.emplace(cards, false);
    shortBingoLimit.emplace(cards, false);
    cardsBingoCount.emplace(cards, 0);
    calledBallList.clear();
    RecordManager::Instance().SetPlayCards(RecordManager::Instance().PlayCards() + PlayCardNum());
    bingoNumber.clear();
    CalulateCardAndBallInfo();
    RebuildCardData();
}

void GameCore::CalulateCardAndBallInfo() {
    const int n = std::max(0, PlayCardNum());
    // One generator serves round after round, so its lists keep their storage.
    thread_local CreatBallCardsInfo info;
    info.Reset(n);
    planCallBallList = info.GetBallList();
    cardDataList.clear();
    cardDataList.reserve(static_cast<size_t>(n));
    const std::vector<int> amounts = SelectBingoAmount(n);
    for (int i = 0; i < n; ++i) {
        const int planned = i < static_cast<int>(amounts.size()) ? amounts[static_cast<size_t>(i)] : 0;
        BuildCardForPlan(info, i, planned);
    }
    ArrayHelper::UpSet(planCallBallList);
}

// Turns a planned amount into a card. With bingoCount 0 no pattern is chosen, so every candidate
// name stays forbidden and gets a banned cell. The centre is lit from the start, which the pattern
// checks below count on.
void GameCore::BuildCardForPlan(CreatBallCardsInfo& info, int cardIndex, int bingoCount) {
    std::vector<std::string> forbidden;
    std::vector<int> patternCells = CaluateBingoTypeWithClassic(bingoCount, forbidden);
    const std::vector<int> banned = CaluateForbiddenBingoPos(patternCells, forbidden, 1);
    if (Debuger::debugEnable())
        Debuger::Log("bingoNum: " + std::to_string(bingoCount) + "  bingoLineClickPos: " +
                     std::to_string(patternCells.size()) + "  forbiddenBingoPos:" + std::to_string(banned.size()));
    std::vector<int> canClick = patternCells;
    const CardGroup& group = info.BuildCBD(cardIndex, canClick, banned, kPlannedCellsPerCard);
    Card card(cardIndex);
    const std::vector<int> lit{kCentreCell};
    card.PrepareCellDataMode(group.CellNumberList(), &lit, nullptr);
    cardDataList.push_back(std::move(card));
}

std::vector<int> GameCore::SelectBingoAmount(int cardCount, const std::vector<int>*) {
    plannedBingoAmount = BingoController::SelectBingoAmount(cardCount, currentThemeType(), currentThemeId());
    return plannedBingoAmount;
}

// Goes through the real planner, so a call replaces plannedBingoAmount and moves the stored room
// statistics as a round would. The amounts are cut to 0 or 1: {2, 0, 1} gives {1, 0, 1}.
std::vector<int> GameCore::DebugBingoCreatInfo() {
    std::vector<int> perCard = SelectBingoAmount(PlayCardNum());
    for (int& v : perCard) v = v != 0 ? 1 : 0;
    return perCard;
}

// ---------------------------------------------------------------- pattern choice

std::vector<std::string> GameCore::GetCanBingoType() { return ClassicBingoType::BingoClassicTypes(); }

// Draws patterns until their joint cells complete bingoNumber of them. With 2 wanted, row0 and
// then col0 give 9 cells and 2 patterns. A rejected draw still uses up a try, so the result may
// hold fewer bingos than asked for, but not more. Names that were not accepted stay in
// forbiddenBingoType.
std::vector<int> GameCore::CaluateBingoTypeWithClassic(int bingoNumber, std::vector<std::string>& forbiddenBingoType) {
    std::vector<std::string> candidates = GetCanBingoType();
    forbiddenBingoType = candidates;
    std::vector<int> pushed;
    int reached = 0;
    for (int tries = 0; tries < bingoNumber && reached != bingoNumber && !candidates.empty(); ++tries) {
        const std::string name = ArrayHelper::Random(candidates);
        const std::vector<int>& positions = ClassicBingoType::CellIndexOf(name);
        const int completes = CheckOverlapMaxOneBingoType(positions, pushed);
        candidates.erase(std::find(candidates.begin(), candidates.end(), name));
        // Two patterns can complete a third: diagonal1 with diagonal2 also covers the four
        // corners, which makes 3. If 2 were wanted, the second diagonal is dropped here and stays
        // forbidden.
        if (completes > bingoNumber) continue;
        forbiddenBingoType.erase(std::find(forbiddenBingoType.begin(), forbiddenBingoType.end(), name));
        for (int p : positions)
            if (!Contains(pushed, p)) pushed.push_back(p);
        reached = completes;
    }
    return pushed;
}

int GameCore::CheckOverlapMaxOneBingoType(const std::vector<int>& newBingoCellPos,
                                          const std::vector<int>& currentPushedBingoPos) {
    if (currentPushedBingoPos.empty()) return 1;
    // The centre is daubed when the card is built, so it counts as covered: without it two
    // chosen lines could leave a third pattern through the centre complete but unplanned.
    const uint32_t covered = ClassicBingoType::MaskOf(newBingoCellPos) | ClassicBingoType::MaskOf(currentPushedBingoPos) |
                             (1u << kCentreCell);
    return ClassicBingoType::CountComplete(covered);
}

// Picks everyLineRemove cells from each forbidden pattern; while these stay undaubed, the pattern
// cannot be completed. Cells of the chosen patterns are passed over. A cell already banned for
// another pattern still counts as taken: if row0 and col0 both draw position 0, one ban blocks
// both.
std::vector<int> GameCore::CaluateForbiddenBingoPos(const std::vector<int>& selectedBingoPos,
                                                    const std::vector<std::string>& forbiddenBingoType,
                                                    int everyLineRemove) {
    std::vector<int> banned;
    banned.reserve(forbiddenBingoType.size());
    const uint32_t selected = ClassicBingoType::MaskOf(selectedBingoPos);
    for (const auto& name : forbiddenBingoType) {
        // The pattern's cells without the centre, in pattern order (at most 5 of them).
        const std::vector<int>& positions = ClassicBingoType::CellIndexOf(name);
        std::array<int, kCardCells> cells{};
        size_t left = 0;
        // The centre is lit when the card is built, so banning it would block nothing. For "col2"
        // this leaves 14, 13, 11 and 10.
        for (int p : positions)
            if (p != kCentreCell && left < cells.size()) cells[left++] = p;
        int taken = 0;
        // Cells run out when a forbidden pattern lies wholly within the chosen ones, such as the
        // corners when both diagonals were picked for 3 bingos. That pattern gets no ban.
        while (taken < everyLineRemove && left > 0) {
            const int pick = engine::Random::Range(0, static_cast<int>(left));
            const int position = cells[static_cast<size_t>(pick)];
            std::copy(cells.begin() + pick + 1, cells.begin() + static_cast<std::ptrdiff_t>(left), cells.begin() + pick);
            --left;
            // Shifting by a position outside the board could be undefined, so such a value is
            // looked up in the list instead.
            const bool isSelected = position >= 0 && position < kCardCells ? (selected >> position) & 1u
                                                                  : Contains(selectedBingoPos, position);
            if (isSelected) continue;
            ++taken;
            if (!Contains(banned, position)) banned.push_back(position);
        }
    }
    return banned;
}

std::vector<int> GameCore::GetMeetCell(const std::vector<std::string>& strBingoType) {
    std::vector<int> cells;
    for (const auto& name : strBingoType)
        for (int p : ClassicBingoType::GetClassicBingoCellIndex(name))
            if (!Contains(cells, p)) cells.push_back(p);
    return cells;
}

// ---------------------------------------------------------------- ball calling

int GameCore::HatchBallData() {
    int n = 0;
    // An empty plan, or a planned value of 0 or less, leads to a random draw. If that also gives
    // 0, listeners are told but nothing is recorded as called.
    if (!planCallBallList.empty()) {
        n = planCallBallList.front();
        planCallBallList.erase(planCallBallList.begin());
    }
    if (n <= 0) {
        n = GetRandBallNumber(false);
        engine::Log::Info(" Out of Call and back Random Ball: " + std::to_string(n));
        if (n <= 0) {
            onHatchBallEvent.Invoke(n);
            return n;
        }
    }
    // Recorded before the event, so IsCalledBall already answers true for n inside the listeners.
    calledBallList.push_back(n);
    onHatchBallEvent.Invoke(n);
    return n;
}

// Draws among the numbers that are not called, planned or in exclude. A result of 0 means that
// nothing is left or, with allowZero, that 0 itself was drawn.
int GameCore::DrawOutsidePlan(const std::vector<int>& exclude, bool allowZero) const {
    std::vector<int> candidates;
    for (int v = allowZero ? 0 : 1; v <= kHighestBall; ++v)
        if (!IsExistBall(v) && !Contains(exclude, v)) candidates.push_back(v);
    if (candidates.empty()) return 0;
    return candidates[static_cast<size_t>(RandTools::GetRandowInt32WithMax(static_cast<int>(candidates.size()), false))];
}

int GameCore::GetRandBallNumber(bool banbSpecial) {
    // The threshold grows with the cards: 65 for one, 80 for four, 100 for eight. With banbSpecial
    // set, open card numbers get no such preference.
    if (!banbSpecial && RandTools::GetRandomPercent() < static_cast<int64_t>(PlayCardNum()) * 5 + 60) {
        std::vector<int> onCards;
        for (const Card& card : cardDataList)
            for (int c = 0; c < BoardColNum(); ++c)
                for (int r = 0; r < BoardRowNum(); ++r) {
                    const Cell* cell = card.GetCell(c, r);
                    // Repeats are kept, so a number open on two cards is listed twice and gets
                    // twice the weight in the draw.
                    if (cell && !cell->Lighten && !IsExistBall(cell->CellId)) onCards.push_back(cell->CellId);
                }
        if (!onCards.empty())
            return onCards[static_cast<size_t>(RandTools::GetRandowInt32WithMax(static_cast<int>(onCards.size()), false))];
    }
    return DrawOutsidePlan({}, true);
}

// A number counts as used as soon as it is planned, which keeps later draws from repeating one
// that still waits in the plan.
bool GameCore::IsExistBall(int keyNum) const {
    return Contains(calledBallList, keyNum) || Contains(planCallBallList, keyNum);
}

bool GameCore::IsCalledBall(int ballNumber) const { return Contains(calledBallList, ballNumber); }

void GameCore::AddCalledBallListForTips(int addBall) { calledBallList.push_back(addBall); }

std::vector<int> GameCore::BoughtBallCandidates() const {
    std::vector<int> candidates;
    for (const Card& card : cardDataList) {
        if (IsHitBingoCardLimit(card.cardIndex)) continue;
        for (int c = 0; c < BoardColNum(); ++c)
            for (int r = 0; r < BoardRowNum(); ++r) {
                const Cell* cell = card.GetCell(c, r);
                if (!cell || cell->Lighten || cell->CellId <= 0 || IsExistBall(cell->CellId)) continue;
                if (!Contains(candidates, cell->CellId)) candidates.push_back(cell->CellId);
            }
    }
    return candidates;
}

void GameCore::AddExtraBall(int ballCount, bool fromBuy) {
    if (!fromBuy) {
        // Each number joins the plan before the next draw, so IsExistBall rules it out there. A 0
        // may come up; HatchBallData replaces it with a fresh draw when its turn comes.
        for (int i = 0; i < ballCount; ++i) planCallBallList.push_back(GetRandBallNumber(true));
        return;
    }
    // A bought ball is a number still needed on an unlocked card while there are enough; else a
    // number from outside the cards. It is never a number already called or planned, never 0,
    // and when fewer usable numbers remain than were bought, the purchase gives those.
    std::vector<int> candidates = BoughtBallCandidates();
    while (static_cast<int>(candidates.size()) < ballCount) {
        // Passing the candidates as the exclude list keeps a number from being added twice. With 3
        // balls bought and 1 number still needed on the cards, two passes add 2 from outside.
        const int extra = DrawOutsidePlan(candidates, false);
        if (extra <= 0) break;
        candidates.push_back(extra);
    }
    for (int i = 0; i < ballCount && !candidates.empty(); ++i) {
        const int ball = ArrayHelper::Random(candidates);
        planCallBallList.push_back(ball);
        candidates.erase(std::find(candidates.begin(), candidates.end(), ball));
    }
}

// ---------------------------------------------------------------- bingo detection and locks

bool GameCore::ValidCard(int cardIndex) const {
    return HitBingoLimit && cardIndex >= 0 && cardIndex < static_cast<int>(HitBingoLimit->size());
}

// Returns how many patterns this card has completed since they were last checked, and records
// their names so that each is reported once a round. It flags the cells but leaves cardsBingoCount
// to CheckHitBingoLimit.
int GameCore::CheckNewBingoWithClassic(int cardIndex) {
    Card* card = GetCardData(cardIndex);
    if (!card || !cardBingoPosRecor) return 0;
    std::vector<std::string>& recorded = (*cardBingoPosRecor)[cardIndex];
    const uint32_t daubed = card->DaubMask();
    const auto& masks = ClassicBingoType::PatternMasks();
    const auto& names = ClassicBingoType::BingoClassicTypes();
    int count = 0;
    for (size_t i = 0; i < masks.size(); ++i) {
        if (masks[i] == 0 || (daubed & masks[i]) != masks[i]) continue;  // not complete (the common case)
        const std::string& name = names[i];
        if (std::find(recorded.begin(), recorded.end(), name) != recorded.end()) continue;
        const std::vector<int>& positions = ClassicBingoType::CellIndexOf(name);
        for (int p : positions) {
            int row = 0, col = 0;
            Card::GetCellRowCol(p, row, col);
            card->GetCell(col, row)->Bingo = true;  // daubed, so it exists
        }
        // Only the corner pattern has 4 cells; the centre is flagged along with it.
        if (positions.size() == 4)
            if (Cell* centre = card->GetCell(2, 2)) centre->Bingo = true;
        recorded.push_back(name);
        ++count;
    }
    return count;
}

// Adds at most one bingo per call, so two patterns finished by one daub need two calls with
// addBingo to count as 2. The lock is worked out afresh each time: below the limit, a forced lock
// lasts only while later calls also pass forceLock.
bool GameCore::CheckHitBingoLimit(int cardIndex, bool forceLock, bool addBingo) {
    if (!ValidCard(cardIndex) || !cardsBingoCount || cardIndex >= static_cast<int>(cardsBingoCount->size()))
        return IsHitBingoCardLimit(cardIndex);
    if (addBingo) ++(*cardsBingoCount)[static_cast<size_t>(cardIndex)];
    const bool locked = forceLock || GetBingoCount(cardIndex) >= currentBingoLimitCount();
    (*HitBingoLimit)[static_cast<size_t>(cardIndex)] = locked;
    return IsHitBingoCardLimit(cardIndex);
}

int GameCore::GetBingoCount(int cardIndex) const {
    if (!cardsBingoCount || cardIndex < 0 || cardIndex >= static_cast<int>(cardsBingoCount->size())) return 0;
    return (*cardsBingoCount)[static_cast<size_t>(cardIndex)];
}

bool GameCore::IsHitBingoCardLimit(int cardIndex) const {
    if (!ValidCard(cardIndex)) {
        // A card that does not exist takes no daubs.
        Debuger::Log("越界: HitBingoLimit.Length" + std::to_string(HitBingoLimit ? HitBingoLimit->size() : 0) +
                         "  cardIndex: " + std::to_string(cardIndex),
                     kLogRed);
        return true;
    }
    return (*HitBingoLimit)[static_cast<size_t>(cardIndex)];
}

void GameCore::UpdateShortEndWithBingoOver(int cardIndex) {
    if (!IsHitBingoCardLimit(cardIndex) || !shortBingoLimit) return;
    if (cardIndex < static_cast<int>(shortBingoLimit->size())) (*shortBingoLimit)[static_cast<size_t>(cardIndex)] = true;
}

// True once UpdateShortEndWithBingoOver has marked every card, which it does only for locked ones.
// It is also true for a round with no cards, as all_of accepts an empty list, and before the round
// data exists.
bool GameCore::CanShortQuickGame() const {
    if (!shortBingoLimit) return true;
    return std::all_of(shortBingoLimit->begin(), shortBingoLimit->end(), [](bool b) { return b; });
}

void GameCore::SummaryTheRound() {
    if (!gameGotItem) return;
    for (int i = 0; i < CardCount(); ++i) {
        // Counting can go on after the lock, so a card with 5 bingos is paid as 4 under the limit
        // from PrepareCellBoard_Mode. The sums are added to gameGotItem, so a second call in the
        // same round would pay again.
        const int bingos = std::min(GetBingoCount(i), currentBingoLimitCount());
        gameGotItem->GotChips += UT_Helper::GetBingoAwardChips(bingos, BetPerCard());
        gameGotItem->GotBingoAmount += bingos;
    }
}

// ---------------------------------------------------------------- accessors and power-ups

Card* GameCore::GetCardData(int cardIndex) {
    if (cardIndex < 0 || cardIndex >= CardCount()) {
        engine::Log::Error("error: outrange of cardList," + std::to_string(cardIndex));
        return nullptr;
    }
    // The pointer leads into cardDataList and becomes invalid when CalulateCardAndBallInfo clears
    // the list, so it must not be held into the next round.
    return &cardDataList[static_cast<size_t>(cardIndex)];
}

Cell* GameCore::GetCellData(int cardIndex, int cellCol, int cellRow) {
    Card* card = GetCardData(cardIndex);
    return card ? card->GetCell(cellCol, cellRow) : nullptr;
}

// Only looks at the front of the queue, refilling it from the records when it is empty.
// ConsumeObjectType is what takes the entry out.
ObjectType GameCore::GetWaitingPowerups() {
    if (!currentUsedObjectType || currentUsedObjectType->empty())
        currentUsedObjectType = RecordManager::Instance().GetObjectAllType();
    if (currentUsedObjectType->empty()) return ObjectType::None;
    return currentUsedObjectType->front();
}

void GameCore::ConsumeObjectType(ObjectType consumeType) {
    // The front entry goes whatever consumeType is, so callers must pass the type that
    // GetWaitingPowerups gave, or queue and records drift apart.
    if (currentUsedObjectType && !currentUsedObjectType->empty())
        currentUsedObjectType->erase(currentUsedObjectType->begin());
    RecordManager::Instance().ConsumeObjectType(consumeType);
    RecordManager::Instance().WriteRecord();
}

bool GameCore::PutPowerupsToCell(ObjectType type, int cardIndex, int& row, int& col) {
    row = -1;
    col = -1;
    if (cardDataList.empty() || cardIndex < 0 || cardIndex >= CardCount() || IsHitBingoCardLimit(cardIndex))
        return false;
    return cardDataList[static_cast<size_t>(cardIndex)].PutPowerupsToCell(type, row, col);
}

// ---------------------------------------------------------------- small operations

std::vector<int> GameCore::CheckDictStates(std::map<int, int>& dictToCheck, int needCount) {
    std::vector<int> zeros;
    for (int key = 0; key < needCount; ++key) {
        // Missing keys are added to the caller's map. With needCount 3, {1: 2} becomes {0: 0, 1:
        // 2, 2: 0} and the result is 0 and 2.
        auto [it, added] = dictToCheck.try_emplace(key, 0);
        if (it->second == 0) zeros.push_back(key);
    }
    return zeros;
}

int GameCore::GetBingoIndex(int bingoNum) {
    if (bingoNum <= 0) return 1;
    if (bingoNum > kHighestBall) return kCardSide - 1;
    // The minus one keeps the last number of a column in it: kBallsPerColumn itself gives 0, the
    // number after it gives 1.
    return (bingoNum - 1) / kBallsPerColumn;
}

std::vector<int> GameCore::RebuildForTipsData(int) { return {}; }

std::vector<Cell*> GameCore::GetAllCanMatchCallNumberCell(Card&, const std::vector<int>&) { return {}; }

GameCore::RoundSettings& GameCore::Settings() { return engine::Engine::Local<RoundSettings>(); }

void GameCore::ResetStaticData() {
    puzzlePerCardAmountList().clear();
    FodderPerForGooseList().clear();
}

namespace {
void WriteCounter(const char* key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}
}  // namespace

int GameCore::NobingoCotninue() { return engine::PlayerPrefs::GetInt("NobingoCotninue", 0); }
void GameCore::NobingoCotninue(int value) { WriteCounter("NobingoCotninue", value); }
int GameCore::MaxbingoCotninue() { return engine::PlayerPrefs::GetInt("MaxbingoCotninue", 0); }
void GameCore::MaxbingoCotninue(int value) { WriteCounter("MaxbingoCotninue", value); }

// ---------------------------------------------------------------- column-balanced plan filler

namespace {
bool InAnyChannel(ChannelBall& balls, int value) {
    for (int ch = 0; ch < 5; ++ch)
        if (Contains(balls.GetBallList(ch), value)) return true;
    return false;
}

// The list must not be empty, since a drawn entry has to be found and erased; the callers check
// that first.
int TakeFrom(std::vector<int>& list) {
    const int ball = ArrayHelper::Random(list);
    list.erase(std::find(list.begin(), list.end(), ball));
    return ball;
}
}  // namespace

// Fills a ball plan up to HatchBallDefaultNum numbers, with DealColBalance setting how many each
// column adds. It works on a clone, so ballBuf_use stays unchanged, and leaves out banned numbers
// when drawing. The result is appended to planBallList_Result, skipping numbers already there.
void GameCore::FillPlanBall(std::vector<int>& planBallList_Result, std::vector<CardData>& _cardDataList,
                            ChannelBall& ballBuf_use, ChannelBall& ballBuff_Ban) {
    ChannelBall plan = ballBuf_use.Clone();
    plan.DistinctTotal();

    // Per column: numbers on the cards that are not banned, and numbers on no card.
    ChannelBall onCards;
    ChannelBall offCards;
    offCards.ResetWithBoardModel();
    for (CardData& card : _cardDataList)
        for (const auto& [position, ball] : card.CellBallDictionary) {
            offCards.RemoveItem(ball);
            if (ball > 0 && !InAnyChannel(ballBuff_Ban, ball) && !InAnyChannel(onCards, ball) && !InAnyChannel(plan, ball))
                onCards.Add(ChannelBall::GetColId(ball), ball);
        }
    // Banned and already planned numbers must go too, or the draws below could take them from
    // offCards.
    for (int ball : ballBuff_Ban.GetTotalAmount()) offCards.RemoveItem(ball);
    for (int ball : plan.GetTotalAmount()) offCards.RemoveItem(ball);

    const std::vector<int> deal = plan.DealColBalance(HatchBallDefaultNum());
    for (int ch = 0; ch < 5; ++ch) {
        for (int k = 0; k < deal[static_cast<size_t>(ch)]; ++k) {
            std::vector<int>* first = &onCards.GetBallList(ch);
            std::vector<int>* second = &offCards.GetBallList(ch);
            // A roll of 90 or more tries the numbers on no card first; lower rolls try the card
            // numbers first. The other list steps in when the preferred one is empty.
            if (RandTools::GetSimpleRandomRange(0, 99) >= 90) std::swap(first, second);
            std::vector<int>* source = !first->empty() ? first : second;
            if (source->empty()) break;
            plan.Add(ch, TakeFrom(*source));
        }
    }
    std::vector<int> total = plan.GetTotalAmount();
    if (static_cast<int>(total.size()) > HatchBallDefaultNum()) engine::Log::Warning("plan ball overflow");

    // A column that ran out above leaves the total short, and the remaining numbers of any column
    // make up for it. TakeFrom has already removed the used ones, so they cannot be drawn again.
    std::vector<int> rest = onCards.GetTotalAmount();
    const std::vector<int> off = offCards.GetTotalAmount();
    rest.insert(rest.end(), off.begin(), off.end());
    while (static_cast<int>(total.size()) < HatchBallDefaultNum() && !rest.empty()) total.push_back(TakeFrom(rest));

    for (int ball : total)
        if (!Contains(planBallList_Result, ball)) planBallList_Result.push_back(ball);
}

}  // namespace core
