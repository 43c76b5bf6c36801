/*
 * Checks where layout groups put and size their children by building small node trees, running a
 * layout and comparing rectangles measured from the parent's top-left corner. The table-driven
 * part makes the children, lets the case add and configure its group, forces one rebuild and
 * compares the outcome with the listed rectangles. The tests on fitting, repeated layout and
 * nesting step engine frames instead, so there a change can be read only after StepFrames. They
 * cover which changes make a group run again and that an outer group sizes an inner one before the
 * inner one places its own children.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {
using engine::GameObject;
using engine::Rect;
using engine::Vector2;

// A child's rectangle as x, y from the parent's top-left corner (y downwards), width, height.
Rect FromTopLeft(const GameObject& parent, const GameObject& child) {
    // World y grows upwards: corner 0 is the bottom left, 1 the top left, 2 the top right. Taking
    // the child's top from the parent's top therefore gives a y that grows downwards. Both sets of
    // corners are in world space, so the parent's own position cancels out.
    Vector2 p[4], c[4];
    parent.Rect().GetWorldCorners(p);
    child.Rect().GetWorldCorners(c);
    return {c[0].x - p[0].x, p[1].y - c[1].y, c[2].x - c[0].x, c[1].y - c[0].y};
}

// One row of the table. `setup` runs once the children exist and before the layout, so it can add
// the group to the parent and also alter single children.
struct LayoutCase {
    std::string name;
    int children;
    // The size each child starts with. It survives on an axis the group does not control; a grid
    // replaces it with its cell size.
    Vector2 childSize;
    std::function<void(GameObject& parent, std::vector<GameObject*>& kids)> setup;
    // Kept in child order. It may be shorter than `children`: the skipping case makes four and
    // lists two.
    std::vector<Rect> expected;  // of the children that take part
};

// Shown by GoogleTest for GetParam(): the case's name, never its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest makes a new fixture object for each case, so `setup` can change the parent and
// children freely.
class LayoutGroupTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutGroupTest, PlacesChildren) {
    const LayoutCase& c = GetParam();
    auto* canvas = MakeCanvas();
    // The expected rectangles of all cases are worked out from this 400 by 200 parent.
    auto* parent = MakeNode(canvas, "Parent", {0, 0}, {400, 200});
    std::vector<GameObject*> kids;
    for (int i = 0; i < c.children; ++i) kids.push_back(MakeImage(parent, "C" + std::to_string(i), {0, 0}, c.childSize)->gameObject());
    // The group has to be in place before the forced rebuild below, which lays the row out at once
    // without running a frame.
    c.setup(*parent, kids);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent->Rect());
    // Gathers only the children a group should place, so a skipped child leaves no gap in the
    // indices compared with `expected`.
    std::vector<Rect> got;
    for (GameObject* k : kids)
        if (k->ActiveInHierarchy() && !(k->GetComponent<engine::LayoutElement>() && k->GetComponent<engine::LayoutElement>()->ignoreLayout))
            got.push_back(FromTopLeft(*parent, *k));
    // Fatal, because the loop below indexes `expected` by the size of `got` and would read past
    // its end if fewer rectangles were listed.
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, c.expected[i].x, 0.01f) << "child " << i;
        EXPECT_NEAR(got[i].y, c.expected[i].y, 0.01f) << "child " << i;
        EXPECT_NEAR(got[i].width, c.expected[i].width, 0.01f) << "child " << i;
        EXPECT_NEAR(got[i].height, c.expected[i].height, 0.01f) << "child " << i;
    }
}

template <typename G>
G* Group(GameObject& parent) {
    return parent.AddComponent<G>();
}

// The width of each of three equal children: 400 less 5 + 5 of padding and two gaps of 10 leaves
// 370 to share, about 123.33 each.
const float kThird = 370.0f / 3.0f;

// The function at the end names each test after its case, so the names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutGroupTest,
    ::testing::Values(
        LayoutCase{"RowWithPaddingAndSpacing", 3, {50, 40},
                   [](GameObject& p, auto&) {
                       // Each left edge is the previous one plus 50 of width and 10 of spacing: 5,
                       // 65, 125. Spacing goes between children, not before the first.
                       auto* g = Group<engine::HorizontalLayoutGroup>(p);
                       g->padding = {5, 5, 5, 5};
                       g->spacing = 10;
                   },
                   {{5, 5, 50, 40}, {65, 5, 50, 40}, {125, 5, 50, 40}}},
        LayoutCase{"RowCentred", 3, {50, 40},
                   [](GameObject& p, auto&) {
                       // Centring works inside the padding. The children need 3 * 50 + 2 * 10 =
                       // 170 of the 390 available, so half of the spare 220 plus the padding of 5
                       // starts them at 115. Vertically (190 - 40) / 2 + 5 gives 80.
                       auto* g = Group<engine::HorizontalLayoutGroup>(p);
                       g->padding = {5, 5, 5, 5};
                       g->spacing = 10;
                       g->childAlignment = engine::TextAnchor::MiddleCenter;
                   },
                   {{115, 80, 50, 40}, {175, 80, 50, 40}, {235, 80, 50, 40}}},
        LayoutCase{"RowControlledAndExpanded", 3, {50, 40},
                   [](GameObject& p, auto&) {
                       auto* g = Group<engine::HorizontalLayoutGroup>(p);
                       g->padding = {5, 5, 5, 5};
                       g->spacing = 10;
                       // Both flags matter: control lets the group set the widths, expand hands
                       // out the spare width in equal shares. Height is left uncontrolled, so the
                       // children keep their 40.
                       g->childControlWidth = true;
                       g->childForceExpandWidth = true;
                   },
                   {{5, 5, kThird, 40}, {15 + kThird, 5, kThird, 40}, {25 + 2 * kThird, 5, kThird, 40}}},
        LayoutCase{"ColumnWithPreferredHeights", 2, {50, 40},
                   [](GameObject& p, auto& kids) {
                       auto* g = Group<engine::VerticalLayoutGroup>(p);
                       // With the height controlled, the LayoutElement values 30 and 50 replace
                       // the starting 40, and the second child begins at 30. The width is expanded
                       // to the full 400.
                       g->childControlHeight = true;
                       g->childControlWidth = true;
                       g->childForceExpandWidth = true;
                       // `kids` is an `auto&` parameter, so its type depends on a template
                       // argument and the `template` keyword is needed for the compiler to read
                       // `<` as the start of an argument list.
                       kids[0]->template AddComponent<engine::LayoutElement>()->preferredHeight = 30;
                       kids[1]->template AddComponent<engine::LayoutElement>()->preferredHeight = 50;
                   },
                   {{0, 0, 400, 30}, {0, 30, 400, 50}}},
        LayoutCase{"ColumnLowerRight", 2, {50, 40},
                   [](GameObject& p, auto&) {
                       // The column is 40 + 10 + 40 = 90 high, so it starts at 200 - 90 = 110 and
                       // ends on the bottom edge; 400 - 50 puts both children at 350.
                       auto* g = Group<engine::VerticalLayoutGroup>(p);
                       g->spacing = 10;
                       g->childAlignment = engine::TextAnchor::LowerRight;
                   },
                   {{350, 110, 50, 40}, {350, 160, 50, 40}}},
        LayoutCase{"SkipsInactiveAndIgnoredChildren", 4, {50, 40},
                   [](GameObject& p, auto& kids) {
                       auto* g = Group<engine::HorizontalLayoutGroup>(p);
                       g->spacing = 10;
                       // Children 1 and 2 drop out in two different ways, and neither they nor
                       // their spacing may take up room: child 3 follows child 0 directly, at 50 +
                       // 10 = 60.
                       kids[1]->SetActive(false);
                       kids[2]->template AddComponent<engine::LayoutElement>()->ignoreLayout = true;
                   },
                   {{0, 0, 50, 40}, {60, 0, 50, 40}}},
        LayoutCase{"GridFlexibleFillsRows", 5, {10, 10},
                   [](GameObject& p, auto&) {
                       // The column count follows from the width: three cells need 3 * 100 + 2 *
                       // 10 = 320, a fourth would need 430 and does not fit in 400. The fourth
                       // child therefore opens a second row at 50 + 10 = 60.
                       auto* g = Group<engine::GridLayoutGroup>(p);
                       g->cellSize = {100, 50};
                       g->spacing = {10, 10};
                   },
                   {{0, 0, 100, 50}, {110, 0, 100, 50}, {220, 0, 100, 50}, {0, 60, 100, 50}, {110, 60, 100, 50}}},
        LayoutCase{"GridTwoColumnsFromUpperRight", 3, {10, 10},
                   [](GameObject& p, auto&) {
                       auto* g = Group<engine::GridLayoutGroup>(p);
                       g->cellSize = {100, 50};
                       g->spacing = {10, 10};
                       g->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
                       g->constraintCount = 2;
                       // The corner changes the filling order within the block, not where the
                       // block sits. Two columns are 210 wide and still start at the left, so the
                       // first child takes x = 110, the second 0, and the third goes back to 110
                       // in the next row.
                       g->startCorner = engine::GridLayoutGroup::Corner::UpperRight;
                   },
                   {{110, 0, 100, 50}, {0, 0, 100, 50}, {110, 60, 100, 50}}},
        LayoutCase{"GridCentredColumnFirst", 3, {10, 10},
                   [](GameObject& p, auto&) {
                       auto* g = Group<engine::GridLayoutGroup>(p);
                       g->cellSize = {100, 50};
                       g->spacing = {10, 10};
                       // Filling runs down before it runs across: with two rows, the third child
                       // starts a second column. The block is then 210 by 110, which centred in
                       // 400 by 200 starts at 95, 45.
                       g->startAxis = engine::GridLayoutGroup::Axis::Vertical;
                       g->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
                       g->constraintCount = 2;
                       g->childAlignment = engine::TextAnchor::MiddleCenter;
                   },
                   {{95, 45, 100, 50}, {95, 105, 100, 50}, {205, 45, 100, 50}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST_F(UiTest, ContentSizeFitterGrowsScrollContentWithItsColumn) {
    auto* canvas = MakeCanvas();
    // Starts far too low for its rows, so the expected height of 235 can come only from the
    // fitter.
    auto* content = MakeNode(canvas, "Content", {0, 0}, {300, 10});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    // The last two values are the top and bottom padding; the sums below count 10 at each end.
    column->padding = {0, 0, 10, 10};
    column->spacing = 5;
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) MakeImage(content, "Row" + std::to_string(i), {0, 0}, {300, 50});
    Engine().StepFrames(1);  // the UI system lays out every frame
    EXPECT_FLOAT_EQ(content->Rect().Size().y, 10 + 4 * 50 + 3 * 5 + 10);
    // Each row takes 50 plus 5 of spacing, so the fourth starts at 10 + 3 * 55 = 175. Measuring
    // from the content's top edge keeps this independent of how the growth moved that edge.
    EXPECT_NEAR(FromTopLeft(*content, *content->Child(3)).y, 10 + 3 * 55, 0.01f);
}

TEST_F(UiTest, GroupsLayOutAgainOnlyWhenTheirInputsChange) {
    auto* canvas = MakeCanvas();
    auto* row = MakeNode(canvas, "Row", {0, 0}, {400, 100});
    row->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 10;
    auto* first = MakeImage(row, "A", {0, 0}, {50, 40})->gameObject();
    Engine().StepFrames(1);
    const Vector2 placed = first->Rect().AnchoredPosition();

    // A shake or a tween moves the child: the next frames leave it where it was put.
    first->Rect().SetAnchoredPosition(placed + Vector2{7, 3});
    // Two frames, so that a group which lays out each frame, or one frame late, would be caught
    // pulling the child back.
    Engine().StepFrames(2);
    EXPECT_EQ(first->Rect().AnchoredPosition(), (placed + Vector2{7, 3}));

    // A new child changes the inputs: the row is laid out again.
    MakeImage(row, "B", {0, 0}, {50, 40});
    Engine().StepFrames(1);
    // The new layout also discards the offset of 7, 3, as the group computes positions afresh and
    // does not add to the present ones. The second child lands at 50 + 10 = 60.
    EXPECT_EQ(first->Rect().AnchoredPosition(), placed);
    EXPECT_NEAR(FromTopLeft(*row, *row->Child(1)).x, 60, 0.01f);
    // So does a child's size.
    row->Child(1)->Rect().SetAnchoredPosition({500, 500});
    // The second child was just moved far away, so finding it at 80 + 10 = 90 proves that the row
    // was placed again after the resize.
    first->Rect().SetSizeDelta({80, 40});
    Engine().StepFrames(1);
    EXPECT_NEAR(FromTopLeft(*row, *row->Child(1)).x, 90, 0.01f);
}

TEST_F(UiTest, ARowIsLaidOutAgainWhenItsNodesChange) {
    // A right-aligned row of three 50-wide images, 10 apart, stretched across a 400-wide holder;
    // each change is followed by one frame, and the row then reads as the listed left edges of
    // its children (in child order; an inactive child stays where it was).
    struct Case {
        const char* what;
        std::function<void(GameObject& row, GameObject& other)> change;
        std::vector<float> lefts;
    };
    // Before each change the left edges are 230, 290 and 350, as 170 of content ends at 400.
    // Resizing the first child to 80 makes that 200, so it starts at 200 while the others stay
    // put. Deactivating the middle one moves the first to 290, where the inactive child still
    // stands, hence the repeated value.
    const Case cases[] = {
        {"a child resized", [](GameObject& row, GameObject&) { row.Child(0)->Rect().SetSizeDelta({80, 40}); },
         {200, 290, 350}},
        {"a child deactivated", [](GameObject& row, GameObject&) { row.Child(1)->SetActive(false); },
         {290, 290, 350}},
        {"a child re-parented in", [](GameObject& row, GameObject& other) { other.Child(0)->SetParent(&row, false); },
         {170, 230, 290, 350}},
        {"a child re-parented out", [](GameObject& row, GameObject& other) { row.Child(0)->SetParent(&other, false); },
         {290, 350}},
        {"children reordered",
         [](GameObject& row, GameObject&) {
             // The narrow child now comes first: 20 + 10 + 50 + 10 + 50 = 140, so the row starts
             // at 260 and the next child at 290.
             row.Child(2)->Rect().SetSizeDelta({20, 40});
             row.Child(2)->SetAsFirstSibling();
         },
         {260, 290, 350}},
        {"the row re-parented under a 200-wide holder",
         [](GameObject& row, GameObject& other) { row.SetParent(&other, false); }, {30, 90, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts on a restarted engine, so the components are registered and the UI
        // system is installed again before any node is made.
        RestartEngine();
        engine::RegisterUiComponents();
        ui_ = engine::UiSystem::Install();
        auto* canvas = MakeCanvas();
        auto* holder = MakeNode(canvas, "Holder", {0, 0}, {400, 100});
        auto* row = MakeNode(holder, "Row", {0, 0}, {0, 0});
        // Anchored to all four corners with no extra size, the row takes its holder's width. Moved
        // under the 200-wide node it shrinks to 200, and its 170 of content starts at 30.
        row->Rect().SetAnchors({0, 0}, {1, 1});
        auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
        group->spacing = 10;
        group->childAlignment = engine::TextAnchor::UpperRight;
        for (int i = 0; i < 3; ++i) MakeImage(row, "Item" + std::to_string(i), {0, 0}, {50, 40});
        auto* other = MakeNode(canvas, "Other", {0, 0}, {200, 100});
        MakeImage(other, "Spare", {0, 0}, {50, 40});
        // Places the row once in its original state, so the next frame has to notice the change
        // and not merely do a first layout.
        Engine().StepFrames(1);
        c.change(*row, *other);
        Engine().StepFrames(1);
        std::vector<float> lefts;
        // Counts the children after the change, so the re-parenting cases yield four or two
        // values. Rounding allows the exact comparison of vectors.
        for (size_t i = 0; i < row->ChildCount(); ++i)
            lefts.push_back(std::round(FromTopLeft(*row, *row->Child(i)).x));
        EXPECT_EQ(lefts, c.lefts);
    }
}

TEST_F(UiTest, GroupsComingAndGoingAreLaidOutParentsFirst) {
    // The inner column is made before the row that sizes it, then moved under it: in one frame
    // the row sizes it and it lays out its children with that size.
    auto* canvas = MakeCanvas();
    auto* column = MakeNode(canvas, "Column", {0, 0}, {10, 10});
    auto* inner = column->AddComponent<engine::VerticalLayoutGroup>();
    inner->childControlWidth = inner->childForceExpandWidth = true;
    MakeImage(column, "Cell", {0, 0}, {10, 30});
    auto* row = MakeNode(canvas, "Row", {0, 0}, {300, 100});
    auto* outer = row->AddComponent<engine::HorizontalLayoutGroup>();
    outer->childControlWidth = outer->childForceExpandWidth = true;
    Engine().StepFrames(1);
    // `false` keeps the local values and not the world position. The column, so far 10 wide,
    // becomes the row's only child and is due the whole 300.
    column->SetParent(row, false);
    Engine().StepFrames(1);
    EXPECT_NEAR(column->Rect().Size().x, 300, 0.01f);
    EXPECT_NEAR(column->Child(0)->Rect().Size().x, 300, 0.01f) << "the column laid out after the row sized it";

    // A disabled group leaves its children alone; enabled again, it lays them out.
    outer->SetEnabled(false);
    // The row is off, so the new image must keep the 40 it was made with. Once the row is enabled,
    // two children share 300 and get 150 each.
    MakeImage(row, "Late", {0, 0}, {40, 40});
    Engine().StepFrames(1);
    EXPECT_NEAR(row->Child(1)->Rect().Size().x, 40, 0.01f);
    outer->SetEnabled(true);
    Engine().StepFrames(1);
    EXPECT_NEAR(row->Child(1)->Rect().Size().x, 150, 0.01f);
    // So does one whose object was inactive while its children changed.
    row->SetActive(false);
    MakeImage(row, "Later", {0, 0}, {40, 40});
    // Activation alone has to bring on a new layout, since the child was added while the row could
    // not react. Three children now get 100 each.
    row->SetActive(true);
    Engine().StepFrames(1);
    EXPECT_NEAR(row->Child(2)->Rect().Size().x, 100, 0.01f);
}

TEST_F(UiTest, TextPreferredSizeDrivesAControlledRow) {
    auto* canvas = MakeCanvas();
    auto* row = MakeNode(canvas, "Row", {0, 0}, {1000, 100});
    auto* g = row->AddComponent<engine::HorizontalLayoutGroup>();
    // Width is controlled but not expanded here, so each text gets its preferred width in place of
    // the 10 its node starts with.
    g->childControlWidth = true;
    auto* shortText = MakeNode(row, "Short", {0, 0}, {10, 50})->AddComponent<engine::Text>();
    auto* longText = MakeNode(row, "Long", {0, 0}, {10, 50})->AddComponent<engine::Text>();
    shortText->SetText("ab");
    longText->SetText("abcdefgh");
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row->Rect());
    // Eight letters against two should be about four times as wide; 3.5 leaves room for differing
    // letter widths.
    EXPECT_GT(longText->transform().Size().x, 3.5f * shortText->transform().Size().x);
    EXPECT_NEAR(longText->transform().Size().x, longText->PreferredWidth(), 0.01f);
}

}  // namespace
}  // namespace ui_test
