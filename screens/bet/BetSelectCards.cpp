/*
 * Runs the card-count choice from widget to record to screen. Awake collects the choice rows, then
 * InitThis locks or opens them and selects the stored index. Both a tap on an open row and that
 * first selection go through OnClickCard, which stores the index, moves the tick and has the panel
 * refresh itself.
 */
#include "screens/bet/BetSelectCards.h"

#include <algorithm>

#include "core/rules/GameCore.h"
#include "data/CSVManager.h"
#include "data/RecordManager.h"
#include "engine/tween/Tweens.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "screens/bet/BetPanel.h"
#include "screens/widgets/HookFill.h"

namespace screens {

namespace {
constexpr size_t kChoices = 4;
}

void BetSelectCards::Awake() {
    FindObjs();
    if (_choose_Hook) choose_Hook = _choose_Hook->GetComponent<HookFill>();
    cardItem_ICs.clear();
    if (!_title) return;
    // Takes at most four children, since Title also holds the tick node, and fewer when the layout
    // has fewer.
    const size_t children = std::min<size_t>(kChoices, _title->ChildCount());
    for (size_t j = 0; j < children; ++j) {
        CardItem_IC item;
        item.Bind(_title->Child(j));
        cardItem_ICs.push_back(item);
    }
}

void BetSelectCards::InitThis(BetPanel* owner, int maxCard) {
    betPanel = owner;
    for (size_t j = 0; j < cardItem_ICs.size(); ++j) {
        CardItem_IC& item = cardItem_ICs[j];
        if (!item.button) continue;
        // Locked rows stay interactable too, otherwise their tap could not start the shake.
        item.button->SetInteractable(true);
        // Drops the handlers of an earlier InitThis, so a row that was locked then and is open now
        // does not keep its shake.
        item.button->onClick.Clear();
        // maxCard counts rows, not cards: with 2, rows 0 and 1 open and row 2 is locked because 2
        // < 3.
        const bool locked = maxCard < static_cast<int>(j) + 1;
        if (item.betCost) item.betCost->SetActive(!locked);
        if (item.lockHead) item.lockHead->SetActive(locked);
        engine::GameObject* choice = item.self;
        const int index = static_cast<int>(j);
        if (locked) {
            item.button->onClick.Add(engine::Delegate<void()>::Keyed(this, "shake", [this, choice] { ShakeSelf(choice); }));
        } else {
            item.button->onClick.Add(engine::Delegate<void()>::Keyed(this, "choose", [this, index] {
                // The click sound belongs to the tap, not to OnClickCard, so the selection made on
                // opening is silent.
                framework::SoundManager::Instance()->TryPlayClickEffect();
                OnClickCard(index);
            }));
        }
    }
    OnClickCard(BetPanel::StoredCardIndex(core::GameCore::currentThemeId()));
}

void BetSelectCards::RefrenCardsBet(int startBet) {
    const auto& amounts = data::CSVManager::PlayCardAmount;
    // Stops at the shorter of the two lists. A start bet of 50 on an amount of 4 shows 200,
    // multiplied in 64 bits so that large bets do not overflow.
    for (size_t i = 0; i < cardItem_ICs.size() && i < amounts.size(); ++i)
        if (engine::Text* cost = cardItem_ICs[i].costNum)
            cost->SetText(std::to_string(static_cast<int64_t>(startBet) * amounts[i]));
}

void BetSelectCards::OnClickCard(int index) {
    // With four amounts, -1 becomes 0 and 9 becomes 3.
    index = std::clamp(index, 0, static_cast<int>(data::CSVManager::PlayCardAmount.size()) - 1);
    // Stored before the panel is refreshed, because the refresh is not handed the index.
    data::RecordManager::Instance().SetCustomaryCardIndex(core::GameCore::currentThemeId(), index);
    // The index was clamped to the amounts table, not to the rows found, so it is checked again
    // here.
    if (HookFill* tick = choose_Hook.Get(); tick && static_cast<size_t>(index) < cardItem_ICs.size() &&
                                             cardItem_ICs[static_cast<size_t>(index)].self)
        tick->SetPos(cardItem_ICs[static_cast<size_t>(index)].self->Rect().Position());
    if (BetPanel* panel = betPanel.Get()) panel->FreshUIWithData();
}

void BetSelectCards::ShakeSelf(engine::GameObject* cardTrans) {
    if (!cardTrans) return;
    if (engine::GameObject* text = cardTrans->Find("Text"))
        framework::UT_Helper::Sequence_NumberChange(&text->Rect(), kPulseBig, kPulseSmall);
    engine::Tweens::ShakePosition(&cardTrans->Rect(), kShakeSeconds, {10, 10}, 10, 90, false);
}

}  // namespace screens
