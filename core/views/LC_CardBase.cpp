/*
 * Ties the cell views of one card to the round's rules. Binding fills a list of cell views in
 * child order, and the list index, column plus row times five, is how later calls find a cell;
 * until then the list is empty and the loops over it do nothing. A finished daub comes back from a
 * cell through OnCellNumberClickRight, and a forced one through OnCellGetForceBingo; both end in
 * CheckBingo, which updates the count in GameCore, locks the card at its limit and plays one
 * overlay.
 */
#include "core/views/LC_CardBase.h"

#include <string>

#include "core/devtools/LogColour.h"
#include "core/rules/GameCore.h"
#include "core/views/CanvasOrderEffect.h"
#include "core/views/LC_Cell.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/helpers/RandTools.h"
#include "framework/managers/Debuger.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"

namespace core {

using data::ObjectType;
using framework::Debuger;
using framework::UT_Helper;

// The returned function holds no pointer to the rules, so it may be kept after a round: with no
// GameCore instance it gives nullptr, which callers have to test for.
CellData<Cell*> LC_CardBase::LiveCellData() {
    return [](int card, int col, int row) -> Cell* {
        return GameCore::Instance() ? GameCore::Instance()->GetCellData(card, col, row) : nullptr;
    };
}

LC_Cell* LC_CardBase::CellAt(int index) const {
    if (index < 0 || index >= static_cast<int>(lC_CellsNumber.size())) return nullptr;
    return lC_CellsNumber[static_cast<size_t>(index)].Get();
}

// 1. Binding.
void LC_CardBase::InitFreshWithData(int SkinIndex, int cardIndexIn, CellData<Cell*> getCellData) {
    cardIndex = cardIndexIn;
    FindObjs();
    InitUIEvent();
    lockAddProgess = false;

    // Cleared first because a second binding would otherwise append the same cells again.
    lC_CellsNumber.clear();
    if (_cellBoardPostion) {
        engine::GameObject* board = _cellBoardPostion->gameObject();
        for (size_t i = 0; i < board->ChildCount(); ++i) {
            engine::GameObject* child = board->Child(i);
            // Skipped children take no list index, so the index agrees with the sibling index that
            // a cell derives its column and row from as long as skipped children come after the
            // cells.
            if (!child->ActiveSelf()) continue;
            if (LC_Cell* cell = child->GetComponent<LC_Cell>()) lC_CellsNumber.emplace_back(cell);
        }
    }
    for (const auto& ref : lC_CellsNumber)
        if (LC_Cell* cell = ref.Get()) cell->FillWithData(cardIndex, SkinIndex, this, getCellData);

    // Binding also removes what an earlier round left on display: the lock, the board background
    // and the overlay holder, which PlayBingoAnim turns on again when needed.
    SetLockBingoLimit(false);
    SetCellBoardBackgrond(false);
    if (_addBingoAnimTo) UT_Helper::SetActive(_addBingoAnimTo->gameObject(), false);
}

// 2.
LC_Cell* LC_CardBase::GetLC_Cell(int row, int col) {
    // Row 2, col 3 gives index 13. The column needs its own range test, since row 1, col 7 would
    // give 12, a valid index of a different cell.
    LC_Cell* cell = (row >= 0 && row < 5 && col >= 0 && col < 5) ? CellAt(col + row * 5) : nullptr;
    if (!cell) Debuger::LogError("GetLC_Cell: no cell at row " + std::to_string(row) + ", col " + std::to_string(col));
    return cell;
}

// 3.
void LC_CardBase::SetCellBoardBackgrond(bool states) {
    if (_cellBoardBG && _cellBoardBG->gameObject()->ActiveSelf() != states) _cellBoardBG->gameObject()->SetActive(states);
}

// 4.
void LC_CardBase::FreshObjectStatus(int row, int col) {
    if (LC_Cell* cell = GetLC_Cell(row, col)) cell->FreshObjectStatus();
}

// 5. Auto-daub.
void LC_CardBase::AutoClickCell() {
    if (_lockBingoLimit && _lockBingoLimit->gameObject()->ActiveInHierarchy()) return;
    if (lC_CellsNumber.empty()) {
        Debuger::Log("Namenull: " + gameObject()->Name());
        return;
    }
    // Each cell decides for itself through CellCanClick, so uncalled and already lit cells are
    // passed over.
    for (const auto& ref : lC_CellsNumber)
        if (LC_Cell* cell = ref.Get()) cell->OnAutoClick();
}

// 6. The rocket.
void LC_CardBase::ForceClickCellToRandBingo() { CheckBingo(true); }

// 7. The bingo check.
void LC_CardBase::CheckBingo(bool forceBingo) {
    GameCore* core = GameCore::Instance().get();
    if (!core) return;
    // A card already at its limit stops here, even for a forced bingo, so no further bingo is
    // counted and no overlay is played.
    if (core->IsHitBingoCardLimit(cardIndex)) {
        Debuger::Log("Full bingo");
        return;
    }
    // A forced win counts as exactly one bingo and does not look at the patterns.
    const int newBingos = forceBingo ? 1 : core->CheckNewBingoWithClassic(cardIndex);
    if (newBingos <= 0) return;
    bool reachedLimit = false;
    // One daub can complete several patterns. They are added one at a time and the loop ends at
    // the limit: with 3 new bingos and room for 2, the second call returns true and the third is
    // not made.
    for (int i = 0; i < newBingos && !reachedLimit; ++i) reachedLimit = core->CheckHitBingoLimit(cardIndex, false, true);
    // Read after the loop so that the overlay gets the total including the new bingos; there is
    // one overlay per check, however many were added.
    const int count = core->GetBingoCount(cardIndex);
    if (reachedLimit) SetLockBingoLimit(true);
    PlayBingoAnim(count, core->IsHitBingoCardLimit(cardIndex) ? BingoAnim::BingoAnimPlayMode::justStop
                                                              : BingoAnim::BingoAnimPlayMode::autoHide);
    FreshBingoStatus();
}

// 8. A DirectBingo item.
void LC_CardBase::OnCellGetForceBingo(LC_Cell* lC_Cell, Cell* cellData) {
    lockAddProgess = true;
    // The cell is marked and redrawn before the check, because CheckBingo can return early at the
    // card limit without refreshing the cells.
    if (cellData) cellData->Bingo = true;
    if (lC_Cell) lC_Cell->FreshBingoStatus();
    CheckBingo(true);
}

// 9.
void LC_CardBase::OnCellNumberClickRight(LC_Cell*, Cell*) { CheckBingo(false); }

// 10.
void LC_CardBase::FreshBingoStatus() {
    for (const auto& ref : lC_CellsNumber)
        if (LC_Cell* cell = ref.Get()) cell->FreshBingoStatus();
}

// 11.
void LC_CardBase::SetLockBingoLimit(bool bLock) {
    if (_lockBingoLimit && _lockBingoLimit->gameObject()->ActiveSelf() != bLock) _lockBingoLimit->gameObject()->SetActive(bLock);
}

// 12. Fly-in at the start of a round.
void LC_CardBase::StartFly(engine::Vector2 startPos, Callback cb) {
    for (const auto& ref : lC_CellsNumber) {
        LC_Cell* cell = ref.Get();
        if (!cell) continue;
        // The callback goes to each flight, so it runs once per flown image, and twice for a cell
        // that has both an item and a lit mark. Passing false lets items fly whatever their ObjId.
        if (cell->CheckCanFlyAnim_Object(false)) FlyAnim_Object(cell->m_object, startPos, cb);
        if (cell->CheckCanFlyAnim_Skin()) FlyAnim_Skin(cell, startPos, cb, {});
    }
}

// 13. One placed power-up item flies onto its cell.
void LC_CardBase::FlyObjectItemAnim(engine::Vector2 startPos, int cellRow, int cellCol, Callback cb) {
    LC_Cell* cell = GetLC_Cell(cellRow, cellCol);
    // When the flight is refused the callback is not called, so a caller must not wait for it.
    if (!cell || !cell->CheckCanFlyAnim_Object(true)) {
        Debuger::Log("飞行失败", kLogRed);
        return;
    }
    engine::Ref<LC_Cell> cellRef = cell;
    FlyAnim_Object(cell->m_object, startPos, [this, cellRef, cb] {
        // The caller's callback comes first, then the item takes effect, and last the ObjId is
        // zeroed so that this item cannot be flown again by this method. The cell is reached
        // through a Ref because the flight ends well after this call.
        if (cb) cb();
        if (LC_Cell* arrived = cellRef.Get()) {
            CheckObjectTypeFunction(arrived);
            arrived->SetCellDataZero();
        }
    });
}

// 14.
void LC_CardBase::CheckObjectTypeFunction(LC_Cell* aimCell) {
    if (!aimCell) return;
    const Cell* cell = aimCell->GetCellData();
    if (cell && (cell->ObjType == ObjectType::LightenOneCell || cell->ObjType == ObjectType::LightenTwoCell))
        aimCell->OnForceClick();
}

// 15.
std::vector<Cell*> LC_CardBase::GetCanBingoList() { return {}; }

// 16-18. The life check.
void LC_CardBase::FirstFrameStep() {
    // Started by name so that StopReCheck can stop it without keeping a handle.
    StartCoroutine(kLifeCheckName, [this]() -> engine::Coroutine { return LoopDoLifeCheck(); });
}

void LC_CardBase::StopReCheck() { StopCoroutine(kLifeCheckName); }

engine::Coroutine LC_CardBase::LoopDoLifeCheck() { co_await engine::WaitForFixedUpdate{}; }

// 19.
engine::Coroutine LC_CardBase::DoClickCell(int index, float delaySeconds) {
    // A delay of zero skips the wait. The cell is looked up after the wait, and an index outside
    // the list then does nothing.
    if (delaySeconds > 0.0f) co_await engine::WaitForSeconds{delaySeconds};
    if (LC_Cell* cell = CellAt(index)) cell->OnForceClick();
}

// 20. The item fly tween: items come to rest at half opacity.
void LC_CardBase::FlyAnim_Object(engine::Image* img, engine::Vector2 startPos, Callback cb) {
    if (!img) return;
    engine::Ref<CanvasOrderEffect> lift = CanvasOrderEffect::AddCanvasOrder(img->gameObject());
    if (lift) lift->SetLayerId(2);
    const int r = framework::RandTools::GetRandowInt32WithMax(7, false);
    engine::RectTransform* rect = &img->transform();
    // The start is given as a position while the move below runs to local zero, so the image lands
    // on its own resting place in the cell wherever it came from.
    rect->SetPosition(startPos);
    img->SetColor(engine::Color::White());
    rect->SetLocalScale({1.1f, 1.1f});

    engine::Sequence sequence = engine::Tweens::NewSequence(img);
    sequence.AppendInterval(0.2f);
    // The random part spreads the arrivals: r = 3 gives 0.3 + 0.4 = 0.7 s. The cast keeps the
    // division from dropping the fraction. The order effect is removed when this move ends, not at
    // the end of the whole sequence.
    sequence.Append(engine::Tweens::MoveLocal(rect, {0.0f, 0.0f}, static_cast<float>(r) / 10.0f + 0.4f)
                        .SetEase(engine::Ease::OutCirc)
                        .OnComplete([lift] {
                            if (CanvasOrderEffect* effect = lift.Get()) effect->UnInstall();
                        }));
    sequence.Append(engine::Tweens::Scale(rect, engine::Vector2{1.0f, 1.0f}, 0.2f));
    sequence.Append(engine::Tweens::Fade(img, 0.6f, 0.5f).SetEase(engine::Ease::OutQuad));
    sequence.Append(engine::Tweens::Fade(img, 0.5f, 0.5f).SetEase(engine::Ease::Linear));
    // The callback waits for the fades too: with r = 3 that is 0.2 + 0.7 + 0.2 + 0.5 + 0.5 = 2.1 s
    // after the start.
    if (cb) sequence.OnComplete(std::move(cb));
}

// 21. The lit-cell fly tween.
void LC_CardBase::FlyAnim_Skin(LC_Cell* aimCell, engine::Vector2 startPos, Callback cb, Callback overFly) {
    if (!aimCell || !aimCell->m_skin) return;
    engine::Image* skin = aimCell->m_skin;
    const int r = framework::RandTools::GetRandowInt32WithMax(6, false);
    engine::RectTransform* rect = &skin->transform();
    rect->SetPosition(startPos);
    skin->SetColor(engine::Color::White());
    rect->SetLocalScale({1.1f, 1.1f});

    engine::Sequence sequence = engine::Tweens::NewSequence(skin);
    sequence.AppendInterval(0.2f);
    // Shorter than the item flight: r = 3 gives 0.5 s, and 0.9 s for the whole sequence with the
    // pause and the scaling.
    sequence.Append(engine::Tweens::MoveLocal(rect, {0.0f, 0.0f}, static_cast<float>(r) / 10.0f + 0.2f).SetEase(engine::Ease::OutCirc));
    sequence.Append(engine::Tweens::Scale(rect, engine::Vector2{1.0f, 1.0f}, 0.2f));
    if (cb) {
        if (overFly) overFly();
        sequence.OnComplete(std::move(cb));
    }
}

// The BINGO overlay.
void LC_CardBase::MakeBingoTemplate() {
    engine::GameObject* holder = _addBingoAnimTo->gameObject();
    // The copy must be taken before the holder's own image is disabled, or later overlays would be
    // cloned with a disabled image. The holder then serves as a plain container, with the inactive
    // copy kept as the template.
    engine::GameObject* copy = engine::GameObject::Instantiate(*holder, holder, false);
    copy->Rect().SetLocalPosition({0.0f, 0.0f});
    copy->SetActive(false);
    bingoAinTf = copy;
    if (auto* image = holder->GetComponent<engine::Image>()) image->SetEnabled(false);
    holder->SetActive(true);
}

void LC_CardBase::PlayBingoAnim(int bingoType, BingoAnim::BingoAnimPlayMode playMode) {
    if (!_addBingoAnimTo) return;
    // The template is made on first use and then reused; cloning the holder itself later would
    // also clone the overlays beneath it.
    if (!bingoAinTf) MakeBingoTemplate();
    engine::GameObject* holder = _addBingoAnimTo->gameObject();
    holder->SetActive(true);
    engine::GameObject* copy = engine::GameObject::Instantiate(*bingoAinTf.Get(), holder, false);
    copy->SetActive(true);

    framework::UIManager* ui = framework::UIManager::Instance();
    engine::GameObject* overlay = ui ? ui->OpenUI(framework::UIPanelType::BingoAnim, copy) : nullptr;
    if (!overlay) return;
    overlay->Rect().SetLocalPosition({0.0f, 0.0f});
    overlay->Rect().SetLocalScale({1.0f, 1.0f});
    BingoAnim* anim = overlay->GetComponent<BingoAnim>();
    if (!anim) return;
    // The overlay may end after the card or the copy is gone, so the callback holds Refs and tests
    // them when it runs.
    engine::Ref<engine::GameObject> copyRef = copy;
    engine::Ref<LC_CardBase> self = this;
    anim->PlayAnim(bingoType, playMode, [self, copyRef, playMode] {
        if (LC_CardBase* card = self.Get()) card->OnBingoOverlayEnded(copyRef, playMode);
    });
    if (auto* scheduler = framework::SchudleManger::Instance())
        scheduler->Schudle(this, [] { framework::MessageCenter::SendMessage(framework::MessageType::GuideOfGetBingo); },
                           kGuideMessageDelay);
}

void LC_CardBase::OnBingoOverlayEnded(engine::Ref<engine::GameObject> copy, BingoAnim::BingoAnimPlayMode playMode) {
    // With justStop the copy stays on the card, which is how a card at its limit keeps its
    // overlay; otherwise it is destroyed. GameCore is told in both cases.
    if (playMode != BingoAnim::BingoAnimPlayMode::justStop)
        if (engine::GameObject* go = copy.Get()) engine::Object::Destroy(go);
    if (GameCore::Instance()) GameCore::Instance()->UpdateShortEndWithBingoOver(cardIndex);
}

}  // namespace core
