#pragma once
// Widget binder of a card view: the fixed children of the card layout (the template card of a
// card page). Binds nothing to events.
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace core {

class BingoCardCtrl_Base : public framework::BasePanel {
public:
    // Paths are relative to the card's own node (the page's first child in the page layout).
    static const framework::CtrlBinder<BingoCardCtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::RectTransform* _addCellBoardTo = nullptr;
    engine::Image* _cellBoardBG = nullptr;
    engine::RectTransform* _cellBoardPostion = nullptr;
    engine::RectTransform* _addBingoAnimTo = nullptr;  // the BINGO holder; carries an image
    engine::RectTransform* _cardBottom = nullptr;
    engine::RectTransform* _lockBingoLimit = nullptr;  // the lock overlay
};

}  // namespace core
