// Resources by path and the layout loader: case-insensitive typed cached loading, building
// layouts with their components, bad layouts and Instantiate placement.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::GameObject;
using engine::Layout;
using engine::Resources;
using engine::Vector2;

// A component that takes a "text" property and remembers whether its properties arrived
// before Awake.
struct LayoutLabel : engine::Component {
    std::string text;
    bool propertiesBeforeAwake = false;
    // Set by ApplyProperties and read in Awake, which is how the order of the two calls is
    // recorded.
    bool applied = false;
    // Tells a missing Awake (0) from a repeated one (2 or more).
    int awakes = 0;
    void ApplyProperties(const nlohmann::json& p) override {
        applied = true;
        // A component entry without "text" gives an empty label instead of throwing.
        text = p.value("text", "");
    }

protected:
    void Awake() override {
        ++awakes;
        propertiesBeforeAwake = applied;
    }
};

class LayoutTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up first; the registration then ties the name used as "type" in
        // the layouts to this class.
        EngineTest::SetUp();
        engine::ComponentRegistry::Register<LayoutLabel>("LayoutLabel");
    }
    void Write(const std::string& relative, const std::string& text) {
        const auto file = resources.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of the statement
        // and complete before it is indexed.
        std::ofstream(file) << text;
    }
    // Indexes the files written so far.
    void UseResources() { Resources::SetRoot(resources.Path()); }

    // Each test has its own folder, so files written by one test are not seen by another. A file
    // becomes a resource only if it was written before UseResources.
    testing_support::TempDir resources;
};

// Holds five nodes: BetPanel, Content, "Select Bet " with its trailing blank, AddBtn and Hint.
// Between them they cover a stretched rect, the "anchor" short form, scale and rotation, nested
// components and an inactive node.
const char* kBetPanel = R"({
  "name": "BetPanel",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "components": [{"type": "LayoutLabel", "text": "root"}],
  "children": [
    {"name": "Content", "children": [
      {"name": "Select Bet ", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "pos": [0, -20], "size": [300, 80]},
       "scale": [2, 2], "rotation": 15,
       "children": [{"name": "AddBtn", "components": [{"type": "LayoutLabel", "text": "+"}]}]},
      {"name": "Hint", "active": false, "components": [{"type": "LayoutLabel", "text": "hidden"}]}
    ]}
  ]
})";

TEST_F(LayoutTest, ResourcesLoadByPathIgnoringCaseTypedAndCached) {
    Write("Prefabs/UIPanel/BetPanel.json", kBetPanel);
    Write("GameData/Config.txt", "hello");
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end. The size check of 3 below shows that such bytes survive loading.
    Write("GameData/Blob.bytes", std::string("\0\1\2", 3));
    UseResources();

    auto text = Resources::LoadText("gamedata/CONFIG");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "hello");
    // Compares pointers, not text: the same asset comes back although the path is spelled with
    // other letters.
    EXPECT_EQ(Resources::LoadText("GameData/Config"), text) << "cached";
    EXPECT_EQ(Resources::LoadText("GameData/Blob")->Size(), 3u);
    EXPECT_EQ(Resources::LoadText("GameData/Config.txt"), text) << "an extension may be given";

    auto layout = Resources::LoadLayout("prefabs/uipanel/betpanel");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->NodeCount(), 5u);
    // The cache keeps types apart, so the file already loaded as a layout can still be read as
    // plain text.
    EXPECT_EQ(Resources::LoadText("Prefabs/UIPanel/BetPanel")->Text(), kBetPanel) << "same file, other type";
    // The folder is matched without regard to case, while the result has the file's own spelling
    // and no extension.
    EXPECT_EQ(Resources::List("prefabs", ".json"), std::vector<std::string>{"Prefabs/UIPanel/BetPanel"});

    engine::LogCapture log;
    EXPECT_EQ(Resources::LoadText("GameData/Missing"), nullptr);
    EXPECT_EQ(Resources::LoadText("gamedata/missing"), nullptr);
    EXPECT_EQ(Resources::LoadLayout("GameData/Config"), nullptr) << "a text file is not a layout";
    EXPECT_EQ(log.Count("GameData/Missing"), 1) << "a missing resource is logged once";
    // One line is for the missing file, whose second spelling counts as the same path, and one is
    // for the text file that does not parse as a layout.
    EXPECT_EQ(log.Lines().size(), 2u);

    // A weak pointer watches the asset without holding it, so the last check can tell whether the
    // cache let go. While text still holds it, unloading must leave it in place.
    std::weak_ptr<const engine::TextAsset> weak = text;
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::LoadText("gamedata/config.TXT"), text) << "an asset still held stays cached";
    text.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(weak.expired());
}

// A link used to be indexed under its target's path (a link to ../outside.txt loaded as
// "../outside"): links are named by their own place, and those leading out are skipped.
TEST_F(LayoutTest, LinkedResourcesAreNamedByTheirOwnPathAndMayNotLeaveTheFolder) {
    Write("GameData/Config.txt", "hello");
    testing_support::TempDir outside;
    std::ofstream(outside.Path() / "outside.txt") << "secret";
    std::filesystem::create_directories(resources.Path() / "Texts");
    // A relative target is resolved from the link's own folder: from Texts, ../GameData/Config.txt
    // stays inside the resource folder, so this link is accepted.
    std::filesystem::create_symlink("../GameData/Config.txt", resources.Path() / "Texts" / "Inside.txt");
    std::filesystem::create_symlink(outside.Path() / "outside.txt", resources.Path() / "Texts" / "Outside.txt");
    // Climbs out of Texts and out of the resource folder, then enters the other temporary folder
    // by name. It reaches the file only if both temporary folders share a parent.
    std::filesystem::create_symlink("../../" + outside.Path().filename().string() + "/outside.txt",
                                    resources.Path() / "Texts" / "Relative.txt");
    // Links are checked while the folder is indexed, so the capture has to start before
    // UseResources.
    engine::LogCapture log;
    UseResources();
    // One line each for the absolute link and the relative one.
    EXPECT_EQ(log.Count("a link that leads out of the resource folder"), 2);
    const auto inside = Resources::LoadText("Texts/Inside");
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->Text(), "hello");
    EXPECT_EQ(Resources::LoadText("GameData/Config")->Text(), "hello");
    EXPECT_EQ(Resources::LoadText("Texts/Outside"), nullptr);
    EXPECT_EQ(Resources::LoadText("Texts/Relative"), nullptr);
    // Asking for the target by a path with ".." finds nothing either, since only indexed names
    // load.
    EXPECT_EQ(Resources::LoadText("../" + outside.Path().filename().string() + "/outside"), nullptr);
    EXPECT_EQ(Resources::List("texts", ".txt"), std::vector<std::string>{"Texts/Inside"});
}

TEST_F(LayoutTest, InstantiateBuildsTheTreeWithNamesRectsAndComponents) {
    Write("Prefabs/UIPanel/BetPanel.json", kBetPanel);
    UseResources();
    auto* canvas = GameObject::Create("Canvas");
    canvas->Rect().SetSizeDelta({1334, 750});

    auto* panel = Layout::Instantiate("PREFABS/UIPanel/betPanel", canvas);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Parent(), canvas);
    auto* select = panel->Find("Content/Select Bet ");
    ASSERT_NE(select, nullptr);
    auto* add = panel->Find("Content/Select Bet /AddBtn");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->GetComponent<LayoutLabel>()->text, "+");
    // Properties come first, so a component can already use them in its Awake.
    EXPECT_TRUE(add->GetComponent<LayoutLabel>()->propertiesBeforeAwake);
    EXPECT_EQ(add->GetComponent<LayoutLabel>()->TypeName(), "LayoutLabel");
    EXPECT_EQ(panel->GetComponent<LayoutLabel>()->text, "root");

    const auto& r = select->Rect();
    // The layout gives a single "anchor", which sets both the minimum and the maximum.
    EXPECT_EQ(r.AnchorMin(), Vector2(0.5f, 1));
    EXPECT_EQ(r.AnchorMax(), Vector2(0.5f, 1));
    EXPECT_EQ(r.Pivot(), Vector2(0.5f, 1));
    EXPECT_EQ(r.AnchoredPosition(), Vector2(0, -20));
    EXPECT_EQ(r.SizeDelta(), Vector2(300, 80));
    EXPECT_EQ(r.LocalScale(), Vector2(2, 2));
    EXPECT_FLOAT_EQ(r.LocalRotation(), 15);
    // Stretched anchors with a size of zero take exactly the canvas size.
    EXPECT_EQ(panel->Rect().Size(), Vector2(1334, 750));

    auto* hint = panel->Find("Content/Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_EQ(hint->GetComponent<LayoutLabel>()->awakes, 0) << "no Awake on an inactive node";
    EXPECT_EQ(hint->GetComponent<LayoutLabel>()->text, "hidden") << "properties are applied anyway";
}

TEST_F(LayoutTest, MalformedLayoutsLogOneLineNamingFileAndNodeAndCreateNothing) {
    // The node is searched for in quotes, so it must match the whole name in the message: a path
    // from the root in most cases, but just "Broken" for the syntax error.
    struct Case {
        const char* text;
        const char* node;  // the node the message must name
    };
    // The cases cover a stray comma, wrong value types, a component without a type, a child
    // without a name, which is reported on its parent, a rotation that fits a double but not a
    // float, and a top level that is not an object.
    const Case cases[] = {
        {R"({"name": "Root", "children": [{"name": "Broken", "rect": {"pos": [1, 2,]}}]})", "Broken"},
        {R"({"name": "Root", "children": [{"name": "Bad Rect ", "rect": {"size": [1]}}]})", "Root/Bad Rect "},
        {R"({"name": "Root", "children": [{"name": "Flag", "active": "yes"}]})", "Root/Flag"},
        {R"({"name": "Root", "children": [{"name": "Comp", "components": [{"text": "no type"}]}]})", "Root/Comp"},
        {R"({"name": "Root", "children": [{"name": "Kids", "children": {"name": "x"}}]})", "Root/Kids"},
        {R"({"name": "Root", "children": [{"rect": {}}]})", "Root"},
        {R"({"name": "Root", "rotation": 1e300})", "Root"},
        {R"([1, 2])", ""},
    };
    // All files are written before the single UseResources call. The second loop starts n at 0
    // again to arrive at the same paths in the same order.
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = "Prefabs/Bad" + std::to_string(n++);
        Write(path + ".json", c.text);
    }
    UseResources();
    n = 0;
    for (const Case& c : cases) {
        const std::string path = "Prefabs/Bad" + std::to_string(n++);
        engine::LogCapture log;
        EXPECT_EQ(Layout::Instantiate(path, nullptr), nullptr) << c.text;
        // The second attempt must fail as well, but without a second line: the failure of a path
        // is reported once.
        EXPECT_EQ(Layout::Instantiate(path, nullptr), nullptr) << c.text;
        ASSERT_EQ(log.Lines().size(), 1u) << c.text;
        EXPECT_NE(log.Lines()[0].find(path), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find("\"" + std::string(c.node) + "\""), std::string::npos) << log.Lines()[0];
    }
    // Nothing is left in the scene, not even the valid Root above a broken child.
    EXPECT_EQ(Engine().ActiveScene().RootCount(), 0u);
}

// Inputs found by fuzzing the loader: each used to abort the game (a number that does not fit a
// double threw out of the parser) or overflow the stack (recursive node parsing).
TEST_F(LayoutTest, OverflowingNumbersAndDeepNestingAreRefusedWithOneLine) {
    // Left open on purpose: each pass of the first loop opens one more child inside the last, the
    // second loop closes them from the inside out, and the final brace closes the root.
    std::string deepNodes = R"({"name":"n")";
    for (int i = 0; i < 20000; ++i) deepNodes += R"(,"children":[{"name":"n")";
    for (int i = 0; i < 20000; ++i) deepNodes += "}]";
    deepNodes += "}";
    // Only one node deep, but with 20000 arrays nested in a component property, so a limit that
    // counts nodes alone would not catch it.
    const std::string deepArrays = R"({"name":"a","components":[{"type":"X","v":)" + std::string(20000, '[') +
                                   std::string(20000, ']') + "}]}";
    // The largest double is about 1.8e308, so 1e400 overflows; it is tried inside a node and in a
    // bare array.
    const std::vector<std::string> cases = {R"({"name":"a","rotation":1e400})", "[1e400]", deepNodes, deepArrays};
    for (size_t n = 0; n < cases.size(); ++n) Write("Prefabs/Fuzz" + std::to_string(n) + ".json", cases[n]);
    UseResources();
    for (size_t n = 0; n < cases.size(); ++n) {
        const std::string path = "Prefabs/Fuzz" + std::to_string(n);
        engine::LogCapture log;
        EXPECT_EQ(Layout::Instantiate(path, nullptr), nullptr) << path;
        ASSERT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_NE(log.Lines()[0].find(path), std::string::npos) << log.Lines()[0];
    }
    EXPECT_EQ(Engine().ActiveScene().RootCount(), 0u);

    // The limit leaves room for real layouts: 100 nested nodes load.
    std::string nested = R"({"name":"n")";
    for (int i = 0; i < 100; ++i) nested += R"(,"children":[{"name":"n")";
    for (int i = 0; i < 100; ++i) nested += "}]";
    nested += "}";
    // Parses the text directly, without a file or an index; the second argument is the layout's
    // name.
    const auto layout = Layout::Parse(nested, "Nested");
    ASSERT_NE(layout, nullptr);
    // The root and 100 nodes nested below it.
    EXPECT_EQ(layout->NodeCount(), 101u);
}

TEST_F(LayoutTest, UnknownComponentTypesAreLoggedOnceAndLeftOut) {
    Write("Prefabs/Odd.json", R"({"name": "Odd", "components": [{"type": "NoSuchWidget"}, {"type": "LayoutLabel"}],
        "children": [{"name": "Kid", "components": [{"type": "NoSuchWidget"}]}]})");
    UseResources();
    engine::LogCapture log;
    auto* a = Layout::Instantiate("Prefabs/Odd", nullptr);
    auto* b = Layout::Instantiate("Prefabs/Odd", nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The unknown type stands on two nodes and the layout is built twice, four times in all, yet
    // it is logged once.
    EXPECT_EQ(log.Count("NoSuchWidget"), 1);
    EXPECT_NE(log.Lines()[0].find("Prefabs/Odd"), std::string::npos);
    EXPECT_EQ(a->Components().size(), 2u);  // RectTransform and the known one
    ASSERT_NE(a->Find("Kid"), nullptr);
    // Only the RectTransform is left on Kid; the node itself is still created.
    EXPECT_EQ(a->Find("Kid")->Components().size(), 1u);
}

TEST_F(LayoutTest, InstantiateKeepsLocalLayoutOrWorldPosition) {
    Write("Prefabs/Dot.json", R"({"name": "Dot", "rect": {"pos": [30, 40], "size": [10, 10]}})");
    UseResources();
    auto* parent = GameObject::Create("Parent");
    parent->Rect().SetAnchoredPosition({100, 100});
    parent->Rect().SetLocalScale({2, 2});

    auto* local = Layout::Instantiate("Prefabs/Dot", parent, false);
    EXPECT_EQ(local->Rect().AnchoredPosition(), Vector2(30, 40));
    // The parent's scale and position apply: 100 + 2 * 30 = 160 and 100 + 2 * 40 = 180.
    EXPECT_EQ(local->Rect().Position(), Vector2(160, 180));
    // With true, the position written in the file is taken as a world position, so the dot stays
    // at (30, 40) whatever the parent's place and scale.
    auto* world = Layout::Instantiate("Prefabs/Dot", parent, true);
    EXPECT_NEAR(world->Rect().Position().x, 30, 1e-4);
    EXPECT_NEAR(world->Rect().Position().y, 40, 1e-4);
}

TEST_F(LayoutTest, CopiesOfLiveObjectsKeepNamesActivationPlacementAndComponents) {
    Write("Prefabs/BetPanel.json", kBetPanel);
    UseResources();
    auto* original = Layout::Instantiate("Prefabs/BetPanel", nullptr);
    ASSERT_NE(original, nullptr);
    auto* select = original->Find("Content/Select Bet ");
    // The original is changed before it is copied, so a copy rebuilt from the file alone would
    // show the old name, position and activation.
    select->SetName("Renamed");
    select->Rect().SetAnchoredPosition({5, 5});
    original->Find("Content/Hint")->SetActive(true);
    auto* holder = GameObject::Create("Holder");

    auto* copy = GameObject::Instantiate(*original, holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), holder);
    // The path uses the new name, so finding the node already proves that the rename was copied.
    auto* copiedSelect = copy->Find("Content/Renamed");
    ASSERT_NE(copiedSelect, nullptr);
    EXPECT_EQ(copiedSelect->Rect().AnchoredPosition(), Vector2(5, 5));
    EXPECT_TRUE(copy->Find("Content/Hint")->ActiveSelf());
    auto* label = copy->Find("Content/Renamed/AddBtn")->GetComponent<LayoutLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "+");
    // The original's label has had its own Awake, so a copied counter would read 2 after the
    // copy's Awake. A value of 1 means the copy started afresh.
    EXPECT_EQ(label->awakes, 1);
    // The copy has its own component and does not share the original's.
    EXPECT_NE(label, original->Find("Content/Renamed/AddBtn")->GetComponent<LayoutLabel>());
}

}  // namespace
