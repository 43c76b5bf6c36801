/*
 * Fetches the hook set from the running engine's local storage.
 */
#include "screens/play/PlayScreenHooks.h"

#include "engine/Engine.h"

namespace screens {

PlayScreenHooks& PlayScreenHooks::Get() { return engine::Engine::Local<PlayScreenHooks>(); }

}  // namespace screens
