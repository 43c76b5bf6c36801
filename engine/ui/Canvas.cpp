/*
 * Keeps the list of enabled canvases and works out how a canvas nests by climbing its parents to
 * the nearest enabled one. Enabling, disabling or changing a sorting setting notes a structure
 * change, which makes CanvasWalker rebuild its kept draw order. The nesting queries store nothing
 * and climb again on each call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TreeChanges.h"
#include "engine/ui/PropertyReader.h"
#include "engine/ui/UiRoles.h"

namespace engine {
namespace {
Canvas* EnabledCanvasAbove(const GameObject* go) {
    // The climb starts at the parent, so a canvas never finds itself. The role test per object
    // saves scanning the components of objects without a canvas.
    for (GameObject* o = go ? go->Parent() : nullptr; o; o = o->Parent()) {
        if (!(UiRoles::OfObject(*o) & UiRoles::kCanvas)) continue;
        for (const auto& c : o->Components())
            if (UiRoles::OfEnabled(*c) & UiRoles::kCanvas) return static_cast<Canvas*>(c.get());
    }
    return nullptr;
}
struct EnabledCanvases {
    std::vector<Canvas*> list;
};
std::vector<Canvas*>& EnabledList() { return Engine::Local<EnabledCanvases>().list; }
}  // namespace

const std::vector<Canvas*>& Canvas::AllEnabled() { return EnabledList(); }

void Canvas::OnEnable() {
    EnabledList().push_back(this);
    TreeChanges::NoteStructureChanged();
}

void Canvas::OnDisable() {
    auto& list = EnabledList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    TreeChanges::NoteStructureChanged();
}

// The order canvases draw in (and so what the pointer hits first) changes with these.
void Canvas::SetSortingOrder(int order) {
    // An unchanged value returns early, so repeated sets do not force the draw order to be
    // rebuilt.
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    TreeChanges::NoteStructureChanged();
}

void Canvas::SetOverrideSorting(bool value) {
    if (value == overrideSorting_) return;
    overrideSorting_ = value;
    TreeChanges::NoteStructureChanged();
}

bool Canvas::IsRootCanvas() const { return EnabledCanvasAbove(gameObject()) == nullptr; }

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    while (Canvas* above = EnabledCanvasAbove(root->gameObject())) root = above;
    return root;
}

bool Canvas::IsSortingRoot() const { return overrideSorting_ || IsRootCanvas(); }

int Canvas::EffectiveSortingOrder() const {
    // The climb cannot run off the top, because a canvas with none above it is a sorting root. A
    // nested canvas with order 9 and no override under a root with order 5 yields 5.
    const Canvas* c = this;
    while (!c->IsSortingRoot()) c = EnabledCanvasAbove(c->gameObject());
    return c->sortingOrder_;
}

void Canvas::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader p(properties, *this);
    SetSortingOrder(p.Int("sortingOrder", sortingOrder_));
    SetOverrideSorting(p.Bool("overrideSorting", overrideSorting_));
}

}  // namespace engine
