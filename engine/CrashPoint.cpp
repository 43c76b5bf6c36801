/*
 * Keeps the armed name and the test observer in function-local statics, and kills the process when
 * the armed point is reached.
 */
#include "engine/CrashPoint.h"

#include <csignal>
#include <cstdlib>

#include "engine/Log.h"

namespace engine {
namespace {
std::string& ArmedName() {
    static std::string name;
    return name;
}
CrashPoint::Observer& CurrentObserver() {
    static CrashPoint::Observer observer;
    return observer;
}
}  // namespace

void CrashPoint::Arm(std::string name) { ArmedName() = std::move(name); }

const std::string& CrashPoint::Armed() { return ArmedName(); }

void CrashPoint::Reach(std::string_view name) {
    // The observer goes first, so it hears of a point even when that point then ends the process.
    if (const Observer& observer = CurrentObserver()) observer(name);
    if (ArmedName().empty() || name != ArmedName()) return;
    Log::Warning("Crash point " + ArmedName() + " reached: the process ends here");
    std::raise(SIGKILL);
    std::_Exit(137);  // not reached: SIGKILL cannot be caught
}

void CrashPoint::SetObserverForTest(Observer observer) { CurrentObserver() = std::move(observer); }

}  // namespace engine
