#include "screens/RegisterScreens.h"

#include "engine/ComponentRegistry.h"
#include "screens/effects/BrightnessEffect.h"
#include "screens/effects/BurnEffect.h"
#include "screens/effects/FadeChangeAnim.h"
#include "screens/effects/FadeTransitionPanel.h"
#include "screens/effects/FireParticleEx.h"

namespace screens {

void RegisterScreens() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<BurnEffect>("BurnEffect");
    ComponentRegistry::Register<BrightnessEffect>("BrightnessEffect");
    ComponentRegistry::Register<FireParticleEx>("FireParticleEx");
    ComponentRegistry::Register<FadeChangeAnim>("FadeChangeAnim");
    ComponentRegistry::Register<FadeTransitionPanel>("FadeTransitionPanel");
}

}  // namespace screens
