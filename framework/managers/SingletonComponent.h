#pragma once
// A component that publishes itself as the single instance of T when it is created; Instance()
// returns that component (or null) and creates nothing.
#include "engine/Component.h"
#include "engine/Object.h"

namespace framework {

template <typename T>
class SingletonComponent : public engine::Component {
public:
    static T* Instance() { return m_instance.Get(); }

protected:
    void Awake() override {
        m_instance = static_cast<T*>(this);
        OnCreated();
    }
    // Runs when the component is created, after it became the instance.
    virtual void OnCreated() {}

private:
    static inline engine::Ref<T> m_instance;
};

}  // namespace framework
