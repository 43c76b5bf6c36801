/*
 * Gives the mode cards their cell lookup, their two endings and their link to the ball event. Both
 * endings ask the live rules whether the card is at its limit, report the result to them and lock
 * the card; only the loss schedules its own finish. The ball link remembers which rules object it
 * was made with, so it can be undone on that same object.
 */
#include "modes/frame/ModeCard.h"

#include <functional>

#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"

namespace modes {

core::Cell* ModeCard::CellAtPos(int pos) const {
    core::GameCore* rules = core::GameCore::Instance().get();
    // Positions run row by row: 13 is column 13 % 5 = 3, row 13 / 5 = 2.
    if (!rules || pos < 0 || pos >= 25) return nullptr;
    return rules->GetCellData(cardIndex, pos % 5, pos / 5);
}

engine::Vector2 ModeCard::CellWorldPos(int pos) const {
    if (const core::LC_Cell* cell = CellAt(pos)) return cell->transform().Position();
    return gameObject()->Rect().Position();
}

void ModeCard::HideCell(core::LC_Cell* cell) {
    if (cell) framework::UT_Helper::SetActive(cell->gameObject(), false);
}

bool ModeCard::WinCard() {
    core::GameCore* rules = core::GameCore::Instance().get();
    // Must come before the result is reported, as it is what makes a second win, or a win after a
    // loss, return false.
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return false;
    rules->CheckHitBingoLimit(cardIndex, true, true);
    SetLockBingoLimit(true);
    PlayBingoAnim(1, core::BingoAnim::BingoAnimPlayMode::justStop);
    return true;
}

bool ModeCard::LoseCard(const std::string& lossSound, engine::GameObject* lossView) {
    core::GameCore* rules = core::GameCore::Instance().get();
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return false;
    rules->CheckHitBingoLimit(cardIndex, true, false);
    SetLockBingoLimit(true);
    if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(lossSound);
    framework::UT_Helper::SetActive(lossView, true);
    // The delayed action carries the index by value and does not touch the card.
    const int index = cardIndex;
    if (auto* scheduler = framework::SchudleManger::Instance())
        scheduler->Schudle(this, [index] {
            // The round may have ended during the delay, so the rules are fetched anew.
            if (core::GameCore::Instance()) core::GameCore::Instance()->UpdateShortEndWithBingoOver(index);
        }, kLossFinishDelay);
    return true;
}

void ModeCard::ListenToBalls() {
    auto rules = core::GameCore::Instance();
    if (!rules) return;
    // Filling the card again would otherwise register the handler twice, and one call would reach
    // it two times.
    if (auto old = ballSource_.lock()) old->onHatchBallEvent.Remove(engine::Delegate<void(int)>::Bind(this, &ModeCard::OnHatchBall));
    rules->onHatchBallEvent.Add(engine::Delegate<void(int)>::Bind(this, &ModeCard::OnHatchBall));
    // Held weakly, so a card does not keep a finished round's rules alive.
    ballSource_ = rules;
}

void ModeCard::OnDestroy() {
    // If those rules are already gone, there is nothing left to unregister from.
    if (auto rules = ballSource_.lock()) rules->onHatchBallEvent.Remove(engine::Delegate<void(int)>::Bind(this, &ModeCard::OnHatchBall));
    core::LC_CardBase::OnDestroy();
}

engine::GameObject* ModeCard::FindChildNamed(const std::string& name) const {
    // Depth first: a child's whole subtree is searched before its next sibling, and the first
    // match wins. The card's own node is not compared.
    std::function<engine::GameObject*(engine::GameObject*)> search = [&](engine::GameObject* node) -> engine::GameObject* {
        for (size_t i = 0; i < node->ChildCount(); ++i) {
            engine::GameObject* child = node->Child(i);
            if (child->Name() == name) return child;
            if (engine::GameObject* found = search(child)) return found;
        }
        return nullptr;
    };
    return search(gameObject());
}

}  // namespace modes
