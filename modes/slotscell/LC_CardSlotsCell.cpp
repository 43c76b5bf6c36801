/*
 * Turns daubed chip cells into slot spins and spins into rewards. OnCellNumberClickRight appends
 * chips to staBuffs, and the LoopDoLifeCheck coroutine takes them from the front, so daubing can
 * go on while a spin runs. The rules supply the stops, the view animates them, and the coroutine
 * then either pays out and goes on or wins the card and ends. banPut closes the queue to new chips
 * once the card has won.
 */
#include "modes/slotscell/LC_CardSlotsCell.h"

#include "core/cards/GameGotItem.h"
#include "engine/Log.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"

namespace modes {

// --- Filling ---

void LC_CardSlotsCell::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    gameCoreSlotsCell = TakeRules<GameCoreSlotsCell>();
    banPut = false;
    staBuffs.clear();
    spinsDone = 0;
    lastLine.clear();
    slotsModeUI = FindView<SlotsModeUI>(kViewName);
    if (SlotsModeUI* view = slotsModeUI.Get()) view->Init();
}

// --- Daubs ---

void LC_CardSlotsCell::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell*) {
    if (!lC_Cell) return;
    const int position = lC_Cell->m_col + lC_Cell->m_row * 5;
    // Comes before the checks below, because a daubed cell disappears even when it holds no chip
    // or the card no longer takes any.
    HideCell(lC_Cell);
    auto rules = gameCoreSlotsCell.lock();
    SlotsModeUI* view = slotsModeUI.Get();
    if (!rules || !view || banPut || !rules->CheckSlotsChips(cardIndex, position)) return;
    staBuffs.push_back({lC_Cell, view->ShowSlotsChips(lC_Cell), nullptr});
}

// --- The card's routine ---

engine::Coroutine LC_CardSlotsCell::LoopDoLifeCheck() {
    loopRunning_ = true;
    co_await engine::WaitForSeconds{kFirstWait};
    while (true) {
        // The stop flag is read only while the queue is empty, so chips already waiting are still
        // played.
        while (staBuffs.empty()) {
            if (!loopRunning_) co_return;
            co_await engine::WaitForSeconds{kPollSeconds};
        }
        SlotsModeUI* view = slotsModeUI.Get();
        auto rules = gameCoreSlotsCell.lock();
        if (!view || !rules) co_return;

        // Copied before pop_front, which destroys the queue's own entry.
        StaBuff chip = staBuffs.front();
        staBuffs.pop_front();
        view->ShowFlyToSpinBtn(chip.chipIcon.Get(), kChipFlySeconds);
        // Slightly longer than the flight of 0.8 seconds, so the chip has arrived before the reels
        // start.
        co_await engine::WaitForSeconds{kAfterFlyWait};

        const std::vector<StopList> stops = rules->GetEndLogo(cardIndex, false);
        // Set before the spin starts; set afterwards, it could overwrite a callback that had
        // already run and leave the wait below without an end.
        spinRunning_ = true;
        // The callback may outlive the card, so it holds a Ref and checks it instead of capturing
        // this.
        engine::Ref<LC_CardSlotsCell> self = this;
        view->DoSlotsSpin(stops, [self] {
            if (LC_CardSlotsCell* card = self.Get()) card->spinRunning_ = false;
        });
        while (spinRunning_) co_await engine::WaitForSeconds{kPollSeconds};

        // Fetched again because the view may have gone during the waits; the old pointer must not
        // be used.
        view = slotsModeUI.Get();
        if (!view) co_return;
        view->SetReelLight(false);
        lastLine = Slots::CentreLine(stops);
        ++spinsDone;
        std::string names;
        for (SlotIconType icon : lastLine) names += " " + SlotIconTypeName(icon);
        engine::Log::Info("Stop Line:" + names);
        const std::optional<SlotsPayout> payout = rules->GetRewardInfo(lastLine);
        if (!payout) {
            co_await engine::WaitForSeconds{kNoPayoutWait};
            co_await engine::WaitForSeconds{kNoPayoutSecondWait};
            continue;
        }
        const bool won = payout->rewardRewarType == data::ObjectType::JustBingo;
        // Set before the reward is shown, so cells daubed during that wait add no more chips.
        if (won) banPut = true;
        if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::slot_win);
        const float wait = view->ShowReward(*payout);
        view->SetReelLight(true);
        co_await engine::WaitForSeconds{wait};
        if (won) {
            // Chips still queued are dropped, since the card is finished and gets no more spins.
            staBuffs.clear();
            loopRunning_ = false;
            CheckBingo(true);
            co_return;
        }
        PayOut(*payout);
        co_await engine::WaitForSeconds{kAfterRewardWait};
    }
}

// Chips are added to the round's total at once and need no cell. Other rewards need a cell that
// PutPowerupsToCell can fill; if it reports failure, nothing is shown.
void LC_CardSlotsCell::PayOut(const SlotsPayout& payout) {
    core::GameCore* rules = core::GameCore::Instance().get();
    if (!rules) return;
    if (payout.rewardRewarType == data::ObjectType::Chips) {
        if (rules->gameGotItem) rules->gameGotItem->GotChips += payout.rwardCount;
        return;
    }
    int row = 0, col = 0;
    if (!rules->PutPowerupsToCell(payout.rewardRewarType, cardIndex, row, col)) return;
    FreshObjectStatus(row, col);
    SlotsModeUI* view = slotsModeUI.Get();
    engine::GameObject* icon = view ? view->powerIcon() : nullptr;
    // The picture flies from the view's power icon to the cell. Without that icon it starts at the
    // target cell itself, whose number is col + row * 5.
    FlyObjectItemAnim(icon ? icon->Rect().Position() : CellWorldPos(col + row * 5), row, col, nullptr);
}

// --- The end ---

void LC_CardSlotsCell::CheckBingo(bool forceBingo) {
    if (forceBingo) WinCard();
}

}  // namespace modes
