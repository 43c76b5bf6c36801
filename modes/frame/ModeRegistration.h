#pragma once
// What a mode's registration function calls: its rules class under "GameCore" + the mode's
// name and its card and view components under their class names. (Its view binder goes to the
// BinderRegistry; the generated binder knows where its node sits in the mode's card page.)
#include <memory>
#include <string>

#include "core/rules/GameCoreFactory.h"
#include "data/GameMode.h"
#include "engine/ComponentRegistry.h"

namespace modes {

template <typename Rules>
void RegisterRules(data::GameMode mode) {
    core::GameCoreFactory::Register(core::GameCoreFactory::ClassNameOf(mode),
                                    [] { return std::make_shared<Rules>(); });
}

template <typename Component>
void RegisterComponent(const std::string& className) {
    engine::ComponentRegistry::Register<Component>(className);
}

}  // namespace modes
