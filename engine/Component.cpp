/*
 * Tracks whether a component is enabled and whether its Update sleeps, delivers messages by name,
 * and forwards coroutine calls to the engine with the component as owner. Changes to the enabled
 * or sleep state go through RunStateChanged, so that the engine can refresh its run lists.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/FrameDemand.h"
#include "engine/GameObject.h"
#include "engine/TreeChanges.h"

namespace engine {

Component::~Component() = default;

// Needs an owner, so it must not be called from a constructor.
RectTransform& Component::transform() const { return owner_->Rect(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy() && !IsDestroyed();
}

void Component::RunStateChanged() {
    if (Engine* engine = Engine::TryCurrent()) engine->RefreshRunLists(*this);
}

// Sets the same bit as the empty base Update, so NeedsEveryFrame treats a sleeping Update like an
// absent one.
void Component::SleepUpdate() {
    if (lacksSteps_ & kRunUpdate) return;
    lacksSteps_ |= kRunUpdate;
    RunStateChanged();
}

void Component::WakeUpdate() {
    if (!(lacksSteps_ & kRunUpdate)) return;
    lacksSteps_ &= static_cast<uint8_t>(~kRunUpdate);
    RunStateChanged();
}

void Component::EnabledChanged() {
    if (!uiRoles_ || !owner_) return;
    owner_->RefreshUiRoles();
    TreeChanges::NoteStructureChanged();
}

// The flag and the run lists change before the callbacks run, so OnEnable and OnDisable already
// see the new state. Before Awake, or in an inactive hierarchy, no callback is made here.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    FrameDemand::MarkDirty();
    RunStateChanged();
    EnabledChanged();
    if (!owner_ || !owner_->ActiveInHierarchy() || IsDestroyed()) return;
    if (enabled && awoken_ && !enabledCalled_) {
        // Set before the call, so that an OnEnable which disables the component again still gets
        // its matching OnDisable.
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

CoroutineHandle Component::StartCoroutine(Coroutine coroutine) {
    return Engine::Current().StartCoroutine(this, {}, std::move(coroutine));
}

CoroutineHandle Component::StartCoroutine(std::string name, Coroutine coroutine) {
    return Engine::Current().StartCoroutine(this, std::move(name), std::move(coroutine));
}

// A capturing lambda's coroutine reads its captures from the lambda object, so the engine is given
// the factory itself and not a coroutine already made from it.
CoroutineHandle Component::StartCoroutine(std::function<Coroutine()> factory) {
    return Engine::Current().StartCoroutine(this, {}, Coroutine{}, std::move(factory));
}

CoroutineHandle Component::StartCoroutine(std::string name, std::function<Coroutine()> factory) {
    return Engine::Current().StartCoroutine(this, std::move(name), Coroutine{}, std::move(factory));
}

void Component::StopCoroutine(CoroutineHandle handle) {
    if (Engine* e = Engine::TryCurrent()) e->StopCoroutine(handle);
}

void Component::StopCoroutine(std::string_view name) {
    if (Engine* e = Engine::TryCurrent()) e->StopCoroutines(this, name, true);
}

void Component::StopAllCoroutines() {
    if (Engine* e = Engine::TryCurrent()) e->StopCoroutines(this);
}

bool Component::IsCoroutineRunning(CoroutineHandle handle) const {
    Engine* e = Engine::TryCurrent();
    return e && e->IsCoroutineRunning(handle);
}

void Component::AddMessageHandler(std::string method, MessageHandler handler) {
    messageHandlers_.emplace_back(std::move(method), std::move(handler));
}

bool Component::HandlesMessage(std::string_view method) const {
    for (const auto& [name, handler] : messageHandlers_)
        if (name == method) return true;
    return false;
}

// Sets received on a match and never clears it, so a caller can use one flag across several
// components. Handlers added during delivery are not in the copy and miss this message.
void Component::DeliverMessage(std::string_view method, const std::string& argument, bool& received) {
    const auto handlers = messageHandlers_;  // a handler may add handlers
    for (const auto& [name, handler] : handlers) {
        if (name != method) continue;
        received = true;
        handler(argument);
    }
}

}  // namespace engine
