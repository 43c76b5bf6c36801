#pragma once
// Base of the game's long-lived managers: components that live on the persistent manager object
// "[GameManager]". Instance() returns the live manager, adopting one already present in a loaded
// scene or attaching a new one to the manager object (created and kept across scene loads by
// whichever manager is reached first). Instance() never calls Init(); the start-up sequence does.
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace framework {

// The persistent object every SingleObject manager lives on.
inline constexpr const char* kGameManagerObjectName = "[GameManager]";

// Finds the manager object, creating it (kept across scene loads) when there is none.
engine::GameObject* GameManagerObject();

template <typename T>
class SingleObject : public engine::Component {
public:
    static T* Instance() {
        if (T* live = m_Instance.Get()) return live;
        m_Instance = engine::Engine::Current().FindObjectOfType<T>();
        if (!m_Instance) m_Instance = GameManagerObject()->AddComponent<T>();
        return m_Instance.Get();
    }
    // The live manager, or null; creates nothing.
    static T* Existing() {
        if (T* live = m_Instance.Get()) return live;
        return engine::Engine::Current().FindObjectOfType<T>();
    }

    virtual void Init() {}

protected:
    static inline engine::Ref<T> m_Instance;
};

}  // namespace framework
