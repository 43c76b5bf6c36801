#pragma once
// A behaviour attached to a game object. The object owns its components; the engine calls the
// lifecycle operations below in the documented frame order (docs/engine.md):
//   Awake        once, when the component first belongs to an active hierarchy
//   OnEnable     each time it becomes active and enabled; OnDisable the reverse
//   Start        once, before its first Update
//   Update, LateUpdate, FixedUpdate   per frame / per fixed step while active and enabled
//   OnDestroy    once, when destroyed (after OnDisable)
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit   application events
// Constructors must not touch gameObject(): it is set just after construction.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class RectTransform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    RectTransform& transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Whether this component's per-frame work keeps a window's loop running frames (while it is
    // active and enabled): true when its class has an Update, LateUpdate or FixedUpdate of its
    // own (a sleeping Update aside) and has not said that it asks for the frames it needs
    // (AsksForItsFrames).
    bool NeedsEveryFrame() const { return everyFrame_ && (lacksSteps_ & kRunSteps) != kRunSteps; }

    // Coroutines owned by this component.
    CoroutineHandle StartCoroutine(Coroutine coroutine);
    CoroutineHandle StartCoroutine(std::string name, Coroutine coroutine);
    // Keeps `factory` (a callable returning Coroutine, e.g. a capturing lambda) alive while the
    // coroutine runs.
    CoroutineHandle StartCoroutine(std::function<Coroutine()> factory);
    CoroutineHandle StartCoroutine(std::string name, std::function<Coroutine()> factory);
    void StopCoroutine(CoroutineHandle handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    bool IsCoroutineRunning(CoroutineHandle handle) const;

    // Receives a message sent by name to this component's object (SendMessage).
    using MessageHandler = std::function<void(const std::string& argument)>;
    void AddMessageHandler(std::string method, MessageHandler handler);
    bool HandlesMessage(std::string_view method) const;

    // Applies the properties a layout gives this component (after the whole layout is built,
    // before Awake). Unknown properties are ignored.
    virtual void ApplyProperties(const nlohmann::json& properties) { (void)properties; }

    // The registered class name of this component type, or empty.
    const std::string& TypeName() const { return typeName_; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The empty base versions tell the engine that the type has no such step, and the
    // component leaves that step's list after the first call: an override never calls them.
    virtual void Update() { lacksSteps_ |= kRunUpdate; }
    virtual void LateUpdate() { lacksSteps_ |= kRunLateUpdate; }
    virtual void FixedUpdate() { lacksSteps_ |= kRunFixedUpdate; }
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    // A named notice sent to every component of an object (no receiver required).
    virtual void OnNotice(std::string_view notice) { (void)notice; }

    // For an Update with nothing to do for now: the component leaves the Update list until
    // WakeUpdate() (an override that calls a base Update which sleeps sleeps with it).
    void SleepUpdate();
    void WakeUpdate();
    // Says (in the constructor) that this class's Update, LateUpdate and FixedUpdate only react
    // to what a frame brings (input, changes made by others) and ask for any other frame they
    // need through FrameDemand, so that they do not keep a window's loop running every frame.
    void AsksForItsFrames() { everyFrame_ = false; }

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentRegistry;
    friend class UiRoles;

    // The frame stages' lists (Engine::RefreshRunLists) a component can be on.
    enum : uint8_t { kRunStart = 1, kRunFixedUpdate = 2, kRunUpdate = 4, kRunLateUpdate = 8 };
    static constexpr uint8_t kRunSteps = kRunFixedUpdate | kRunUpdate | kRunLateUpdate;
    // Not a list: the component is on a step list and needs every frame (Engine counts them).
    static constexpr uint8_t kRunKeepsFrames = 16;

    void DeliverMessage(std::string_view method, const std::string& argument, bool& received);
    // Enabled, active, started or destroyed changed: the engine's stage lists follow.
    void RunStateChanged();
    // Enabled changed: the object's UI roles and the tree's change record follow.
    void EnabledChanged();

    GameObject* owner_ = nullptr;
    std::vector<std::pair<std::string, MessageHandler>> messageHandlers_;
    std::string typeName_;
    uint32_t uiRoles_ = 0;  // what the component is to the UI kit, set when it is added
    const void* uiDrawable_ = nullptr;  // the component as a Drawable, when it is one
    uint64_t runSeq_ = 0;   // place in the engine's creation order; 0: not registered
    uint8_t runLists_ = 0;  // the stage lists it is on (and kRunKeepsFrames)
    uint8_t lacksSteps_ = 0;  // the stages whose base (empty) version it has
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool everyFrame_ = true;  // false: it asks for the frames it needs (AsksForItsFrames)
};

}  // namespace engine
