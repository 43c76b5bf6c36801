#pragma once
// What the round core asks of subsystems built above it, as replaceable providers: the goose
// side game says which food kind the next round's cards carry and whether a daub finds an egg,
// the tutorial says whether its in-round step is due and which step it has reached, and the play
// screen says whether it is open and takes the goose items daubed on its cards. Those subsystems
// install their providers in their registration functions; the providers are held per engine,
// and until one is set the defaults answer "no food", "no egg", "no tutorial step", step 0 and
// "no play screen".
#include <functional>
#include <string>

#include "data/GameMode.h"
#include "data/ObjectType.h"

namespace engine {
class Component;
}

namespace core {

class CoreServices {
public:
    using FodderTypeProvider = std::function<data::ObjectType()>;
    using GuideStepProvider = std::function<bool()>;

    using GuideIndexProvider = std::function<int()>;
    using GooseMayProvider = std::function<data::ObjectType()>;
    // The live play screen (its component), or nullptr when none is open.
    using PlayScreenProvider = std::function<const engine::Component*()>;
    // Hands a goose item (an egg or a food kind) daubed on `cellView` to the play screen.
    using GooseItemSink = std::function<void(engine::Component* cellView, data::ObjectType kind)>;

    static void SetFodderTypeProvider(FodderTypeProvider provider);
    static void SetGuideInGameProvider(GuideStepProvider provider);
    static void SetGuideIndexProvider(GuideIndexProvider provider);
    static void SetGooseMayProvider(GooseMayProvider provider);
    static void SetPlayScreenProvider(PlayScreenProvider provider);
    static void SetGooseItemSink(GooseItemSink sink);

    // The food kind for the next round's cards (None when no goose game is running).
    static data::ObjectType GetFodderType();
    // True while the tutorial's in-round step is due.
    static bool CanGuideInGamePanle();
    // The tutorial step reached (0 before the tutorial starts).
    static int GuideIndex();
    // What the goose counter gives for one more correct daub (Egg when an egg is found); each
    // call counts one daub.
    static data::ObjectType GooseGetMay();
    // The live play screen, or nullptr.
    static const engine::Component* PlayScreen();
    // Passes a daubed goose item to the play screen; nothing without one.
    static void GetItemForGoose(engine::Component* cellView, data::ObjectType kind);
};

}  // namespace core
