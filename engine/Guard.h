#pragma once
// The one boundary for every call from an engine loop into game code (lifecycle calls, frame
// stages, messages, UI event handlers, tween callbacks, animation players, component
// factories, coroutines). Whatever the call throws, a std::exception or anything else, is
// caught and logged as one error line, "<what> failed on <object path>: <reason>", and the
// caller goes on; the guard itself never throws. What the caller does with a failed call is its
// policy (a failing tween is killed, a failing coroutine ends).
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class Object;

// The reason of a caught failure: what() of a std::exception, else "an unknown error".
std::string FailureReason(const std::exception_ptr& failure);
// The path of a game object, or of a component's object; empty for null. The object may be
// being destroyed (its memory lasts to the end of the frame).
std::string PathOf(const Object* object);
// Logs "<head>: <reason>" as an error; never throws.
void LogFailure(const std::string& head, const std::exception_ptr& failure) noexcept;

// Runs `call`; on a throw logs the line whose head `describe()` gives (built only then).
// Returns false when the call threw.
template <typename Call, typename Describe>
bool GuardWith(Call&& call, Describe&& describe) noexcept {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        try {
            LogFailure(describe(), failure);
        } catch (...) {
            LogFailure("A guarded call", failure);
        }
        return false;
    }
}

// Runs `call`; on a throw logs "<what> failed on <path of where>: <reason>" ("<what> failed:
// <reason>" without an object). Returns false when the call threw.
template <typename Call>
bool Guard(const char* what, const Object* where, Call&& call) noexcept {
    return GuardWith(std::forward<Call>(call), [&] {
        const std::string path = PathOf(where);
        return path.empty() ? std::string(what) + " failed" : std::string(what) + " failed on " + path;
    });
}

// Adds one to a depth counter for the life of the scope, so that the count is right again
// however the scope is left.
class DepthScope {
public:
    explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    int& depth_;
};

}  // namespace engine
