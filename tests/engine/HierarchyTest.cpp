// The object tree: finding objects, re-parenting, rect placement, scenes, messages and notices.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;

// The label tells instances apart, both when checking the order of a search and when two objects
// carry the same component type.
struct Tag : Component {
    std::string label;
};
// No object has one until GetOrAddComponent adds it, which lets the same test check a type search
// that finds nothing.
struct Marker : Component {};

class HierarchyTest : public testing_support::EngineTest {};

// Compares each axis on its own with a tolerance of 1e-3, since rotated and scaled positions are
// rounded.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST_F(HierarchyTest, FindsByExactPathNameAndComponentType) {
    auto* canvas = GameObject::Create("Canvas");
    auto* content = GameObject::Create("Content", canvas);
    auto* spaced = GameObject::Create("Bet Panel ", content);  // trailing blank is part of the name
    auto* button = GameObject::Create("AddBtn", spaced);
    button->AddComponent<Tag>()->label = "add";
    auto* hidden = GameObject::Create("Hidden", canvas);
    hidden->AddComponent<Tag>()->label = "hidden";
    hidden->SetActive(false);

    // The path is relative to the object searched from, so it starts below Canvas and leaves
    // Canvas out.
    EXPECT_EQ(canvas->Find("Content/Bet Panel /AddBtn"), button);
    EXPECT_EQ(canvas->Find("Content/Bet Panel/AddBtn"), nullptr);
    EXPECT_EQ(canvas->Find("content/Bet Panel /AddBtn"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(canvas->Find("Hidden"), hidden) << "paths find inactive children";
    // Unlike Find, this takes a bare name and reaches any depth: AddBtn lies three levels down.
    EXPECT_EQ(canvas->FindDescendant("AddBtn"), button);
    EXPECT_EQ(button->Path(), "Canvas/Content/Bet Panel /AddBtn");

    EXPECT_EQ(GameObject::FindInScenes("AddBtn"), button);
    // A leading slash makes the first part name a scene root; without it, as in the line above, a
    // bare name matches at any depth.
    EXPECT_EQ(GameObject::FindInScenes("/Canvas/Content/Bet Panel /AddBtn"), button);
    EXPECT_EQ(GameObject::FindInScenes("Hidden"), nullptr) << "scene search skips inactive objects";
    EXPECT_EQ(GameObject::FindInScenes("/AddBtn"), nullptr) << "a rooted name must be a root";

    // Two objects carry a Tag, but the one on the inactive Hidden counts only when true is passed.
    // The engine-wide search below follows the same rule.
    EXPECT_EQ(canvas->GetComponentsInChildren<Tag>().size(), 1u);
    EXPECT_EQ(canvas->GetComponentsInChildren<Tag>(true).size(), 2u);
    // The search starts at the object itself, so AddBtn's own Tag is the answer and no parent is
    // needed.
    EXPECT_EQ(button->GetComponentInParent<Tag>(), button->GetComponent<Tag>());
    EXPECT_EQ(Engine().FindObjectsOfType<Tag>().size(), 1u);
    EXPECT_EQ(Engine().FindObjectsOfType<Tag>(true).size(), 2u);
    EXPECT_EQ(Engine().FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(button->GetOrAddComponent<Tag>(), button->GetComponent<Tag>());
    EXPECT_NE(button->GetOrAddComponent<Marker>(), nullptr);
}

TEST_F(HierarchyTest, ComponentsInChildrenComeInHierarchyOrder) {
    auto* root = GameObject::Create("R");
    auto* a = GameObject::Create("A", root);
    auto* a1 = GameObject::Create("A1", a);
    auto* b = GameObject::Create("B", root);
    // Tags are added in the reverse of hierarchy order, so a result in order of creation would not
    // pass.
    for (auto* go : {b, a1, a, root}) go->AddComponent<Tag>()->label = go->Name();
    b->SetSiblingIndex(0);
    std::vector<std::string> order;
    for (Tag* t : root->GetComponentsInChildren<Tag>()) order.push_back(t->label);
    // Depth first, parent before children: R, then B, which was moved to index 0, then A followed
    // by its child A1.
    EXPECT_EQ(order, (std::vector<std::string>{"R", "B", "A", "A1"}));
    EXPECT_EQ(a->SiblingIndex(), 1);
    a->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), a);
    // An index past the end is clamped to the last place, which is 1 with two children.
    b->SetSiblingIndex(99);
    EXPECT_EQ(b->SiblingIndex(), 1);
}

TEST_F(HierarchyTest, RectPlacementFollowsAnchorsPivotAndParents) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->Rect().SetSizeDelta({1334, 750});
    auto* panel = GameObject::Create("Panel", canvas);
    auto& r = panel->Rect();
    r.SetAnchors({0, 0}, {1, 1});  // stretched, 20 units in on every side
    r.SetSizeDelta({-40, -40});
    // With anchors at opposite corners the size is the parent's plus the size delta: 1334 - 40 =
    // 1294 and 750 - 40 = 710.
    ExpectNear(r.Size(), {1294, 710}, "stretched size");
    ExpectNear(r.Position(), {0, 0}, "stretched centre");

    auto* corner = GameObject::Create("Corner", panel);
    auto& c = corner->Rect();
    c.SetAnchors({1, 1}, {1, 1});  // top right
    c.SetPivot({1, 1});
    c.SetSizeDelta({100, 50});
    c.SetAnchoredPosition({-10, -10});
    // The panel is centred on the origin, so its top right corner is at half its size, (647, 355).
    // The anchored offset takes 10 off each axis, giving (637, 345).
    ExpectNear(c.Position(), {647 - 10, 355 - 10}, "top-right corner");
    Vector2 corners[4];
    c.GetWorldCorners(corners);
    // With the pivot at (1, 1) the position is the top right corner, so the opposite one is (637 -
    // 100, 345 - 50). The rect spans x 537 to 637 and y 295 to 345, which decides the two point
    // checks below.
    ExpectNear(corners[0], {537, 295}, "bottom-left world corner");
    EXPECT_TRUE(c.ContainsWorldPoint({600, 320}));
    EXPECT_FALSE(c.ContainsWorldPoint({500, 320}));

    panel->Rect().SetLocalScale({2, 2});
    ExpectNear(c.Position(), {2 * 637, 2 * 345}, "scaled parent");
    // The scale is put back first so that the rotation is checked alone. A turn by 90 degrees maps
    // (x, y) to (-y, x), and so (637, 345) to (-345, 637).
    panel->Rect().SetLocalScale({1, 1});
    panel->Rect().SetLocalRotation(90);
    ExpectNear(c.Position(), {-345, 637}, "rotated parent");
    // Corner has no rotation of its own; the 90 degrees come from the panel.
    EXPECT_FLOAT_EQ(c.Rotation(), 90);
}

TEST_F(HierarchyTest, SetParentKeepsWorldPositionOrLocalLayout) {
    auto* a = GameObject::Create("A");
    a->Rect().SetAnchoredPosition({100, 0});
    a->Rect().SetLocalScale({2, 2});
    auto* b = GameObject::Create("B");
    b->Rect().SetAnchoredPosition({-50, 20});
    auto* kept = GameObject::Create("Kept", b);
    kept->Rect().SetAnchoredPosition({10, 10});
    auto* local = GameObject::Create("Local", b);
    local->Rect().SetAnchoredPosition({10, 10});

    const Vector2 before = kept->Rect().Position();
    // The world position is (-50 + 10, 20 + 10) = (-40, 30). Under A, which doubles scale, keeping
    // a world scale of 1 takes a local scale of 0.5.
    kept->SetParent(a, true);
    ExpectNear(kept->Rect().Position(), before, "world position kept");
    ExpectNear(kept->Rect().LossyScale(), {1, 1}, "world scale kept");
    local->SetParent(a, false);
    ExpectNear(local->Rect().AnchoredPosition(), {10, 10}, "local layout kept");
    // The same offset now counts from A and is doubled: 100 + 2 * 10 = 120 and 0 + 2 * 10 = 20.
    ExpectNear(local->Rect().Position(), {120, 20}, "moved with the new parent");

    engine::LogCapture log;
    // Kept is a child of A by now, so this would make A its own ancestor. The call leaves A a root
    // and logs one line.
    a->SetParent(kept);  // a cycle is refused
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    kept->SetParent(nullptr);
    EXPECT_EQ(kept->Parent(), nullptr);
    // The roots are A, B and Kept; Local is still under A.
    EXPECT_EQ(Engine().ActiveScene().RootCount(), 3u);
}

TEST_F(HierarchyTest, ParentActivationControlsChildren) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent);
    child->SetActive(false);
    parent->SetActive(false);
    // The child's own flag can change under an inactive parent, but it takes effect only once the
    // parent is active again.
    child->SetActive(true);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    auto* other = GameObject::Create("O");
    other->SetActive(false);
    // Moving under an inactive parent switches the child off in the hierarchy without a SetActive
    // call on it.
    child->SetParent(other);
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(HierarchyTest, SceneLoadsKeepPersistentObjectsOnly) {
    int builds = 0;
    Engine().RegisterScene("Lobby", [&] {
        ++builds;
        GameObject::Create("LobbyRoot");
    });
    Engine().LoadScene("Lobby");
    auto* keeper = GameObject::Create("Keeper");
    auto* keeperChild = GameObject::Create("KeeperChild", keeper);
    Engine().DontDestroyOnLoad(keeperChild);  // keeps the whole root
    // A Ref turns false once its object is destroyed, which is how the checks after the second
    // load see what went away. The assertion also shows that a load outside a frame has built its
    // scene by the time it returns.
    Ref<GameObject> lobbyRoot(GameObject::FindInScenes("LobbyRoot"));
    ASSERT_TRUE(lobbyRoot);

    struct Loader : Component {
        void Update() override {
            // Loads a scene from inside Update, although that load destroys this very object. The
            // flag is written after the call, so the component has to outlive it.
            if (!done) engine::Engine::Current().LoadScene("Lobby");
            done = true;
        }
        bool done = false;
    };
    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    Ref<Loader> loaderRef(loader);
    Engine().StepFrames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(lobbyRoot);
    EXPECT_FALSE(loaderRef);
    // Asked for only the child, yet its root Keeper moved to the persistent scene as well, and
    // both survived the load.
    EXPECT_EQ(GameObject::FindInScenes("KeeperChild"), keeperChild);
    EXPECT_EQ(keeper->GetScene(), &Engine().PersistentScene());
    EXPECT_EQ(Engine().ActiveScene().Name(), "Lobby");
    EXPECT_NE(GameObject::FindInScenes("LobbyRoot"), nullptr);

    engine::LogCapture log;
    // A name that was never registered logs one line.
    Engine().LoadScene("Nowhere");
    EXPECT_EQ(log.Count("Nowhere"), 1);
}

// Handlers are registered in Awake, so messages arrive only after that has run. Results go into
// one list in order of arrival, for messages and notices alike.
struct Receiver : Component {
    std::vector<std::string> got;
    void Awake() override {
        AddMessageHandler("SetLabel", [this](const std::string& text) { got.push_back("label " + text); });
        AddMessageHandler("Explode", [](const std::string&) { throw std::runtime_error("kaboom"); });
    }
    void OnNotice(std::string_view notice) override { got.push_back(std::string(notice)); }
};

TEST_F(HierarchyTest, MessagesToANamedObjectAreCaughtAndLogged) {
    auto* go = GameObject::Create("Board Manager");
    auto* first = go->AddComponent<Receiver>();
    auto* second = go->AddComponent<Receiver>();
    engine::LogCapture log;
    // The message reaches every component on the object that handles it, so both receivers record
    // it.
    EXPECT_TRUE(Engine().SendMessageTo("Board Manager", "SetLabel", "7"));
    EXPECT_EQ(first->got, std::vector<std::string>{"label 7"});
    EXPECT_EQ(second->got, std::vector<std::string>{"label 7"});

    // True means that the object was found. It says nothing about the handlers, which both throw
    // here, nor about whether the method exists, as the next call shows.
    EXPECT_TRUE(Engine().SendMessageTo("Board Manager", "Explode", ""));
    EXPECT_EQ(log.Count("kaboom"), 2) << "each throwing handler is caught and logged";
    EXPECT_TRUE(Engine().SendMessageTo("Board Manager", "NoSuchMethod", ""));
    EXPECT_EQ(log.Count("NoSuchMethod"), 1);
    EXPECT_FALSE(Engine().SendMessageTo("Nobody", "SetLabel", "1"));
    EXPECT_EQ(log.Count("Nobody"), 1);
    go->SendMessage("NoSuchMethod", "", false);
    // The count covers the whole capture, so the one line is still that of the earlier
    // SendMessageTo call.
    EXPECT_EQ(log.Count("NoSuchMethod"), 1) << "no receiver required: no log";

    go->Notify("OnSpawn");
    EXPECT_EQ(first->got.back(), "OnSpawn");
    EXPECT_EQ(second->got.back(), "OnSpawn");
}

}  // namespace
