/*
 * Turns a caught exception and an engine object into the text of an error line for the guard
 * templates, and writes that line while swallowing failures of the logging itself.
 */
#include "engine/Guard.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

std::string FailureReason(const std::exception_ptr& failure) {
    if (!failure) return "an unknown error";
    try {
        // An exception_ptr gives no direct access to what it holds, so it is thrown again and
        // sorted by the handlers below.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

std::string PathOf(const Object* object) {
    if (!object) return {};
    if (const auto* go = dynamic_cast<const GameObject*>(object)) return go->Path();
    if (const auto* component = dynamic_cast<const Component*>(object))
        if (const GameObject* owner = component->gameObject()) return owner->Path();
    return {};
}

void LogFailure(const std::string& head, const std::exception_ptr& failure) noexcept {
    try {
        Log::Error(head + ": " + FailureReason(failure));
    } catch (...) {
        // Nothing is left to report with (the log sink itself failed).
    }
}

}  // namespace engine
