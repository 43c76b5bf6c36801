/*
 * Keeps the tree of game objects and the life of their components. An object in the tree is owned
 * by its parent's child list or a scene's root list, while parent_ and scene_ are plain back
 * pointers. Moving one takes it out of its list, relinks it and then calls RefreshActivation,
 * which runs Awake, OnEnable or OnDisable where the active state changed and goes on to the
 * children. Those callbacks may change the tree, so the loops around them use indexes or snapshots
 * of Refs.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/FrameDemand.h"
#include "engine/Layout.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/TreeChanges.h"
#include "engine/ui/UiRoles.h"

namespace engine {
namespace {

// Cuts the first name off `path`: "a/b/c" returns "a" and leaves "b/c". Without a slash the whole
// text is returned and `path` becomes empty, which ends the loop in Find.
std::string_view NextSegment(std::string_view& path) {
    const size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return head;
}
}  // namespace

// The transform is put in by hand rather than through Attach, so it is the first component and
// rect_ can point at it from the start. Its Awake waits for the first activation.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    components_.reserve(2);  // the transform and, usually, one more
    auto rect = std::unique_ptr<RectTransform>(new RectTransform());
    rect_ = rect.get();
    rect->owner_ = this;
    components_.push_back(std::move(rect));
}

GameObject::~GameObject() = default;

// The caller owns the result. With neither parent nor scene it stays inactive until it is linked
// into a tree.
std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto object = CreateDetached(std::move(name));
    GameObject* raw = object.get();
    if (parent) {
        parent->AdoptChild(std::move(object));
    } else {
        Scene& scene = Engine::Current().ActiveScene();
        // The scene must be set before RefreshActivation below, because a root without a scene
        // counts as inactive.
        raw->SetSceneRecursive(&scene);
        scene.roots_.push_back(std::move(object));
        TreeChanges::NoteStructureChanged();
        raw->RefreshActivation();
    }
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) return;
    // Under an inactive parent this only records the wish; the object comes alive when the parent
    // does.
    activeSelf_ = active;
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    const bool shouldBeActive = activeSelf_ && !IsDestroyed() && (parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
    // Stopping here also spares the children: their state depends on this object only through
    // activeInHierarchy_, which has not changed.
    if (shouldBeActive == activeInHierarchy_) return;
    // Set before the callbacks and the walk over the children, since both read it.
    activeInHierarchy_ = shouldBeActive;
    ActivationChanged();
    if (shouldBeActive) ActivateComponents();
    else DeactivateComponents();
    // Children may be re-parented by the calls above; walk a snapshot of live ones.
    std::vector<Ref<GameObject>> kids;
    kids.reserve(children_.size());
    for (const auto& child : children_) kids.emplace_back(child.get());
    // A kid that was destroyed or moved to another parent by a callback is skipped.
    for (auto& kid : kids)
        if (GameObject* k = kid.Get(); k && k->parent_ == this) k->RefreshActivation();
}

void GameObject::ActivationChanged() {
    rect_->InvalidateGeometry();
    TreeChanges::NoteStructureChanged();
    if (Engine* engine = Engine::TryCurrent())
        for (const auto& c : components_) engine->RefreshRunLists(*c);
}

// Rebuilds the cached roles from nothing, in component order. For canvas and mask the last enabled
// component wins, for selectable and drawable the first: with graphics A and B, drawable is A and
// drawables is 2. The count stops at 255.
void GameObject::RefreshUiRoles() {
    ui_.enabledRoles = 0;
    ui_.canvas = ui_.mask = ui_.selectable = ui_.drawable = nullptr;
    ui_.drawables = 0;
    for (const auto& c : components_) {
        const uint32_t roles = UiRoles::OfEnabled(*c);
        ui_.enabledRoles |= roles;
        if (roles & UiRoles::kCanvas) ui_.canvas = c.get();
        if (roles & UiRoles::kMask) ui_.mask = c.get();
        if ((roles & UiRoles::kSelectable) && !ui_.selectable) ui_.selectable = c.get();
        if (roles & (UiRoles::kGraphic | UiRoles::kDrawable)) {
            if (!ui_.drawable) ui_.drawable = c.get();
            if (ui_.drawables < UINT8_MAX) ++ui_.drawables;
        }
    }
}

void GameObject::ActivateComponents() {
    // Index loop: Awake may add components.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component* c = components_[i].get();
        if (c->IsDestroyed()) continue;
        if (!c->awoken_) {
            // Marked before the call, so that an activation nested inside Awake does not run it a
            // second time.
            c->awoken_ = true;
            Guard("Awake", c, [&] { c->Awake(); });
        }
        // Awake may have disabled or destroyed the component or deactivated the object, so
        // everything is checked again. enabledCalled_ pairs each OnEnable with one OnDisable.
        if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_ && !c->IsDestroyed()) {
            c->enabledCalled_ = true;
            Guard("OnEnable", c, [&] { c->OnEnable(); });
        }
    }
}

void GameObject::DeactivateComponents() {
    Engine* engine = Engine::TryCurrent();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // Coroutines stop for disabled components too, not just for those about to get OnDisable.
        if (engine) engine->StopCoroutines(c);
        if (c->enabledCalled_ && !c->IsDestroyed()) {
            c->enabledCalled_ = false;
            Guard("OnDisable", c, [&] { c->OnDisable(); });
        }
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

// A detached object counts as its own only sibling.
size_t GameObject::SiblingCount() const {
    if (parent_) return parent_->children_.size();
    return scene_ ? scene_->roots_.size() : 1;
}

int GameObject::SiblingIndex() const {
    if (!parent_ && !scene_) return 0;
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_ && !scene_) return;
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int from = SiblingIndex();
    // The list holds at least this object, so the upper bound is never negative. Among four
    // siblings an index of 10 becomes 3 and -1 becomes 0.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    FrameDemand::MarkDirty();  // the drawing order changed
    auto item = std::move(list[from]);
    // `to` is the place after the removal: moving A to 2 in A B C D gives B C A D.
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
    TreeChanges::NoteStructureChanged();
}

// Hands ownership to the caller; dropping the result destroys the object. scene_ is left as it
// was, which SetParent relies on, and activation is not refreshed until the object is linked
// again.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (!parent_ && !scene_) return nullptr;
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            // Taken out before the erase, which would otherwise destroy this object.
            auto self = std::move(*it);
            list.erase(it);
            parent_ = nullptr;
            rect_->InvalidateGeometry();
            TreeChanges::NoteStructureChanged();
            return self;
        }
    }
    return nullptr;
}

// Parent and scene are set before the activation is worked out from them. A negative index, or one
// at or past the end, appends.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    raw->rect_->InvalidateGeometry();
    raw->SetSceneRecursive(scene_);
    if (index < 0 || index >= static_cast<int>(children_.size())) children_.push_back(std::move(child));
    else children_.insert(children_.begin() + index, std::move(child));
    TreeChanges::NoteStructureChanged();
    raw->RefreshActivation();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || IsDestroyed() || (parent && parent->IsDestroyed())) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: " + Path() + " cannot become a child of its own descendant");
        return;
    }
    // Read before detaching, as both depend on the old parent.
    const Vector2 world = rect_->Position();
    const Vector2 lossy = rect_->LossyScale();
    auto self = (parent_ || scene_) ? DetachFromParent() : nullptr;
    // An object in no tree is owned by someone else, so there is no pointer here to hand over.
    if (!self) return;
    if (parent) {
        parent->AdoptChild(std::move(self));
    } else {
        // An object leaving its parent becomes a root of the scene it was already in.
        Scene* scene = scene_ ? scene_ : &Engine::Current().ActiveScene();
        SetSceneRecursive(scene);
        scene->roots_.push_back(std::move(self));
        TreeChanges::NoteStructureChanged();
        RefreshActivation();
    }
    if (worldPositionStays) {
        rect_->SetPosition(world);
        // The local scale is the old overall scale divided by the new parent's: 2 under a parent
        // of 4 gives 0.5. If either parent axis is 0 the local scale is left alone, avoiding a
        // division by zero.
        const Vector2 parentScale = parent ? parent->rect_->LossyScale() : Vector2{1, 1};
        if (parentScale.x != 0 && parentScale.y != 0)
            rect_->SetLocalScale({lossy.x / parentScale.x, lossy.y / parentScale.y});
    }
}

// An empty path gives this object itself. At each level the first live child of that name is taken
// with no way back, so a second child of the same name is not tried. Inactive objects are found
// too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        const std::string_view segment = NextSegment(path);
        const GameObject* next = nullptr;
        for (const auto& child : node->children_) {
            if (!child->IsDestroyed() && child->name_ == segment) {
                next = child.get();
                break;
            }
        }
        node = next;
    }
    return const_cast<GameObject*>(node);
}

// Searches a child and its whole subtree before the next sibling, so a deep match under the first
// child beats a direct second child. This object itself is not tested.
GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->IsDestroyed()) continue;
        if (child->name_ == name) return child.get();
        if (GameObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

// An object is not a child of itself.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

// Searches the active scene before the persistent one and returns only active objects. "A/B"
// starts at a root named A, "/A" matches roots alone, and "A" matches at any depth.
GameObject* GameObject::FindInScenes(std::string_view nameOrPath) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    std::string_view path = nameOrPath;
    const bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    for (Scene* scene : {&engine->ActiveScene(), &engine->PersistentScene()}) {
        for (const auto& root : scene->roots_) {
            if (root->IsDestroyed()) continue;
            if (path.find('/') != std::string_view::npos) {
                std::string_view rest = path;
                const std::string_view head = NextSegment(rest);
                if (root->name_ == head)
                    if (GameObject* found = root->Find(rest); found && found->ActiveInHierarchy()) return found;
                // If the path fails under this root, a later root of the same name may still hold
                // it.
                continue;
            }
            if (root->name_ == path && root->ActiveInHierarchy()) return root.get();
            if (rooted) continue;
            // An object is active only if its parent is, so nothing below an inactive root can
            // match.
            if (!root->ActiveInHierarchy()) continue;
            GameObject* found = nullptr;
            root->VisitDepthFirst(false, [&](const GameObject& go) {
                if (go.name_ == path) found = const_cast<GameObject*>(&go);
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

// Takes ownership and, on an active object, brings the component through the same steps as
// ActivateComponents. On an inactive one Awake waits for the activation.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    UiRoles::Assign(*c);
    components_.push_back(std::move(component));
    if (IsDestroyed()) {
        // Added while the object is being destroyed (from OnDestroy): it is dead on arrival and
        // freed with the object; it never reaches the frame loop.
        c->destroying_ = true;
        c->MarkGone();
        return;
    }
    // A component without enabled roles leaves the cached roles as they are, so the rebuild is
    // skipped.
    if (UiRoles::OfEnabled(*c)) {
        RefreshUiRoles();
        TreeChanges::NoteStructureChanged();
    }
    if (Engine* engine = Engine::TryCurrent()) engine->RegisterComponent(c);
    if (activeInHierarchy_) {
        FrameDemand::MarkDirty();  // it may draw
        c->awoken_ = true;
        Guard("Awake", c, [&] { c->Awake(); });
        if (c->enabled_ && activeInHierarchy_ && !c->IsDestroyed()) {
            c->enabledCalled_ = true;
            Guard("OnEnable", c, [&] { c->OnEnable(); });
        }
    }
}

void GameObject::SendMessage(std::string_view method, const std::string& argument, bool requireReceiver) {
    bool received = false;
    // Holds Refs, because a receiver may destroy components or add new ones; those added meanwhile
    // do not get this message.
    std::vector<Ref<Component>> targets;
    for (const auto& c : components_) targets.emplace_back(c.get());
    for (auto& target : targets) {
        Component* c = target.Get();
        if (!c) continue;
        const bool delivered = GuardWith([&] { c->DeliverMessage(method, argument, received); },
                                         [&] { return "SendMessage " + std::string(method) + " to " + Path() + " failed"; });
        // A failed delivery counts as received, so that the missing-receiver warning does not
        // follow it.
        if (!delivered) received = true;
    }
    if (!received && requireReceiver)
        Log::Warning("SendMessage " + std::string(method) + " has no receiver on " + Path());
}

void GameObject::Notify(std::string_view notice) {
    // The same kind of snapshot as in SendMessage, as OnNotice may change the component list.
    std::vector<Ref<Component>> targets;
    for (const auto& c : components_) targets.emplace_back(c.get());
    for (auto& target : targets)
        if (Component* c = target.Get()) Guard("OnNotice", c, [&] { c->OnNotice(notice); });
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
    return Layout::Clone(original, parent, worldPositionStays);
}

}  // namespace engine
