#pragma once
// Widget binder of the play screen's top bar (the child "GameTopBar" of the play screen). A plain
// scene component, not a panel: FindObjs binds the bar's widgets, InitUIEvent wires its buttons
// and its power-up slider to the empty virtual handlers below. GameTopBarPos_IC holds the anchor
// nodes of one layout (big or small cards) under "PosPool".
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

class GameTopBarCtrl_Base : public engine::Component {
public:
    class GameTopBarPos_IC {
    public:
        GameTopBarPos_IC() = default;
        explicit GameTopBarPos_IC(engine::GameObject* node);
        engine::GameObject* self = nullptr;
        engine::GameObject* setBtnPos = nullptr;
        engine::GameObject* numberLeftPos = nullptr;
        engine::GameObject* hatchBallPos = nullptr;
        engine::GameObject* powerupsPos = nullptr;
        engine::GameObject* diamodPointsPos = nullptr;
    };

    engine::Button* _optionBtn = nullptr;
    engine::GameObject* _numberLeft = nullptr;
    engine::Text* _numberLeftAmount = nullptr;
    engine::GameObject* _hatchBall = nullptr;
    engine::Image* _hatchBallBg = nullptr;
    engine::GameObject* _hatchAddto = nullptr;
    engine::GameObject* _powerupsTimebar = nullptr;
    engine::GameObject* _uiParticlePowerup = nullptr;
    engine::Slider* _powerupSlider = nullptr;
    engine::GameObject* _handleSlider = nullptr;
    engine::Image* _powerIcon = nullptr;
    engine::Text* _power_upsCoolDown = nullptr;
    engine::GameObject* _noPower_ups = nullptr;
    engine::Button* _addPowerUps = nullptr;
    engine::Button* _timeLeft = nullptr;
    engine::Text* _timeLeftText = nullptr;
    engine::GameObject* _diamodPointsInfo = nullptr;
    engine::GameObject* _light = nullptr;
    engine::Text* _diamodGetAmount = nullptr;
    engine::Text* _diamodGetPoints = nullptr;
    engine::GameObject* _diamodIcon = nullptr;
    engine::GameObject* _diamodIcon_Prefabs = nullptr;
    engine::GameObject* _subStatusBoard = nullptr;
    engine::Button* _timeLeftJustEndBtn = nullptr;
    engine::GameObject* _posPool = nullptr;
    engine::GameObject* _bigCardMode = nullptr;
    engine::GameObject* _smallCardMode = nullptr;
    engine::GameObject* _gameTopBarPos = nullptr;

    static const framework::CtrlBinder<GameTopBarCtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnOptionBtnClick() {}
    virtual void OnPowerupSliderValueChanged(float value) { (void)value; }
    virtual void OnAddPowerUpsClick() {}
    virtual void OnTimeLeftClick() {}
    virtual void OnTimeLeftJustEndBtnClick() {}
};

}  // namespace screens
