/*
 * Keeps one process-wide map from class name to factory: Register fills it, a second registration
 * under the same name replacing the first, and Create runs the matching factory and stamps the
 * name on the result.
 */
#include "engine/ComponentRegistry.h"

#include <algorithm>
#include <map>

#include "engine/Component.h"
#include "engine/Guard.h"

namespace engine {
namespace {
// The map is built on first use, and its transparent comparator lets a string_view be looked up
// without making a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void ComponentRegistry::Register(std::string className, Factory factory) {
    Factories()[std::move(className)] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view className) { return Factories().find(className) != Factories().end(); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view className) {
    auto it = Factories().find(className);
    if (it == Factories().end()) return nullptr;
    std::unique_ptr<Component> component;
    if (!GuardWith([&] { component = it->second(); }, [&] { return "Creating a " + it->first + " failed"; })) return nullptr;
    if (component) component->typeName_ = it->first;
    return component;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, f] : Factories()) names.push_back(name);
    return names;
}

}  // namespace engine
