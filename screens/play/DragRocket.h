#pragma once
// An object that follows the pointer while it is dragged.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/input/EventHandlers.h"

namespace screens {

class DragRocket : public engine::Component, public engine::IDragHandler {
public:
    engine::Ref<engine::RectTransform> selfTF;
    void OnDrag(engine::PointerEventData& data) override;

protected:
    void Start() override;
};

}  // namespace screens
