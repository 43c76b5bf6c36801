/*
 * Holds the pointers to the bet screen's widgets and the two steps that fill and wire them. The
 * pointers start null; FindObjs resolves them through one shared binder table, then InitUIEvent
 * connects the buttons, and a tap ends in one of the virtual handlers. Code that reads a widget
 * before FindObjs has run gets null.
 */
#pragma once
// Widget binder of the bet screen "Prefabs/UIPanel/BetPanel". The four buttons are wired to
// empty virtual handlers that the screen overrides.
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

class BetPanelCtrl_Base : public framework::BasePanel {
public:
    // The two binders of the card-count picker are built with this same path, so a change here
    // applies to them as well.
    static inline const std::string kLayout = "Prefabs/UIPanel/BetPanel";

    // The star holders of one goose-food row of the preview.
    struct PointItem_IC {
        engine::GameObject* self = nullptr;
        engine::GameObject* stars = nullptr;
        engine::GameObject* stars_1 = nullptr;
        engine::GameObject* stars_2 = nullptr;
        engine::GameObject* stars_3 = nullptr;
        engine::GameObject* stars_4 = nullptr;

        static const framework::CtrlBinder<PointItem_IC>& Binder();
        void Bind(engine::GameObject* row);
    };

    engine::Text* _head_Text = nullptr;
    engine::Text* _tail_Text = nullptr;
    engine::Button* _reduceBtn = nullptr;
    engine::Button* _addBtn = nullptr;
    engine::Text* _betDownInfo = nullptr;
    engine::Text* _perBetAmount = nullptr;
    engine::GameObject* _diamIcon = nullptr;
    engine::Text* _puzzleAmount = nullptr;
    engine::GameObject* _puzzleIcon = nullptr;
    engine::GameObject* _betSelectCards = nullptr;
    engine::Button* _playDes = nullptr;
    engine::GameObject* _points = nullptr;
    engine::GameObject* _pointItem_Grass = nullptr;
    engine::GameObject* _pointItem_Sun = nullptr;
    engine::GameObject* _disableBonus = nullptr;
    engine::GameObject* _sunFoodIcon = nullptr;
    engine::GameObject* _grassFoodIcon = nullptr;
    engine::GameObject* _singleEgg = nullptr;
    engine::Button* _playBtn = nullptr;
    engine::GameObject* _topBarAddto = nullptr;

    static const framework::CtrlBinder<BetPanelCtrl_Base>& Binder();
    // Dereferences gameObject() unchecked, so the panel must already be attached to its node.
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    // The empty bodies let a screen override just the handlers it needs; a tap on another button
    // then does nothing.
    virtual void OnReduceBtnClick() {}
    virtual void OnAddBtnClick() {}
    virtual void OnPlayDesClick() {}
    virtual void OnPlayBtnClick() {}
};

}  // namespace screens
