#pragma once
// One instance of a system (tween manager, animation players, audio) per running engine. The
// instance is made on first use and is owned by a frame stage of the current engine, so it runs
// at that stage every frame and is destroyed with the engine (after every object is gone). A
// later engine gets a fresh instance. T provides `static constexpr FrameStage kStage` and
// `void RunStage()`.
#include <memory>

#include "engine/Engine.h"

namespace engine {

template <typename T>
class PerEngine {
public:
    // The running engine's instance (made now if needed), or null when no engine runs.
    static T* Get() {
        if (auto existing = Instance().lock()) return existing.get();
        Engine* engine = Engine::TryCurrent();
        if (!engine) return nullptr;
        auto made = std::make_shared<T>();
        Instance() = made;
        engine->AddStage(T::kStage, [made] { made->RunStage(); });
        return made.get();
    }
    // The instance if one exists, without making it.
    static T* Peek() { return Instance().lock().get(); }

private:
    static std::weak_ptr<T>& Instance() {
        static std::weak_ptr<T> instance;
        return instance;
    }
};

}  // namespace engine
