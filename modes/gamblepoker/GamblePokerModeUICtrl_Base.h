#pragma once
// Widget binder of the Gamble Poker view (the card's child "GamblePokerModeUI"); paths are
// relative to the view's node. Binds nothing to events.
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class GamblePokerModeUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<GamblePokerModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::RectTransform* _gridPoker = nullptr;   // parent of the five target card images
    engine::Text* _pointValue = nullptr;           // "=" + the target sum
    engine::RectTransform* _pokerButom = nullptr;  // parent of the five slot images
    engine::Image* _pokerIcon = nullptr;           // the card template, hidden
    engine::Text* _pointGetValueEq = nullptr;
    engine::Text* _pointGetValue = nullptr;        // the slots' sum
};

}  // namespace modes
