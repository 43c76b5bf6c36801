#pragma once
// The catch-and-log boundary around calls into components: a callback that throws is logged
// with what was being called and the object's path, and the caller goes on.
#include <exception>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

template <typename F>
void Guarded(const char* what, Component& c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " failed on " + c.gameObject()->Path() + ": " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " failed on " + c.gameObject()->Path() + " with an unknown error");
    }
}

}  // namespace engine
