/*
 * Forwards sounds and delayed actions to their managers. When the manager is absent the request is
 * dropped, so a delayed action is not run at once instead.
 */
#include "modes/frame/ModeHelpers.h"

#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"

namespace modes {

void PlaySound(const std::string& name) {
    if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(name);
}

void Later(const engine::Object* owner, std::function<void()> action, float seconds) {
    if (auto* scheduler = framework::SchudleManger::Instance()) scheduler->Schudle(owner, std::move(action), seconds);
}

}  // namespace modes
