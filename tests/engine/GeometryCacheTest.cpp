// Cached rectangles and world matrices: after any change that affects them, a transform whose
// caches were warm must read exactly what an identical, never-read transform computes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::GameObject;
using engine::Vector2;

// Root "A" (with a sibling root "Other") holding B, which holds C and D.
struct Tree {
    GameObject* a;
    GameObject* b;
    GameObject* c;
    GameObject* d;
    GameObject* other;

    Tree() {
        a = GameObject::Create("A");
        a->Rect().SetSizeDelta({800, 600});
        b = GameObject::Create("B", a);
        // B's size follows A's: (0.9 - 0.1) * 800 - 20 = 620 wide and (0.8 - 0.2) * 600 - 10 = 350
        // high. A new size on A must therefore reach B and, through C's stretched anchors, C as
        // well.
        b->Rect().SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
        b->Rect().SetSizeDelta({-20, -10});
        b->Rect().SetAnchoredPosition({15, -5});
        c = GameObject::Create("C", b);
        c->Rect().SetAnchors({0, 0}, {0.5f, 1});
        c->Rect().SetPivot({0, 1});
        c->Rect().SetLocalRotation(30);
        d = GameObject::Create("D", b);
        d->Rect().SetAnchoredPosition({40, 40});
        d->Rect().SetLocalScale({2, 0.5f});
        other = GameObject::Create("Other");
        other->Rect().SetSizeDelta({300, 200});
        other->Rect().SetAnchoredPosition({-100, 50});
        other->Rect().SetLocalRotation(-45);
    }
    // The order is fixed, parents before children, so index i means the same node in two trees
    // even after a change has moved it to another parent.
    std::vector<GameObject*> All() const { return {a, b, c, d, other}; }
};

struct Geometry {
    engine::Rect rect;
    Vector2 corners[4];
    Vector2 position;
};

// Goes through the getters whose results may be cached. The test calls it both to warm a tree,
// dropping the result, and to take the values it compares.
Geometry Read(const GameObject& go) {
    Geometry g;
    g.rect = go.Rect().LocalRect();
    go.Rect().GetWorldCorners(g.corners);
    g.position = go.Rect().Position();
    return g;
}

// The local rect must match exactly, while world corners and position may differ by 1e-3 in each
// coordinate.
void ExpectSame(const Geometry& cached, const Geometry& fresh, const std::string& what) {
    EXPECT_EQ(cached.rect, fresh.rect) << what;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(cached.corners[i].x, fresh.corners[i].x, 1e-3f) << what << " corner " << i;
        EXPECT_NEAR(cached.corners[i].y, fresh.corners[i].y, 1e-3f) << what << " corner " << i;
    }
    EXPECT_NEAR(cached.position.x, fresh.position.x, 1e-3f) << what;
    EXPECT_NEAR(cached.position.y, fresh.position.y, 1e-3f) << what;
}

class GeometryCacheTest : public testing_support::EngineTest {};

// Every change gets its own pair of trees, so no change builds on the result of an earlier one.
TEST_F(GeometryCacheTest, EveryChangeReachesTheCachedGeometryOfTheSubtree) {
    struct Change {
        const char* name;
        std::function<void(Tree&)> apply;
    };
    // Most changes touch A or B and show up in C and D only through the parent chain, so a cache
    // that watches just its own object fails here.
    const Change changes[] = {
        {"ancestor anchor min", [](Tree& t) { t.b->Rect().SetAnchorMin({0.3f, 0.1f}); }},
        {"ancestor anchor max", [](Tree& t) { t.b->Rect().SetAnchorMax({0.6f, 0.95f}); }},
        {"root size", [](Tree& t) { t.a->Rect().SetSizeDelta({1334, 750}); }},
        {"root size along anchors", [](Tree& t) { t.a->Rect().SetSize({500, 500}); }},
        {"ancestor pivot", [](Tree& t) { t.b->Rect().SetPivot({1, 0}); }},
        {"ancestor position", [](Tree& t) { t.b->Rect().SetAnchoredPosition({-60, 70}); }},
        {"local position", [](Tree& t) { t.c->Rect().SetLocalPosition({10, 20}); }},
        {"world position", [](Tree& t) { t.b->Rect().SetPosition({123, 45}); }},
        {"root scale", [](Tree& t) { t.a->Rect().SetLocalScale({0.5f, 1.5f}); }},
        {"ancestor rotation", [](Tree& t) { t.b->Rect().SetLocalRotation(90); }},
        {"own size", [](Tree& t) { t.c->Rect().SetSizeDelta({7, 9}); }},
        {"reparent keeping world place", [](Tree& t) { t.c->SetParent(t.other, true); }},
        {"reparent keeping layout", [](Tree& t) { t.c->SetParent(t.other, false); }},
        {"subtree to the scene root", [](Tree& t) { t.b->SetParent(nullptr, false); }},
        {"subtree under a rotated root", [](Tree& t) { t.b->SetParent(t.other, false); }},
        {"deactivate, change, reactivate",
         [](Tree& t) {
             // A is resized while B is inactive, so the subtree must not miss the change and come
             // back with its old geometry.
             t.b->SetActive(false);
             t.a->Rect().SetSizeDelta({100, 900});
             t.b->SetActive(true);
         }},
        {"sibling order", [](Tree& t) { t.d->SetAsFirstSibling(); }},
        {"changed and changed back", [](Tree& t) {
             // The final position equals the one Tree sets, but C is read in between and may cache
             // the temporary placement. Setting the old value again has to drop that cache too.
             t.b->Rect().SetAnchoredPosition({0, 0});
             Read(*t.c);
             t.b->Rect().SetAnchoredPosition({15, -5});
         }},
    };
    for (const auto& change : changes) {
        Tree warm;
        for (GameObject* go : warm.All()) Read(*go);  // every cache filled
        change.apply(warm);
        // Built only after the warm tree was read and changed, so its geometry is computed from
        // the state the change leaves behind.
        Tree cold;
        change.apply(cold);
        const auto warmNodes = warm.All();
        const auto coldNodes = cold.All();
        for (size_t i = 0; i < warmNodes.size(); ++i)
            ExpectSame(Read(*warmNodes[i]), Read(*coldNodes[i]), std::string(change.name) + ", " + warmNodes[i]->Name());
        for (GameObject* go : warm.All()) engine::Object::DestroyImmediate(go);
        for (GameObject* go : cold.All()) engine::Object::DestroyImmediate(go);
    }
}

// Reads C after every step, so each step starts with caches filled by the one before. Only A and B
// are changed; C itself is never written.
TEST_F(GeometryCacheTest, CachedValuesFollowARunningChangeFrameByFrame) {
    Tree t;
    for (int step = 0; step < 5; ++step) {
        t.a->Rect().SetAnchoredPosition({step * 10.0f, 0});
        t.b->Rect().SetLocalScale({1.0f + step, 1.0f});
        // Rebuilds C's position by hand: C's local position goes through B's local matrix, then
        // through A's world matrix. The last step has A at x = 40 and B scaled by 5 along x.
        const Vector2 expected = t.a->Rect().WorldMatrix().Apply(t.b->Rect().LocalMatrix().Apply(t.c->Rect().LocalPosition()));
        EXPECT_NEAR(t.c->Rect().Position().x, expected.x, 1e-3f) << step;
        EXPECT_NEAR(t.c->Rect().Position().y, expected.y, 1e-3f) << step;
    }
}

}  // namespace
