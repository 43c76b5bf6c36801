#include "engine/CrashPoint.h"

#include <csignal>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Seams.h"

namespace engine {
namespace {
// Held per engine: a new engine starts with no point armed.
struct Armed {
    std::string name;
};
std::string& ArmedName() { return Engine::Local<Armed>().name; }
}  // namespace

void CrashPoint::Arm(std::string name) { ArmedName() = std::move(name); }

const std::string& CrashPoint::Armed() { return ArmedName(); }

void CrashPoint::Reach(std::string_view name) {
    if (const auto& observer = Seams::Current().crashPointReached) observer(name);
    if (ArmedName().empty() || name != ArmedName()) return;
    Log::Warning("Crash point " + ArmedName() + " reached: the process ends here");
    std::raise(SIGKILL);
    std::_Exit(137);  // not reached: SIGKILL cannot be caught
}

}  // namespace engine
