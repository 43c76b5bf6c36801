/*
 * Lays out in two ways that end in the same Run. A forced rebuild walks one subtree, collects its
 * fitters and groups into a temporary Work, and lays out each of them unconditionally. The frame's
 * rebuild reuses a Work kept per engine: Track and Untrack maintain an unsorted list of components
 * and raise a flag, and RebuildAll sorts that list again only when the flag is up or the structure
 * generation has moved on.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRoles.h"

namespace engine {
namespace {
struct Work {
    std::vector<ContentSizeFitter*> fitters;
    std::vector<LayoutGroup*> groups;
};

// Visits an object before its children, which is what puts parents first in both lists. A
// destroyed or inactive object ends the walk there, so nothing below it is laid out either.
void Collect(GameObject& go, Work& work) {
    if (go.IsDestroyed() || !go.ActiveInHierarchy()) return;
    constexpr uint32_t kLayout = UiRoles::kFitter | UiRoles::kLayoutGroup;
    for (const auto& c : go.Components()) {
        if (!(UiRoles::OfObject(go) & kLayout)) break;  // nothing to collect on this object
        const uint32_t roles = UiRoles::OfEnabled(*c);
        if (roles & UiRoles::kFitter) work.fitters.push_back(static_cast<ContentSizeFitter*>(c.get()));
        if (roles & UiRoles::kLayoutGroup) work.groups.push_back(static_cast<LayoutGroup*>(c.get()));
    }
    for (size_t i = 0; i < go.ChildCount(); ++i) Collect(*go.Child(i), work);
}

void Run(const Work& work, bool force) {
    for (ContentSizeFitter* f : work.fitters) f->SetLayout();
    for (LayoutGroup* g : work.groups) {
        // Forcing skips the comparison of inputs, so children that code has moved are put back
        // too.
        if (force) g->SetLayout();
        else g->SetLayoutIfChanged();
    }
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Work work;
    if (root.gameObject()) Collect(*root.gameObject(), work);
    Run(work, true);
}

namespace {
// The enabled layout components, and the frame's work in hierarchy order, sorted again when a
// component comes or goes or the tree changes.
struct Tracked {
    // Plain pointers that own nothing: a component has to be untracked before it goes away.
    std::vector<Component*> components;
    // Starts true so that the first RebuildAll sorts even if the engine's generation is still 0.
    bool changed = true;
    uint64_t generation = 0;
    Work work;
};
Tracked& TrackedLayout() { return Engine::Local<Tracked>(); }

// The hierarchy order of the old whole-tree walk: objects depth first (active scene, then the
// persistent one), each object's components in their order; fitters before groups.
void SortWork(Engine& engine, Tracked& tracked) {
    struct Keyed {
        std::vector<int> key;  // the object's place
        size_t index;          // the component's place on its object
        Component* component;
    };
    std::vector<Keyed> keyed;
    for (Component* c : tracked.components) {
        const GameObject* go = c->gameObject();
        // What is skipped here stays in `components` and is considered again at the next sort.
        if (!go || go->IsDestroyed() || !go->ActiveInHierarchy() || !UiRoles::OfEnabled(*c)) continue;
        const Scene* scene = go->GetScene();
        if (scene != &engine.ActiveScene() && scene != &engine.PersistentScene()) continue;
        const auto& list = go->Components();
        // Components on one object share the same key, so their place in the object's list decides
        // between them.
        size_t index = 0;
        while (index < list.size() && list[index].get() != c) ++index;
        keyed.push_back({HierarchyOrder::Key(*go), index, c});
    }
    // Vectors compare element by element and a prefix comes first: {0, 2} sorts before {0, 2, 1},
    // which sorts before {0, 3}.
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed& a, const Keyed& b) { return std::tie(a.key, a.index) < std::tie(b.key, b.index); });
    tracked.work = {};
    for (const Keyed& k : keyed) {
        const uint32_t roles = UiRoles::OfEnabled(*k.component);
        if (roles & UiRoles::kFitter) tracked.work.fitters.push_back(static_cast<ContentSizeFitter*>(k.component));
        if (roles & UiRoles::kLayoutGroup) tracked.work.groups.push_back(static_cast<LayoutGroup*>(k.component));
    }
}
}  // namespace

void LayoutRebuilder::RebuildAll() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    Tracked& tracked = TrackedLayout();
    const uint64_t generation = engine->Changes().StructureGeneration();
    if (tracked.changed || tracked.generation != generation) {
        SortWork(*engine, tracked);
        tracked.changed = false;
        // Remembers the generation read before the sort, so a later structure change differs from
        // it and causes a new sort.
        tracked.generation = generation;
    }
    Run(tracked.work, false);
}

void LayoutRebuilder::Track(Component& layoutComponent) {
    if (!Engine::TryCurrent()) return;
    Tracked& tracked = TrackedLayout();
    tracked.components.push_back(&layoutComponent);
    tracked.changed = true;
}

void LayoutRebuilder::Untrack(Component& layoutComponent) {
    if (!Engine::TryCurrent()) return;
    Tracked& tracked = TrackedLayout();
    // Removes every entry equal to the pointer, and does nothing when there is none.
    std::erase(tracked.components, &layoutComponent);
    tracked.changed = true;
}

}  // namespace engine
