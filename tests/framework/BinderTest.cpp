// The widget-binder mechanism and the UI event forwarding.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/BinderRegistry.h"
#include "framework/panels/CtrlBinder.h"
#include "framework/panels/MyUITools.h"
#include "framework/startup/RegisterFramework.h"
#include "framework/panels/UIEventTriggerListener.h"
#include "tests/support/TestEngine.h"

using namespace framework;

namespace {
// The paths bound below start beneath the root, so the play button is "Content/PlayBtn" and not
// "DemoPanel/Content/PlayBtn". The failing cases rely on gaps here: PlayBtn carries no Text and
// has no "stars" child, while Item has one.
constexpr const char* kLayout = R"({
  "name": "DemoPanel",
  "children": [{"name": "Content", "children": [
      {"name": "PlayBtn", "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "SoundToggle", "components": [{"type": "Toggle"}]},
      {"name": "Title", "components": [{"type": "Text", "text": "Hi"}]},
      {"name": "Item", "children": [{"name": "stars"}]}
  ]}]
})";

// The handlers are virtual and the binder stores pointers to the base members. A call through such
// a pointer still dispatches virtually, so a derived panel gets its override called without a
// binder of its own.
class DemoPanelCtrl_Base : public BasePanel {
public:
    // The table is a function-local static, built on the first call and shared by all panels of
    // this class. It holds member pointers and paths but no panel, which is why the instance is
    // passed to FindObjs and InitUIEvent.
    static const CtrlBinder<DemoPanelCtrl_Base>& Binder() {
        static const auto binder = CtrlBinder<DemoPanelCtrl_Base>("DemoPanelCtrl_Base", "Prefabs/UIPanel/DemoPanel")
                                       .Node(&DemoPanelCtrl_Base::_content, "Content")
                                       .Node(&DemoPanelCtrl_Base::_title, "Content/Title")
                                       .Click(&DemoPanelCtrl_Base::_playBtn, "Content/PlayBtn", &DemoPanelCtrl_Base::OnPlayBtnClick)
                                       .Toggled(&DemoPanelCtrl_Base::_soundToggle, "Content/SoundToggle",
                                                &DemoPanelCtrl_Base::OnSoundToggleValueChanged);
        return binder;
    }
    // This has to run before InitUIEvent, as the test does, because the widget fields are null
    // until the paths have been looked up.
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnPlayBtnClick() {}
    virtual void OnSoundToggleValueChanged(bool isOn) { (void)isOn; }

    // These are plain pointers into the instantiated layout. The panel doesn't own them and never
    // deletes them.
    engine::GameObject* _content = nullptr;
    engine::Text* _title = nullptr;
    engine::Button* _playBtn = nullptr;
    engine::Toggle* _soundToggle = nullptr;
};

class DemoPanel : public DemoPanelCtrl_Base {
public:
    void OnPlayBtnClick() override { ++clicks; }
    void OnSoundToggleValueChanged(bool isOn) override { toggled.push_back(isOn); }
    int clicks = 0;
    std::vector<bool> toggled;
};

// A binder expecting what the layout does not have.
class BrokenCtrl_Base : public BasePanel {
public:
    // Both entries fail, in different ways: PlayBtn exists but has no Text component, and Nope
    // does not exist at all.
    static const CtrlBinder<BrokenCtrl_Base>& Binder() {
        static const auto binder = CtrlBinder<BrokenCtrl_Base>("BrokenCtrl_Base", "Prefabs/UIPanel/DemoPanel")
                                       .Node(&BrokenCtrl_Base::_title, "Content/PlayBtn")
                                       .Node(&BrokenCtrl_Base::_missing, "Content/Nope");
        return binder;
    }
    engine::Text* _title = nullptr;
    engine::GameObject* _missing = nullptr;
};

// A binder whose root is a child of the layout's root, with a holder of two items; the second
// place, the second item and the third item do not fit the layout.
struct StarItem_IC {
    engine::GameObject* stars = nullptr;
    static const CtrlBinder<StarItem_IC>& Binder() {
        // This name is the prefix of the problem lines compared below. The path "stars" is
        // relative to the item's own node, so one table serves several items.
        static const auto binder = CtrlBinder<StarItem_IC>("PlacedCtrl_Base.StarItem_IC", "Prefabs/UIPanel/DemoPanel")
                                       .Node(&StarItem_IC::stars, "stars");
        return binder;
    }
};
class PlacedCtrl_Base : public BasePanel {
public:
    static const CtrlBinder<PlacedCtrl_Base>& Binder() {
        // The braces list two places where the binder's root may sit, as paths from the layout's
        // root. "Title" is then looked up below a place, so under "Content" it means
        // "Content/Title".
        static const auto binder = CtrlBinder<PlacedCtrl_Base>("PlacedCtrl_Base", "Prefabs/UIPanel/DemoPanel", {"Content", "Gone"})
                                       .Node(&PlacedCtrl_Base::_title, "Title")
                                       .Holder(StarItem_IC::Binder(), {"Item", "PlayBtn", "NoItem"});
        return binder;
    }
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    engine::Text* _title = nullptr;
};

class Binders : public testing_support::EngineTest {
protected:
    // The component types are registered before Instantiate because the layout names them by text,
    // such as "Button". The assertion ends SetUp before a null layout could be dereferenced, and
    // gtest then skips the test body.
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterUiComponents();
        RegisterFramework();
        layout_ = engine::Layout::Parse(kLayout, "Prefabs/UIPanel/DemoPanel");
        ASSERT_TRUE(layout_);
        root_ = engine::Layout::Instantiate(*layout_, nullptr);
    }
    std::shared_ptr<const engine::LayoutAsset> layout_;
    engine::GameObject* root_ = nullptr;
};
}  // namespace

TEST_F(Binders, FindObjsBindsFieldsAndInitUIEventWiresTheOverrides) {
    auto* panel = root_->AddComponent<DemoPanel>();
    panel->FindObjs();
    panel->InitUIEvent();
    EXPECT_EQ(panel->_content, root_->Find("Content"));
    ASSERT_TRUE(panel->_title);
    EXPECT_EQ(panel->_title->gameObject()->Name(), "Title");
    ASSERT_TRUE(panel->_playBtn && panel->_soundToggle);
    // Press raises clicks to 1 and SetIsOn(true) records true. SetIsOnWithoutNotify(false) changes
    // the toggle silently, so the recorded list stays {true}.
    panel->_playBtn->Press();
    panel->_soundToggle->SetIsOn(true);
    panel->_soundToggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(panel->clicks, 1);
    EXPECT_EQ(panel->toggled, (std::vector<bool>{true}));

    // Handlers die with the panel.
    auto* button = panel->_playBtn;
    // The button pointer is copied out first, since the panel's fields must not be read once it is
    // destroyed. The Press that follows would run a handler on a dead panel if the subscription
    // had survived it. There is no expectation to check; the case passes by getting through the
    // call.
    engine::Object::DestroyImmediate(panel);
    button->Press();
}

TEST_F(Binders, MissingNodesAndWidgetsAreOneLineEachNamingLayoutAndPath) {
    auto* broken = root_->AddComponent<BrokenCtrl_Base>();
    // Capturing starts after AddComponent, so the count of two covers FindObjs alone, one line for
    // each entry that fails.
    engine::LogCapture log;
    BrokenCtrl_Base::Binder().FindObjs(*broken, *root_);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Prefabs/UIPanel/DemoPanel"));
    EXPECT_TRUE(log.Contains("\"Content/Nope\""));
    EXPECT_TRUE(log.Contains("\"Content/PlayBtn\""));
    EXPECT_TRUE(log.Contains("has no Text"));
    // A failed entry leaves its field null instead of aborting the binding, so code that uses a
    // bound field has to allow for null.
    EXPECT_EQ(broken->_title, nullptr);
    EXPECT_EQ(broken->_missing, nullptr);

    // Check needs just a layout root and no panel instance, and returns its findings as a list:
    // empty for a match, two entries for the broken binder.
    EXPECT_TRUE(DemoPanelCtrl_Base::Binder().Check(*root_).empty());
    EXPECT_EQ(BrokenCtrl_Base::Binder().Check(*root_).size(), 2u);

    BinderRegistry::Add(DemoPanelCtrl_Base::Binder());
    BinderRegistry::Add(DemoPanelCtrl_Base::Binder());
    // Entries are counted by name and not by the registry's size, so binders registered elsewhere
    // don't affect the result. Adding the same binder twice must leave one entry.
    size_t found = 0;
    for (const auto& e : BinderRegistry::Entries())
        if (e.name == "DemoPanelCtrl_Base") ++found;
    EXPECT_EQ(found, 1u);
}

TEST_F(Binders, CheckLooksAtEveryPlaceOfTheBinderAndEveryItemOfItsHolders) {
    const auto problems = PlacedCtrl_Base::Binder().Check(*root_);
    // The order matters, as whole vectors are compared. Under "Content", Title and Item fit,
    // PlayBtn lacks "stars" and NoItem is absent. The missing place "Gone" then gives a single
    // line, with nothing reported for the nodes that would be below it.
    const std::vector<std::string> expected = {
        "PlacedCtrl_Base.StarItem_IC: no node \"stars\" in Prefabs/UIPanel/DemoPanel",  // below PlayBtn
        "PlacedCtrl_Base.StarItem_IC: no item \"NoItem\" in Prefabs/UIPanel/DemoPanel",
        "PlacedCtrl_Base: no node \"Gone\" in Prefabs/UIPanel/DemoPanel"};
    EXPECT_EQ(problems, expected);

    // FindObjs binds from the component's own node, whichever place it sits at.
    auto* placed = root_->Find("Content")->AddComponent<PlacedCtrl_Base>();
    // The component sits on Content, so "Title" resolves to Content/Title. On the layout's root
    // the same path would find nothing.
    placed->FindObjs();
    ASSERT_TRUE(placed->_title);
    EXPECT_EQ(placed->_title->gameObject()->Name(), "Title");
    // The item is a plain struct with no node of its own, so the caller supplies the node to
    // search from.
    StarItem_IC item;
    StarItem_IC::Binder().FindObjs(item, *root_->Find("Content/Item"));
    EXPECT_EQ(item.stars, root_->Find("Content/Item/stars"));
}

TEST_F(Binders, EventListenerForwardsWithTheWidgetObject) {
    auto* node = root_->Find("Content/Title");
    auto* listener = UIEventTriggerListener::GetListener(node);
    // Asking twice for the same node must give the same listener; a second one would not carry the
    // callbacks added to the first.
    EXPECT_EQ(UIEventTriggerListener::GetListener(node), listener);
    engine::PointerEventData data;
    listener->OnPointerClick(data);  // no callback: nothing happens

    std::vector<std::string> seen;
    // Both delegates are kept in variables because -= has to be given the same delegate that was
    // added.
    auto first = UIEventTriggerListener::UIDelegate::Lambda([&](engine::GameObject* go) { seen.push_back("1:" + go->Name()); });
    auto second = UIEventTriggerListener::UIDelegate::Lambda([&](engine::GameObject* go) { seen.push_back("2:" + go->Name()); });
    listener->onPointerClick += first;
    listener->onPointerClick += second;
    listener->onPointerClick += first;
    // The list goes from first, second, first to first, second. Removing the earliest occurrence
    // instead would leave second, first and reverse the expected output.
    listener->onPointerClick -= first;  // the last occurrence goes
    listener->OnPointerClick(data);
    // Nothing is subscribed to submit, so this call adds no entry and the click callbacks are not
    // reused for it.
    engine::BaseEventData base;
    listener->OnSubmit(base);
    EXPECT_EQ(seen, (std::vector<std::string>{"1:Title", "2:Title"}));
}

TEST(MyUITools, RootMarkerTest) {
    MyUITools::UITypeSign plain;
    MyUITools::UITypeSign root;
    root.ApplyProperties(nlohmann::json{{"Type", "UIRoot"}, {"ClassName", "BetPanel"}});
    EXPECT_EQ(root.Type, MyUITools::UIType::UIRoot);
    EXPECT_EQ(root.ClassName, "BetPanel");
    // An empty list and a list holding just an unset marker both give false. One UIRoot marker is
    // enough for true, even when it is not the first.
    EXPECT_FALSE(MyUITools::MUTC::CheckObjIsSignRootObj({}));
    EXPECT_FALSE(MyUITools::MUTC::CheckObjIsSignRootObj({&plain}));
    EXPECT_TRUE(MyUITools::MUTC::CheckObjIsSignRootObj({&plain, &root}));
}
