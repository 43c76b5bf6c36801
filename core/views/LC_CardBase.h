#pragma once
// The on-screen view of one bingo card during a round, and the base of every card class (the
// classic card and the card of each special mode). It binds the 25 cell views of its layout to the
// round's logical card, runs the bingo check after every daub, counts bingos against the card's
// limit, locks the card at the limit and shows the BINGO overlay; it also carries auto-daub, the
// rocket, the forced bingo of a DirectBingo item, power-up items placed on cells and the fly-in
// of items at the start of a round.
//
// The virtual operations below, in this order, are the contract with the mode cards:
//  1 InitFreshWithData  2 GetLC_Cell  3 SetCellBoardBackgrond  4 FreshObjectStatus
//  5 AutoClickCell  6 ForceClickCellToRandBingo  7 CheckBingo  8 OnCellGetForceBingo
//  9 OnCellNumberClickRight  10 FreshBingoStatus  11 SetLockBingoLimit  12 StartFly
//  13 FlyObjectItemAnim  14 CheckObjectTypeFunction  15 GetCanBingoList  16 FirstFrameStep
//  17 StopReCheck  18 LoopDoLifeCheck  19 DoClickCell  20 FlyAnim_Object  21 FlyAnim_Skin
// A mode card's CheckBingo override, when its rule is won or `forceBingo` is set, calls
// GameCore::CheckHitBingoLimit(cardIndex, true, true), SetLockBingoLimit(true) when that
// returns true, and PlayBingoAnim(1, justStop); a decided loss locks without adding a bingo.
// An InitFreshWithData override runs this default first; an OnCellGetForceBingo override still
// ends in CheckBingo(true).
#include <functional>
#include <string>
#include <vector>

#include "core/cards/Cell.h"
#include "core/cards/CellData.h"
#include "core/views/BingoAnim.h"
#include "core/views/BingoCardCtrl_Base.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace core {

class LC_Cell;

class LC_CardBase : public BingoCardCtrl_Base {
public:
    using Callback = std::function<void()>;

    static inline const std::string kLifeCheckName = "LoopDoLifeCheck";
    // Delay from the start of a BINGO overlay to the GuideOfGetBingo message.
    static constexpr float kGuideMessageDelay = 0.58f;
    // Delay between two force-daubs of the rocket.
    static constexpr float kRocketStep = 0.3f;

    int cardIndex = 0;

    // A CellData reading the live rules object (GameCore::Instance()) on every call.
    static CellData<Cell*> LiveCellData();

    // 1. Binds the card to the round's model (run by the play screen once per card per round).
    virtual void InitFreshWithData(int SkinIndex, int cardIndex, CellData<Cell*> getCellData);
    // 2. The cell view at col + row x 5, or nullptr (logged) outside the card.
    virtual LC_Cell* GetLC_Cell(int row, int col);
    // 3. Shows or hides the cell board's background image.
    virtual void SetCellBoardBackgrond(bool states);
    // 4. Redraws the item image of the cell at col + row x 5.
    virtual void FreshObjectStatus(int row, int col);
    // 5. Daubs every called, undaubed cell (nothing while the card is locked).
    virtual void AutoClickCell();
    // 6. The rocket: a forced bingo (the classic card completes a real pattern instead).
    virtual void ForceClickCellToRandBingo();
    // 7. Counts the bingos the last daub (or a forced win) brought and shows them.
    virtual void CheckBingo(bool forceBingo);
    // 8. A DirectBingo item was daubed on lC_Cell.
    virtual void OnCellGetForceBingo(LC_Cell* lC_Cell, Cell* cellData);
    // 9. A cell of this card was daubed (its lighten tween ended).
    virtual void OnCellNumberClickRight(LC_Cell* lC_Cell, Cell* cellMatch);
    // 10. Every cell view refreshes its bingo look.
    virtual void FreshBingoStatus();
    // 11. Shows or hides the lock overlay.
    virtual void SetLockBingoLimit(bool bLock);
    // 12. Flies the card's items and lit cells in from startPos (start of a round).
    virtual void StartFly(engine::Vector2 startPos, Callback cb);
    // 13. Flies one placed item from startPos onto its cell.
    virtual void FlyObjectItemAnim(engine::Vector2 startPos, int cellRow, int cellCol, Callback cb);
    // 14. Force-daubs the cell when its item is a lighting power-up.
    virtual void CheckObjectTypeFunction(LC_Cell* aimCell);
    // 15. Nothing (no caller in a round).
    virtual std::vector<Cell*> GetCanBingoList();

    // Shows the BINGO overlay on this card; bingoType is the card's bingo count.
    void PlayBingoAnim(int bingoType, BingoAnim::BingoAnimPlayMode playMode);

    engine::RectTransform* cardBottom() const { return _cardBottom; }
    // The bound cell views (array index = position index).
    size_t CellCount() const { return lC_CellsNumber.size(); }
    bool IsBound() const { return !lC_CellsNumber.empty(); }
    bool LockAddProgess() const { return lockAddProgess; }

protected:
    void Start() final { FirstFrameStep(); }

    // 16. Runs when the card view first becomes active: starts LoopDoLifeCheck by name.
    virtual void FirstFrameStep();
    // 17. Stops LoopDoLifeCheck.
    virtual void StopReCheck();
    // 18. The per-card loop (default: waits for the next fixed step and ends).
    virtual engine::Coroutine LoopDoLifeCheck();
    // 19. After delaySeconds, force-daubs the cell view at `index` when it exists.
    virtual engine::Coroutine DoClickCell(int index, float delaySeconds);
    // 20. The item fly tween.
    virtual void FlyAnim_Object(engine::Image* img, engine::Vector2 startPos, Callback cb);
    // 21. The lit-cell fly tween.
    virtual void FlyAnim_Skin(LC_Cell* aimCell, engine::Vector2 startPos, Callback cb, Callback overFly);

    // The cell view at an array index, or nullptr.
    LC_Cell* CellAt(int index) const;

    std::vector<engine::Ref<LC_Cell>> lC_CellsNumber;
    bool lockAddProgess = false;

private:
    void MakeBingoTemplate();
    void OnBingoOverlayEnded(engine::Ref<engine::GameObject> copy, BingoAnim::BingoAnimPlayMode playMode);

    engine::Ref<engine::GameObject> bingoAinTf;
};

}  // namespace core
