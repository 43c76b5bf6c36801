/*
 * Collects daubed statues and torches on a pair of scales. A daub leads to TryFly, which counts
 * the icon through FlyCollectIdAddData and sends a copy to a tray slot; OnIconLanded then shows
 * the slot and swings the scales, and the end of the swing updates the amounts and checks the win.
 * The counts live in the rules object and rise at take-off, so they can run ahead of what has
 * landed.
 */
#include "modes/liberty/LC_CardLiberty.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"

namespace modes {

using framework::UT_Helper;

void LC_CardLiberty::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    gameCoreLiberty = TakeRules<GameCoreLiberty>();
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    libertyModeUI = FindView<LibertyModeUI>(kViewName);
    LibertyModeUI* view = libertyModeUI.Get();
    if (!view) return;
    view->Init();
    view->ShowAmounts(0, 0);
    // Puts the scales into the pose of the current counts; no callback is given, so no win check
    // follows.
    SetBlanceAnim(nullptr);
}

// The pointer leads into the rules' map. Adding other cards does not move it, but a new planning
// clears the map, so fetch it afresh for each use and do not store it. A card without an entry
// gets one at 0/0.
GameCoreLiberty::Counter* LC_CardLiberty::Counter() const {
    auto rules = gameCoreLiberty.lock();
    return rules ? &rules->CounterOf(cardIndex) : nullptr;
}

void LC_CardLiberty::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) {
    HideCell(lC_Cell);
    // After a forced win the cell is still hidden, but nothing more is collected.
    if (!cellMatch || cellMatch->allPurposeItemId == 0 || lockAddProgess) return;
    TryFly(lC_Cell, cellMatch->allPurposeItemId);
}

void LC_CardLiberty::TryFly(core::LC_Cell* lC_Cell, int allId) {
    LibertyModeUI* view = libertyModeUI.Get();
    engine::RectTransform* icon = view ? (allId == GameCoreLiberty::kStatueMark ? view->_statuteIcon : view->_torchIcon) : nullptr;
    if (!icon || !lC_Cell) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(*icon->gameObject(), icon->gameObject()->Parent(), false);
    copy->Rect().SetPosition(lC_Cell->transform().Position());
    if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::collect_fly);

    // Counted before the flight starts, so that a second daub during it gets the next slot and not
    // the same one.
    engine::RectTransform* target = FlyCollectIdAddData(allId);
    if (!target) {
        engine::Object::Destroy(copy);
        CheckBingo(false);
        return;
    }
    copy->SetActive(true);
    // The icon's first child (its glow) stays behind on the daubed cell.
    if (copy->ChildCount() > 0) copy->Child(0)->SetParent(copy->Parent(), true);
    // Runs beside the flight, so that the icon takes on the size of the slot it is heading for.
    engine::Tweens::Size(&copy->Rect(), target->Size(), kResizeSeconds);
    // The card, the copy or the slot may be destroyed before the icon lands, so each is looked up
    // again through its reference.
    engine::Ref<LC_CardLiberty> self = this;
    engine::Ref<engine::GameObject> flying = copy;
    engine::Ref<engine::RectTransform> slot = target;
    engine::Tweens::MoveIn(&copy->Rect(), &transform(), target->Position(), kFlySeconds).OnComplete([self, flying, slot] {
        if (LC_CardLiberty* card = self.Get()) card->OnIconLanded(flying.Get(), slot.Get());
    });
}

// The slot's own picture replaces the flying copy, which is then destroyed. The win check waits
// for the end of the swing.
void LC_CardLiberty::OnIconLanded(engine::GameObject* copy, engine::RectTransform* target) {
    if (target) UT_Helper::SetActive(target->gameObject(), true);
    engine::Ref<LC_CardLiberty> self = this;
    SetBlanceAnim([self] {
        if (LC_CardLiberty* card = self.Get()) card->CheckBingo(false);
    });
    if (copy) engine::Object::Destroy(copy);
}

engine::RectTransform* LC_CardLiberty::FlyCollectIdAddData(int itemID) {
    GameCoreLiberty::Counter* counter = Counter();
    LibertyModeUI* view = libertyModeUI.Get();
    if (!counter || !view) return nullptr;
    const bool statue = itemID == GameCoreLiberty::kStatueMark;
    // The conditional picks one of the two counters itself, not a copy, so the increment changes
    // the rules' data.
    const int c = ++(statue ? counter->currentStatuteCount : counter->currentTorchCount);
    if (c > GameCoreLiberty::kPerKind) return nullptr;
    engine::RectTransform* tray = statue ? view->_trayLeft : view->_trayRight;
    // For the second statue c is 2: ShowSlots gets 1 for the one before it, and the icon is aimed
    // at slot 2 of the left tray.
    LibertyModeUI::ShowSlots(tray, c - 1);
    return LibertyModeUI::Slot(tray, c);
}

// The index depends on the difference alone: 0/0 and 3/3 both give 3, three statues without a
// torch give 0, and three torches without a statue give 6. The clamp keeps the result inside the
// pose table.
int LC_CardLiberty::PoseIndex(int statues, int torches) {
    return std::clamp(torches + GameCoreLiberty::kPerKind - statues, 0, static_cast<int>(kBalanceStates.size()) - 1);
}

LC_CardLiberty::BalancePose LC_CardLiberty::ProgessForBalanceNext() const {
    const GameCoreLiberty::Counter* counter = Counter();
    return kBalanceStates[static_cast<size_t>(counter ? PoseIndex(counter->currentStatuteCount, counter->currentTorchCount)
                                                      : PoseIndex(0, 0))];
}

void LC_CardLiberty::SetBlanceAnim(std::function<void()> overAim) {
    // One swing runs at a time. A new landing ends the current one and starts another from the
    // latest counts, and its own callback then makes the win check.
    if (sequence.IsValid() && !sequence.IsComplete()) sequence.Kill(false);
    LibertyModeUI* view = libertyModeUI.Get();
    if (!view || !view->_lever || !view->_trayLeft || !view->_trayRight) return;
    const BalancePose pose = ProgessForBalanceNext();
    engine::Ref<LC_CardLiberty> self = this;
    sequence = engine::Tweens::NewSequence(this);
    // The lever and both trays move together over the same time, so the trays stay with the ends
    // of the lever.
    sequence.Append(engine::Tweens::Rotate(view->_lever, pose.angle, kBalanceSeconds))
        .Join(engine::Tweens::MoveLocalY(view->_trayLeft, pose.leftY, kBalanceSeconds))
        .Join(engine::Tweens::MoveLocalY(view->_trayRight, pose.rightY, kBalanceSeconds))
        .OnComplete([self, overAim] {
            LC_CardLiberty* card = self.Get();
            if (!card) return;
            // The counts are read again at the end of the swing, so icons that took off meanwhile
            // are included in the amounts shown, though not in the pose chosen at its start.
            if (const GameCoreLiberty::Counter* counter = card->Counter())
                if (LibertyModeUI* ui = card->libertyModeUI.Get())
                    ui->ShowAmounts(counter->currentStatuteCount, counter->currentTorchCount);
            if (overAim) overAim();
        });
}

void LC_CardLiberty::OnCellGetForceBingo(core::LC_Cell* lC_Cell, core::Cell*) {
    // Set before the win, so that later daubs on this card start no flight and leave the counts
    // alone.
    lockAddProgess = true;
    HideCell(lC_Cell);
    CheckBingo(true);
}

void LC_CardLiberty::CheckBingo(bool forceBingo) {
    const core::GameCore* rules = core::GameCore::Instance.get();
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    if (!forceBingo) {
        const GameCoreLiberty::Counter* counter = Counter();
        // Both kinds must be complete: 3 statues and 2 torches do not win. As counts rise at
        // take-off, the check after one landing may already include an icon still in the air.
        if (!counter || counter->currentStatuteCount != GameCoreLiberty::kPerKind ||
            counter->currentTorchCount != GameCoreLiberty::kPerKind)
            return;
    }
    WinCard();
}

}  // namespace modes
