#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRoles.h"

namespace engine {
namespace {
struct Work {
    std::vector<ContentSizeFitter*> fitters;
    std::vector<LayoutGroup*> groups;
};

void Collect(GameObject& go, Work& work) {
    if (go.IsDestroyed() || !go.ActiveInHierarchy()) return;
    for (const auto& c : go.Components()) {
        const uint32_t roles = UiRoles::OfEnabled(*c);
        if (roles & UiRoles::kFitter) work.fitters.push_back(static_cast<ContentSizeFitter*>(c.get()));
        if (roles & UiRoles::kLayoutGroup) work.groups.push_back(static_cast<LayoutGroup*>(c.get()));
    }
    for (size_t i = 0; i < go.ChildCount(); ++i) Collect(*go.Child(i), work);
}

void Run(const Work& work, bool force) {
    for (ContentSizeFitter* f : work.fitters) f->SetLayout();
    for (LayoutGroup* g : work.groups) {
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

void LayoutRebuilder::RebuildAll() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    Work work;
    for (Scene* scene : {&engine->ActiveScene(), &engine->PersistentScene()})
        for (size_t i = 0; i < scene->RootCount(); ++i) Collect(*scene->Root(i), work);
    Run(work, false);
}

}  // namespace engine
