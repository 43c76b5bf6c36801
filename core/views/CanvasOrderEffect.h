#pragma once
// Lifts an object above its siblings: gives it a canvas of its own that overrides the sorting
// order. The flying item icons of the card view and the special modes' moving pieces use it;
// UnInstall takes the canvas (also one that was on the object before) and the effect away.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"

namespace core {

class CanvasOrderEffect : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;

    // The effect already on fromObj, unchanged, or a new one after Init.
    static CanvasOrderEffect* AddCanvasOrder(engine::GameObject* fromObj);
    // canvas = the object's canvas or a new one; its sorting override is switched on.
    void Init();
    // Init first when there is no canvas; then the sorting order.
    void SetLayerId(int id);
    // Destroys the canvas and then this component.
    void UnInstall();
};

}  // namespace core
