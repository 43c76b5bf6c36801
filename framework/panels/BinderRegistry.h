#pragma once
// Every widget binder of the game with the layout it binds, for the test that checks each
// binder's paths and widget types against the shipped layouts. Subsystems add their binders in
// their component registration function.
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace framework {

class BinderRegistry {
public:
    struct Entry {
        std::string name;
        std::string layoutPath;
        std::function<std::vector<std::string>(const engine::GameObject& root)> check;
    };

    // Adds a binder once (by name).
    template <typename Binder>
    static void Add(const Binder& binder) {
        Register({binder.Name(), binder.LayoutPath(), [&binder](const engine::GameObject& root) { return binder.Check(root); }});
    }
    static void Register(Entry entry);
    static const std::vector<Entry>& Entries();
};

}  // namespace framework
