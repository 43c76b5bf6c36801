/*
 * Fetches the hooks from the engine's per-type store on each call.
 */
#include "screens/summary/SummaryHooks.h"

#include "engine/Engine.h"

namespace screens {

SummaryHooks& SummaryHooks::Get() { return engine::Engine::Local<SummaryHooks>(); }

}  // namespace screens
