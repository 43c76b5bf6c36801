#pragma once
// Widget binder of the Hollywood view (the card's child "HollywoodModeUI"); paths are relative
// to the view's node. The six lamps are toggles whose handlers are empty and never wired (the
// card switches the lamps itself), so a lamp reacts to nothing.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class HollywoodModeUICtrl_Base : public engine::Component {
public:
    // The model and the six places its garments are worn at (hidden until worn).
    struct PlayerItem_IC {
        engine::GameObject* self = nullptr;
        engine::Image* model = nullptr;
        engine::Image* modelHair = nullptr;
        engine::Image* modelGlasses = nullptr;
        engine::Image* modelShorts = nullptr;
        engine::Image* modelJacket = nullptr;
        engine::Image* modelPurse = nullptr;
        engine::Image* modelShoes = nullptr;

        static const framework::CtrlBinder<PlayerItem_IC>& Binder();
        void Bind(engine::GameObject* node);
    };

    static const framework::CtrlBinder<HollywoodModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnHairToggleValueChanged(bool) {}
    virtual void OnGlassesToggleValueChanged(bool) {}
    virtual void OnJacketToggleValueChanged(bool) {}
    virtual void OnShortsToggleValueChanged(bool) {}
    virtual void OnShoesToggleValueChanged(bool) {}
    virtual void OnPurseToggleValueChanged(bool) {}

    engine::GameObject* _playerItem = nullptr;
    engine::Toggle* _hairToggle = nullptr;
    engine::Toggle* _glassesToggle = nullptr;
    engine::Toggle* _jacketToggle = nullptr;
    engine::Toggle* _shortsToggle = nullptr;
    engine::Toggle* _shoesToggle = nullptr;
    engine::Toggle* _purseToggle = nullptr;
    engine::Image* _barFill = nullptr;     // progress bar, drawn by its fill amount
    engine::Text* _text = nullptr;         // "n/6"
    engine::Image* _dressItemImage = nullptr;  // template of the flying garment, hidden
};

}  // namespace modes
