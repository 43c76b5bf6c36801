/*
 * Gives an object its own sorting canvas and takes it away again. AddCanvasOrder is the usual
 * entry and prepares the canvas at once, after which SetLayerId chooses the order.
 */
#include "core/views/CanvasOrderEffect.h"

namespace core {

CanvasOrderEffect* CanvasOrderEffect::AddCanvasOrder(engine::GameObject* fromObj) {
    if (!fromObj) return nullptr;
    if (auto* existing = fromObj->GetComponent<CanvasOrderEffect>()) return existing;
    auto* effect = fromObj->AddComponent<CanvasOrderEffect>();
    effect->Init();
    return effect;
}

void CanvasOrderEffect::Init() {
    engine::Canvas* own = gameObject()->GetComponent<engine::Canvas>();
    if (!own) own = gameObject()->AddComponent<engine::Canvas>();
    own->SetOverrideSorting(true);
    canvas = own;
}

void CanvasOrderEffect::SetLayerId(int id) {
    // Covers an effect that was added directly as a component, without AddCanvasOrder.
    if (!canvas) Init();
    if (engine::Canvas* c = canvas.Get()) c->SetSortingOrder(id);
}

void CanvasOrderEffect::UnInstall() {
    // The canvas goes first because the reference to it lives in this component.
    if (engine::Canvas* c = canvas.Get()) engine::Object::DestroyImmediate(c);
    canvas.Reset();
    engine::Object::Destroy(this);
}

}  // namespace core
