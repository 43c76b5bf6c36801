#pragma once
// Delivery of notices to the components of an object. Only active, enabled components receive
// anything; a handler that throws is logged and the others still run.
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Guard.h"

namespace engine {

class ExecuteEvents {
public:
    // True when `go` has an active, enabled component implementing T.
    template <typename T>
    static bool CanHandle(const GameObject* go) {
        if (!go || go->IsDestroyed() || !go->ActiveInHierarchy()) return false;
        for (const auto& c : go->Components())
            if (!c->IsDestroyed() && c->Enabled() && dynamic_cast<T*>(c.get())) return true;
        return false;
    }

    // The first object from `go` up to the root that handles T, or null.
    template <typename T>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* o = go; o; o = o->Parent())
            if (CanHandle<T>(o)) return o;
        return nullptr;
    }

    // Calls `call(handler)` on every handling component of `go`; returns whether any ran.
    template <typename T, typename F>
    static bool Execute(GameObject* go, F&& call) {
        if (!CanHandle<T>(go)) return false;
        std::vector<std::pair<const Component*, T*>> handlers;
        for (const auto& c : go->Components())
            if (!c->IsDestroyed() && c->Enabled())
                if (auto* t = dynamic_cast<T*>(c.get())) handlers.emplace_back(c.get(), t);
        const Ref<GameObject> alive(go);
        // A handler may destroy its object or another handler; memory lives to the frame's end.
        for (const auto& [component, h] : handlers) {
            if (!alive) break;
            if (component->IsDestroyed() || !component->Enabled()) continue;
            GuardWith([&] { call(*h); }, [&] { return "UI event handler on " + go->Path() + " failed"; });
        }
        return true;
    }

    // Executes on the first handling object up the hierarchy; returns that object or null.
    template <typename T, typename F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
        GameObject* target = GetEventHandler<T>(go);
        if (target) Execute<T>(target, call);
        return target;
    }
};

}  // namespace engine
