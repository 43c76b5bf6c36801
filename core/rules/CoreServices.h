#pragma once
// What the round core asks of subsystems built above it, as replaceable providers: the goose
// side game says which food kind the next round's cards carry, and the tutorial says whether
// its in-round step is due. Those subsystems install their providers in their registration
// functions; the providers are held per engine, and until one is set the defaults answer "no
// food" and "no tutorial step".
#include <functional>

#include "data/GameMode.h"
#include "data/ObjectType.h"

namespace core {

class CoreServices {
public:
    using FodderTypeProvider = std::function<data::ObjectType()>;
    using GuideStepProvider = std::function<bool()>;

    static void SetFodderTypeProvider(FodderTypeProvider provider);
    static void SetGuideInGameProvider(GuideStepProvider provider);

    // The food kind for the next round's cards (None when no goose game is running).
    static data::ObjectType GetFodderType();
    // True while the tutorial's in-round step is due.
    static bool CanGuideInGamePanle();
};

}  // namespace core
