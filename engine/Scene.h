#pragma once
// A loaded scene: the root objects it owns. The engine keeps the active scene and one
// persistent scene for objects kept across scene loads.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    size_t RootCount() const { return roots_.size(); }
    GameObject* Root(size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }
    std::vector<GameObject*> Roots() const;

private:
    friend class GameObject;
    friend class Engine;
    friend class LayoutBuilder;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
