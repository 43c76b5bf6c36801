/*
 * Walks the canvases in draw order, either to append draw items or to find the topmost graphic
 * under a point. Both walks start from what a canvas inherits from its ancestors and hand each
 * child a state with groups, clips and grey look folded in. Both stop at a nested canvas that
 * sorts on its own, since it has its own entry in the draw order. That order is kept until the
 * structure generation changes, and a raycast memo reuses its last hit while nothing relevant has
 * moved.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TreeChanges.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRoles.h"

namespace engine {
namespace {

// Passed down by copy, so what one subtree folds in never reaches its siblings. `clip` has meaning
// only while `clipped` is true.
struct WalkState {
    CanvasGroup::Effect group;
    bool clipped = false;
    Rect clip;
    bool grey = false;
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give size zero, not a negative one: spans 0..10 and 20..30 give
    // x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The result is axis-aligned, so a rotated mask clips to the box around its corners, not to its
// turned shape.
Rect WorldBox(const RectTransform& rt) {
    Vector2 c[4];
    rt.GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// What one object contributes to the walk, as the object keeps it (GameObject::UiState).
struct NodeParts {
    const Canvas* canvas = nullptr;
    const Mask* mask = nullptr;
    bool rectMask = false;
    const Selectable* selectable = nullptr;
    bool hasGroup = false;
    bool drawables = false;
};

// The casts rely on each UiState slot holding a component of the matching type.
NodeParts ReadParts(const GameObject& go) {
    const GameObject::UiState& ui = go.Ui();
    NodeParts parts;
    parts.canvas = static_cast<const Canvas*>(ui.canvas);
    parts.mask = static_cast<const Mask*>(ui.mask);
    parts.rectMask = ui.enabledRoles & UiRoles::kRectMask;
    parts.selectable = static_cast<const Selectable*>(ui.selectable);
    parts.hasGroup = ui.enabledRoles & UiRoles::kCanvasGroup;
    parts.drawables = ui.drawables > 0;
    return parts;
}

// Folds one object's groups, masks and grey look into the state its children inherit.
WalkState Enter(const WalkState& state, const GameObject& go, const NodeParts& parts) {
    WalkState s = state;
    if (parts.hasGroup) s.group = CanvasGroup::Combine(s.group, go);
    // Groups must be folded in first, because the grey look depends on the combined interactable
    // flag. Once set, grey stays on for the whole subtree.
    if (parts.selectable && parts.selectable->DrawsGreyWithin(s.group.interactable)) s.grey = true;
    return s;
}

WalkState ClipChildren(const WalkState& state, const GameObject& go) {
    WalkState s = state;
    const Rect box = WorldBox(go.Rect());
    // The first mask's box is taken as it is, since there is no earlier clip to intersect with.
    s.clip = s.clipped ? Intersect(s.clip, box) : box;
    s.clipped = true;
    return s;
}

// The state a sorting-root canvas starts from: what its ancestors pass down.
WalkState InheritedState(const GameObject& canvasObject) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = canvasObject.Parent(); o; o = o->Parent()) chain.push_back(o);
    WalkState s;
    // The chain was gathered from the parent upwards and is folded from the root down, because a
    // group that ignores its parents must discard only what lies above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const NodeParts parts = ReadParts(**it);
        s = Enter(s, **it, parts);
        if (parts.mask || parts.rectMask) s = ClipChildren(s, **it);
    }
    return s;
}

bool StartsOwnBatch(const NodeParts& parts) { return parts.canvas && parts.canvas->IsSortingRoot(); }

// Scales the items appended for a subtree about a point (the pressed look).
void ScaleItems(DrawList& list, size_t first, Vector2 pivot, float scale) {
    for (size_t i = first; i < list.items.size(); ++i) {
        DrawItem& item = list.items[i];
        // With the pivot at 100 and scale 0.9, a corner at 120 moves to 118.
        for (Vector2& c : item.corners) c = pivot + (c - pivot) * scale;
        item.fontSize *= scale;
        item.outline *= scale;
        // Clip rectangles shrink with their contents, or a mask inside a scaled subtree would no
        // longer line up with what it clips.
        if (item.kind == DrawItem::Kind::PushClip) {
            item.clip.x = pivot.x + (item.clip.x - pivot.x) * scale;
            item.clip.y = pivot.y + (item.clip.y - pivot.y) * scale;
            item.clip.width *= scale;
            item.clip.height *= scale;
        }
    }
}

// True when a raycast target graphic of the object holds the point (masks and groups aside).
bool HitsOwnGraphic(const GameObject& go, Vector2 point) {
    if (!(UiRoles::OfObject(go) & UiRoles::kGraphic)) return false;
    for (const auto& c : go.Components()) {
        if (!(UiRoles::OfEnabled(*c) & UiRoles::kGraphic)) continue;
        const auto* g = static_cast<const Graphic*>(c.get());
        if (g->RaycastTarget() && g->Raycast(point)) return true;
    }
    return false;
}

// Appends an object before its children, and children in sibling order, so later items lie on top.
class DrawWalk {
public:
    explicit DrawWalk(DrawList& list) : list_(list) {}

    // `batchRoot` is true just for the canvas the walk starts on, which would otherwise be turned
    // away by the test for canvases with a batch of their own.
    void Visit(const GameObject& go, const WalkState& inherited, bool batchRoot) {
        if (!go.ActiveInHierarchy() || go.IsDestroyed()) return;
        const NodeParts parts = ReadParts(go);
        if (!batchRoot && StartsOwnBatch(parts)) return;
        WalkState s = Enter(inherited, go, parts);
        // Marks where this subtree's items begin, for the scaling at the end.
        const size_t first = list_.items.size();
        // Drawn before the clip is pushed, so a mask's box limits its children but not its own
        // graphic.
        DrawOwn(go, s, parts);
        const bool clips = parts.mask || parts.rectMask;
        if (clips) {
            s = ClipChildren(s, go);
            DrawItem& push = list_.items.emplace_back();
            push.kind = DrawItem::Kind::PushClip;
            push.clip = s.clip;
        }
        for (size_t i = 0; i < go.ChildCount(); ++i)
            if (const GameObject& child = *go.Child(i); child.ActiveInHierarchy()) Visit(child, s, false);
        // No path returns between push and pop, so the clip items stay balanced.
        if (clips) list_.items.emplace_back().kind = DrawItem::Kind::PopClip;
        if (parts.selectable) {
            const float scale = parts.selectable->VisualScaleWithin(s.group.interactable);
            // Runs once the children are appended, so the whole subtree scales together. Nested
            // scales multiply: 0.9 inside 0.9 gives 0.81.
            if (scale != 1.0f) ScaleItems(list_, first, go.Rect().Position(), scale);
        }
    }

private:
    void DrawOwn(const GameObject& go, const WalkState& s, const NodeParts& parts) {
        // Only the object's own drawing is skipped at zero alpha. Its children are still visited,
        // as a group below may ignore its parents and be visible again.
        if (s.group.alpha <= 0.0f || !parts.drawables) return;
        const DrawContext context{s.group.alpha, s.grey};
        // Hides graphics only; other drawables on the same object are still drawn.
        const bool hideGraphics = parts.rectMask || (parts.mask && !parts.mask->ShowMaskGraphic());
        if (go.Ui().drawables == 1) {  // most objects: one graphic
            DrawComponent(*go.Ui().drawable, context, hideGraphics);
            return;
        }
        for (const auto& c : go.Components())
            if (UiRoles::OfEnabled(*c) & (UiRoles::kGraphic | UiRoles::kDrawable)) DrawComponent(*c, context, hideGraphics);
    }
    void DrawComponent(const Component& c, const DrawContext& context, bool hideGraphics) {
        if (UiRoles::Of(c) & UiRoles::kGraphic) {
            if (!hideGraphics) static_cast<const Graphic&>(c).AppendDrawItems(list_, context);
        } else {
            UiRoles::AsDrawable(c)->AppendDrawItems(list_, context);
        }
    }

    DrawList& list_;
};

// Visits objects in the same order as DrawWalk, so the last hit recorded is the one drawn on top.
class RaycastWalk {
public:
    // `hits` (optional) collects every object whose graphic the point hits, in drawing order.
    RaycastWalk(Vector2 point, std::vector<const GameObject*>* hits) : point_(point), hits_(hits) {}

    void Visit(GameObject& go, const WalkState& inherited, bool batchRoot) {
        if (!go.ActiveInHierarchy() || go.IsDestroyed()) return;
        const NodeParts parts = ReadParts(go);
        if (!batchRoot && StartsOwnBatch(parts)) return;
        WalkState s = Enter(inherited, go, parts);
        // The clip tested here comes from the ancestors; the object's own mask is applied
        // afterwards, for its children. The cheap tests run before the components are scanned.
        if (parts.drawables && s.group.blocksRaycasts && (!s.clipped || s.clip.Contains(point_)) && HitsOwnGraphic(go, point_)) {
            hit_ = &go;
            if (hits_) hits_->push_back(&go);
        }
        if (parts.mask || parts.rectMask) {
            s = ClipChildren(s, go);
            if (!s.clip.Contains(point_)) return;  // nothing below can be hit
        }
        for (size_t i = 0; i < go.ChildCount(); ++i) Visit(*go.Child(i), s, false);
    }

    GameObject* Hit() const { return hit_; }

private:
    Vector2 point_;
    std::vector<const GameObject*>* hits_;
    GameObject* hit_ = nullptr;
};

std::vector<Canvas*> SortedCanvases(Engine& engine) {
    // The enabled canvases are tracked as they are enabled, so finding the sorting roots does not
    // walk the whole tree; they are put in hierarchy order, then sorted by sorting order.
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* canvas : Canvas::AllEnabled()) {
        const GameObject* go = canvas->gameObject();
        if (!go || go->IsDestroyed() || canvas->IsDestroyed() || !go->ActiveInHierarchy() || !canvas->IsSortingRoot())
            continue;
        const Scene* scene = go->GetScene();
        // Canvases in scenes other than the active and the persistent one are neither drawn nor
        // hit.
        if (scene != &engine.ActiveScene() && scene != &engine.PersistentScene()) continue;
        keyed.emplace_back(HierarchyOrder::Key(*go), canvas);
    }
    // Keys compare element by element and a prefix sorts first: {0, 2} comes before {0, 2, 1},
    // which comes before {0, 3}.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> canvases;
    canvases.reserve(keyed.size());
    for (const auto& entry : keyed) canvases.push_back(entry.second);
    // Stability matters here: canvases with equal sorting order keep the hierarchy order from the
    // sort above.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return canvases;
}

struct KeptDrawOrder {
    uint64_t generation = 0;
    std::vector<Canvas*> canvases;
};
}  // namespace

const std::vector<Canvas*>& CanvasWalker::DrawOrder() {
    static KeptDrawOrder kept;  // generations are unique to the process: no engine sees another's
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        // Empties the list, so no canvas pointers outlive the engine they came from.
        kept = {};
        return kept.canvases;
    }
    const uint64_t generation = engine->Changes().StructureGeneration();
    // The refill happens inside the vector that callers hold by reference, so a caller must not
    // change the structure and ask again while iterating over it.
    if (kept.generation != generation) {
        kept.canvases = SortedCanvases(*engine);
        kept.generation = generation;
    }
    return kept.canvases;
}

void CanvasWalker::AppendDrawItems(DrawList& list) {
    for (Canvas* canvas : DrawOrder()) {
        const GameObject& go = *canvas->gameObject();
        const WalkState start = InheritedState(go);
        // The ancestors' own clips are not in force when this canvas is drawn as a separate batch,
        // so their intersection is pushed around the whole walk.
        if (start.clipped) {
            DrawItem& push = list.items.emplace_back();
            push.kind = DrawItem::Kind::PushClip;
            push.clip = start.clip;
        }
        DrawWalk(list).Visit(go, start, true);
        if (start.clipped) list.items.emplace_back().kind = DrawItem::Kind::PopClip;
    }
}

namespace {
GameObject* RaycastAll(Vector2 point, std::vector<const GameObject*>* hits) {
    GameObject* top = nullptr;
    for (Canvas* canvas : CanvasWalker::DrawOrder()) {
        GameObject& go = *canvas->gameObject();
        const WalkState start = InheritedState(go);
        // The inherited clip covers the entire canvas, so a point outside it rules out everything
        // below.
        if (start.clipped && !start.clip.Contains(point)) continue;
        RaycastWalk walk(point, hits);
        walk.Visit(go, start, true);
        // Later canvases draw on top, so their hit replaces an earlier one; a canvas without a hit
        // leaves the earlier result standing.
        if (walk.Hit()) top = walk.Hit();
    }
    return top;
}

// True when a moved subtree may answer differently at the point: one of its objects was hit
// last time (it may have left the point, or a mask that clipped it moved), or a raycast target
// of it now holds the point (it may have come under it). Inactive objects are not hit either
// way: activation is a structure change.
bool MoveMayChangeHit(const GameObject& go, Vector2 point, const std::vector<const GameObject*>& hits, int& budget) {
    if (!go.ActiveInHierarchy() || go.IsDestroyed()) return false;
    if (--budget < 0) return true;  // a large subtree moved: raycast again rather than look
    if (UiRoles::OfObject(go) & UiRoles::kGraphic) {
        // The kept pointers are compared by address and never followed.
        if (std::find(hits.begin(), hits.end(), &go) != hits.end()) return true;
        if (HitsOwnGraphic(go, point)) return true;
    }
    for (size_t i = 0; i < go.ChildCount(); ++i)
        if (MoveMayChangeHit(*go.Child(i), point, hits, budget)) return true;
    return false;
}
}  // namespace

GameObject* CanvasWalker::Raycast(Vector2 point) { return RaycastAll(point, nullptr); }

bool CanvasWalker::RaycastMemo::StillHolds(Vector2 point) const {
    const TreeChanges* changes = TreeChanges::Current();
    // The cheap checks come first. A different epoch or an overflow means the moved list cannot be
    // relied on to hold every move since this memo last answered.
    if (!valid_ || !changes || point != point_ || changes->StructureGeneration() != structure_ ||
        changes->MovedEpoch() != movedEpoch_ || changes->MovedOverflowed())
        return false;
    // Shared by all moved subtrees in this call: 512 active objects may be looked at, and the next
    // one forces a new raycast.
    int budget = 512;
    for (const RectTransform* rect : changes->Moved())
        if (MoveMayChangeHit(*rect->gameObject(), point, hits_, budget)) return false;
    return true;
}

GameObject* CanvasWalker::RaycastMemo::Raycast(Vector2 point) {
    TreeChanges* changes = TreeChanges::Current();
    if (!StillHolds(point)) {
        hits_.clear();
        // Collects covered graphics as well as the top one, so a later move of any of them is
        // noticed.
        hit_ = RaycastAll(point, &hits_);
        point_ = point;
        // Without change tracking the answer cannot be checked later, so the next call raycasts
        // again.
        valid_ = changes != nullptr;
        if (changes) structure_ = changes->StructureGeneration();
    }
    // Cleared after a reused answer too, as those moves have been judged and the next call need
    // only look at newer ones. It must come after StillHolds, which reads the list.
    if (changes) movedEpoch_ = changes->ClearMoved();
    return hit_;
}

}  // namespace engine
