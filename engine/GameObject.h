#pragma once
// A node of the object tree. It owns its children and its components; a root object is owned
// by its scene. Names are kept exactly (spaces and trailing blanks included). Every object has
// a RectTransform as its first component.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {

class Scene;
struct LayoutNode;

class GameObject final : public Object {
public:
    // A new active object under `parent`, or at the root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy.
    GameObject* Parent() const { return parent_; }
    // Moves this object under `parent` (null: the scene root). With worldPositionStays the
    // world position is kept, otherwise the local layout values are kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    // Child found by a slash path of exact names ("Content/SelectBetPerCard/AddBtn").
    GameObject* Find(std::string_view path) const;
    // First descendant with this exact name (depth first, hierarchy order).
    GameObject* FindDescendant(std::string_view name) const;
    bool IsChildOf(const GameObject* ancestor) const;
    // Slash path from the scene root ("Canvas/Panel/Button").
    std::string Path() const;
    Scene* GetScene() const { return scene_; }

    // An active object in any loaded scene, by name or by path from a root ("/Canvas/Panel").
    static GameObject* FindInScenes(std::string_view nameOrPath);

    RectTransform& Rect() const { return *rect_; }

    // Components.
    template <typename T, typename... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::unique_ptr<T>(new T(std::forward<A>(args)...));
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    // In this object and its descendants, in hierarchy order (depth first).
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitDepthFirst(includeInactive, [&](const GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitDepthFirst(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->parent_)
            if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls the handlers named `method` on every component of this object, inside a
    // catch-and-log boundary. Logs when nothing received it and a receiver was required.
    void SendMessage(std::string_view method, const std::string& argument = {}, bool requireReceiver = true);
    // Calls OnNotice(notice) on every component of this object; no receiver is required.
    void Notify(std::string_view notice);

    // Copies `original` (from its layout source, with its current names, activation and
    // placement) under `parent`.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays = false);

    // The layout node this object was built from, if any.
    const std::shared_ptr<const LayoutNode>& SourceNode() const { return source_; }

    // What the UI kit keeps per object (engine/ui reads and fills it): the roles of the live,
    // enabled components together and the components it looks for (kept as components are
    // added, enabled, disabled and destroyed), and the canvas-group effect the object inherits,
    // valid while the tree's group generation is `groupGeneration`.
    struct UiState {
        uint32_t enabledRoles = 0;
        const Component* canvas = nullptr;      // the last enabled canvas
        const Component* mask = nullptr;        // the last enabled mask
        const Component* selectable = nullptr;  // the first enabled selectable
        const Component* drawable = nullptr;    // the first enabled graphic or other drawable
        uint8_t drawables = 0;                  // how many there are
        uint64_t groupGeneration = 0;
        float groupAlpha = 1.0f;
        bool groupInteractable = true;
        bool groupBlocksRaycasts = true;
    };
    UiState& Ui() const { return ui_; }

private:
    friend class Engine;
    friend class Scene;
    friend class Layout;
    friend class LayoutBuilder;
    friend class Component;

    explicit GameObject(std::string name);
    // A new object owned by nobody yet (layout building); attach it with AdoptChild/AdoptRoot.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
    std::unique_ptr<GameObject> DetachFromParent();
    size_t SiblingCount() const;
    void SetSceneRecursive(Scene* scene);
    // Recomputes activeInHierarchy below this object and runs Awake/OnEnable/OnDisable.
    void RefreshActivation();
    // activeInHierarchy changed: the components' stage lists and the tree's record follow.
    void ActivationChanged();
    // Recomputes what ui_ keeps of the live, enabled components.
    void RefreshUiRoles();
    void ActivateComponents();
    void DeactivateComponents();
    template <typename F>
    void VisitDepthFirst(bool includeInactive, F&& visit) const {
        VisitImpl(includeInactive, visit);
    }
    template <typename F>
    bool VisitImpl(bool includeInactive, F& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (const auto& child : children_)
            if (!child->IsDestroyed() && !child->VisitImpl(includeInactive, visit)) return false;
        return true;
    }

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform* rect_ = nullptr;
    std::shared_ptr<const LayoutNode> source_;
    mutable UiState ui_;
};

}  // namespace engine
