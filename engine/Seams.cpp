/*
 * Looks up the current set of seams afresh on every call.
 */
#include "engine/Seams.h"

#include "engine/Engine.h"

namespace engine {

Seams& Seams::Current() { return Engine::Local<Seams>(); }

}  // namespace engine
