#pragma once
// Registers a binder whose paths start at a node below its layout's root (a holder built from a
// row, a widget embedded in a screen), for the test that checks every binder against its layout.
#include <string>
#include <vector>

#include "framework/panels/BinderRegistry.h"

namespace lobby {

template <typename Binder>
void RegisterBinderUnder(const Binder& binder, const std::string& path) {
    framework::BinderRegistry::Register(
        {binder.Name(), binder.LayoutPath(), [&binder, path](const engine::GameObject& root) -> std::vector<std::string> {
             const engine::GameObject* node = root.Find(path);
             if (!node) return {binder.Name() + ": no node \"" + path + "\" in " + binder.LayoutPath()};
             return binder.Check(*node);
         }});
}

}  // namespace lobby
