#pragma once
// Makes components from their class names, as layouts name them ("Image", "LC_CardBase").
// Each library registers its own component types once at start-up (RegisterXxxComponents).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(std::string className, Factory factory);
    template <typename T>
    static void Register(std::string className) {
        Register(std::move(className), [] { return std::unique_ptr<Component>(new T()); });
    }
    static bool Has(std::string_view className);
    // A new component of that class, with its TypeName set, or null when unknown (or when its
    // factory throws, which is logged).
    static std::unique_ptr<Component> Create(std::string_view className);
    static std::vector<std::string> Names();
};

}  // namespace engine
