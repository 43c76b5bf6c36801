#pragma once
// What a mode's registration function calls: its rules class under "GameCore" + the mode's
// name, its card and view components under their class names, and its view binder, checked by
// the layout test against the view's node inside the mode's card page.
#include <memory>
#include <string>

#include "core/rules/GameCoreFactory.h"
#include "data/GameMode.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "framework/panels/BinderRegistry.h"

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

// `viewPath`: the view's node below the card page's root ("Card/SwampMazeModeUI").
template <typename Binder>
void RegisterViewBinder(const Binder& binder, std::string viewPath) {
    framework::BinderRegistry::Register({binder.Name(), binder.LayoutPath(),
                                         [&binder, viewPath](const engine::GameObject& root) {
                                             const engine::GameObject* view = root.Find(viewPath);
                                             if (!view)
                                                 return std::vector<std::string>{binder.Name() + ": no view node \"" +
                                                                                 viewPath + "\" in " + binder.LayoutPath()};
                                             return binder.Check(*view);
                                         }});
}

}  // namespace modes
