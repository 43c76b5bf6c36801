// Panel registration, reopening, drawing order, closing and the animated close race.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RegisterUiComponents.h"
#include "framework/panels/BasePanel.h"
#include "framework/startup/CanvasTool.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "tests/framework/TempResources.h"
#include "tests/support/TestEngine.h"

using namespace framework;

namespace {
// Has no behaviour; finding it on a panel shows that the component step handed to OpenUI was run.
class Marker : public engine::Component {};

// Closes the quit panel while it is being built, when asked to.
class CloseWhileBuilt : public engine::Component {
public:
    // Static because the component is created from the layout during OpenUI, so a test has no
    // instance to set before Awake runs.
    static inline bool armed = false;

protected:
    void Awake() override {
        // Runs inside OpenUI, before that call has returned the panel, so Close meets a key whose
        // build is unfinished.
        if (armed) UIManager::Instance()->Close(UIPanelType::QuitPanel, false);
    }
};

// Runs `action` from its Awake, while the help panel is being built.
class ActWhileBuilt : public engine::Component {
public:
    // Static for the same reason as the flag above. Tests store lambdas that capture their locals
    // by reference, so it must be emptied before those locals go out of scope.
    static inline std::function<void()> action;

protected:
    void Awake() override {
        // Calling an empty std::function throws, and tests that leave the action unset still may
        // build this panel.
        if (action) action();
    }
};

// Gives each test a small set of layouts in a temporary folder and a Canvas with a UIRoot, under
// which opened panels are placed. Panels without a layout here, such as LobbyPanel, serve as the
// missing ones.
class Panels : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterUiComponents();
        // The Content child matters: an animated close waits only for a panel that has a child.
        // FlyText below has none and so covers the immediate path.
        Write("Prefabs/UIPanel/ShopPanel.json", R"({"name": "ShopPanel", "children": [{"name": "Content"}]})");
        Write("Prefabs/UIPanel/BetPanel.json", R"({"name": "BetPanel", "children": [{"name": "Content"}]})");
        Write("Prefabs/UIPanel/FlyText.json", R"({"name": "Bare"})");
        // The layout names this component by its string, so the name must be registered before the
        // panel is built.
        engine::ComponentRegistry::Register<CloseWhileBuilt>("CloseWhileBuilt");
        Write("Prefabs/UIPanel/QuitPanel.json", R"({"name": "QuitPanel", "components": [{"type": "CloseWhileBuilt"}]})");
        // Static state survives from one test to the next, and a failed ASSERT can leave a test
        // before it disarms the flag.
        CloseWhileBuilt::armed = false;
        engine::ComponentRegistry::Register<ActWhileBuilt>("ActWhileBuilt");
        Write("Prefabs/UIPanel/HelpPanel.json",
              R"({"name": "HelpPanel", "components": [{"type": "ActWhileBuilt"}], "children": [{"name": "Content"}]})");
        ActWhileBuilt::action = {};
        // Comes after the writes, so the full set of layouts is in place when the folder is put to
        // use.
        files_.Use();
        canvas_ = engine::GameObject::Create("Canvas");
        uiRoot_ = engine::GameObject::Create("UIRoot", canvas_);
        ui_ = UIManager::Instance();
    }
    void TearDown() override {
        // Cleared before the engine is taken down, because the lambda may refer to locals of a
        // test body that has already ended.
        ActWhileBuilt::action = {};
        EngineTest::TearDown();
    }
    void Write(const std::string& relative, const std::string& text) { files_.Write(relative, text); }
    // A Ref turns false when its object is destroyed, which a raw pointer cannot show.
    static bool Gone(const engine::Ref<engine::GameObject>& ref) { return !ref; }

    framework_test::TempResources files_;
    engine::GameObject* canvas_ = nullptr;
    engine::GameObject* uiRoot_ = nullptr;
    UIManager* ui_ = nullptr;
    const GameAsset bare_{"Common", "Prefabs/UIPanel/FlyText"};
    const GameAsset help_{"Common", "Prefabs/UIPanel/HelpPanel"};
};
}  // namespace

TEST(GameAsset, KeysAreLowerCase) {
    // The key is the bundle name and the path joined without a separator, both in lower case:
    // "common" + "prefabs/uipanel/shoppanel".
    EXPECT_EQ(UIPanelType::ShopPanel.Key(), "commonprefabs/uipanel/shoppanel");
    EXPECT_EQ(UIPanelType::GamePanelNomal.prefabName, "prefabs/uipanel/gamepanel");
    EXPECT_EQ(UIPanelType::StageTipsHead.prefabName, "prefabs/stagetips/");
}

TEST_F(Panels, ReopeningReusesTheObjectBringsItToTopAndRunsTheNewCallback) {
    std::vector<std::string> calls;
    auto* shop = ui_->OpenUI(UIPanelType::ShopPanel, UIManager::EnsureComponent<Marker>(),
                             [&](engine::GameObject*) { calls.push_back("first"); });
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->Parent(), uiRoot_);
    EXPECT_TRUE(shop->GetComponent<Marker>());
    auto* bet = ui_->OpenUI(UIPanelType::BetPanel);
    // Shop is at index 0 and bet at 1. Reopening shop moves it to 1, which makes it the last
    // sibling, and the child count stays at 2.
    EXPECT_EQ(bet->SiblingIndex(), 1);
    // The same object comes back and only the callback of this call runs; the first one is not
    // kept and repeated.
    EXPECT_EQ(ui_->OpenUI(UIPanelType::ShopPanel, {}, [&](engine::GameObject*) { calls.push_back("second"); }), shop);
    EXPECT_EQ(shop->SiblingIndex(), 1);
    EXPECT_EQ(uiRoot_->ChildCount(), 2u);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(shop->GetComponents<Marker>().size(), 1u);

    // Hidden panels come back active; a panel under a parent stays under it when reopened.
    shop->SetActive(false);
    auto* other = engine::GameObject::Create("Other", canvas_);
    // The parent argument does not move a panel that is already registered: it stays under UIRoot
    // and not under Other.
    EXPECT_EQ(ui_->OpenUI(UIPanelType::ShopPanel, {}, {}, other), shop);
    EXPECT_TRUE(shop->ActiveSelf());
    EXPECT_EQ(shop->Parent(), uiRoot_);
}

TEST_F(Panels, ClosingAtOnceOrAfterTheAnimation) {
    engine::Ref<engine::GameObject> shop = ui_->OpenUI(UIPanelType::ShopPanel);
    ui_->Close(UIPanelType::ShopPanel, true);
    // The two steps bracket the delay: the panel is alive at 0.45 s and gone by 0.55 s.
    Engine().StepSeconds(0.45);
    EXPECT_TRUE(shop);
    EXPECT_EQ(ui_->Find(UIPanelType::ShopPanel), shop.Get());  // registered during the wait
    Engine().StepSeconds(0.1);
    EXPECT_TRUE(Gone(shop));
    EXPECT_EQ(ui_->Find(UIPanelType::ShopPanel), nullptr);

    engine::Ref<engine::GameObject> bet = ui_->OpenUI(UIPanelType::BetPanel);
    ui_->Close(UIPanelType::BetPanel, false);
    // Without animation the registration is dropped within the call. The object itself is checked
    // only after a frame has passed.
    EXPECT_EQ(ui_->Find(UIPanelType::BetPanel), nullptr);
    Engine().StepFrames(1);
    EXPECT_TRUE(Gone(bet));

    // A panel without children closes at once even when animated; unknown panels are ignored.
    engine::Ref<engine::GameObject> barePanel = ui_->OpenUI(bare_);
    ui_->Close(bare_, true);
    EXPECT_EQ(ui_->Find(bare_), nullptr);
    // This panel was never opened, so there is no entry to close.
    ui_->Close(UIPanelType::RatePanel, true);
}

TEST_F(Panels, ReopeningDuringTheAnimatedCloseCancelsIt) {
    engine::Ref<engine::GameObject> shop = ui_->OpenUI(UIPanelType::ShopPanel);
    ui_->Close(UIPanelType::ShopPanel, true);
    // Falls inside the wait, so the close is still pending when the panel is reopened. The later
    // step of 1.0 s runs well past the original deadline to show that the cancelled close does not
    // fire.
    Engine().StepSeconds(0.3);
    EXPECT_EQ(ui_->OpenUI(UIPanelType::ShopPanel), shop.Get());
    EXPECT_FALSE(ui_->IsClosing(UIPanelType::ShopPanel));
    Engine().StepSeconds(1.0);
    EXPECT_TRUE(shop);
    EXPECT_EQ(ui_->Find(UIPanelType::ShopPanel), shop.Get());
}

TEST_F(Panels, TheCloseStatePlaysAndACancelledCloseShowsThePanelOpenAgain) {
    auto* shop = ui_->OpenUI(UIPanelType::ShopPanel);
    // The animator sits on the first child, which is where the close looks for a state to play.
    auto* animator = shop->Child(0)->AddComponent<engine::Animator>();
    animator->ApplyProperties(nlohmann::json::parse(R"({"defaultState": "Open", "states": [
        {"name": "Open", "length": 0.3}, {"name": "Close", "length": 0.5}]})"));
    // Longer than the 0.3 s of "Open", so the opening has finished before the close begins.
    Engine().StepSeconds(0.4);
    ui_->Close(UIPanelType::ShopPanel, true);
    EXPECT_EQ(animator->CurrentStateName(), "Close");
    // Only 0.2 s of the 0.5 s "Close" state has played, so the reopening interrupts it midway.
    Engine().StepSeconds(0.2);
    ui_->OpenUI(UIPanelType::ShopPanel);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    EXPECT_GE(animator->NormalizedTime(), 1.0f);  // shown at its end, not replayed
}

// The waiting close must be bound to the object it was started for and not to the key, because the
// second panel uses the same key. A close that looked up the key when its time came would destroy
// the new panel.
TEST_F(Panels, APendingCloseNeverTouchesAPanelRegisteredLater) {
    engine::Ref<engine::GameObject> first = ui_->OpenUI(UIPanelType::ShopPanel);
    ui_->Close(UIPanelType::ShopPanel, true);
    Engine().StepSeconds(0.2);
    // Destroyed by other code during the wait; the next open builds a fresh panel.
    engine::Object::DestroyImmediate(first.Get());
    engine::Ref<engine::GameObject> second = ui_->OpenUI(UIPanelType::ShopPanel);
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), nullptr);
    // Goes past the time at which the first panel's close would have ended.
    Engine().StepSeconds(1.0);
    EXPECT_TRUE(second);
    EXPECT_EQ(ui_->Find(UIPanelType::ShopPanel), second.Get());
}

TEST_F(Panels, ADestroyedPanelsRegistrationIsDroppedBeforeItIsRebuilt) {
    // Destroys the object directly instead of through Close, so the manager is not told and its
    // entry is left pointing at a dead object.
    engine::Object::DestroyImmediate(ui_->OpenUI(UIPanelType::QuitPanel));
    EXPECT_EQ(ui_->Find(UIPanelType::QuitPanel), nullptr) << "a dead entry is not presented";
    engine::Ref<engine::GameObject> rebuilt = ui_->OpenUI(UIPanelType::QuitPanel);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(ui_->Find(UIPanelType::QuitPanel), rebuilt.Get());
    // The rebuilt panel closes its own key while it is made: the close is carried out when the
    // build ends, and no stale registration is left.
    engine::Object::DestroyImmediate(rebuilt.Get());
    // From here Awake closes the quit panel in the middle of its own build. OpenUI must then
    // return null, since handing out the object would give the caller a panel that is already
    // closed.
    CloseWhileBuilt::armed = true;
    EXPECT_EQ(ui_->OpenUI(UIPanelType::QuitPanel), nullptr);
    CloseWhileBuilt::armed = false;
    EXPECT_EQ(ui_->Find(UIPanelType::QuitPanel), nullptr);
    // Holds without stepping a frame, so the discarded build is off UIRoot by the time OpenUI
    // returns.
    EXPECT_EQ(uiRoot_->ChildCount(), 0u);
}

TEST_F(Panels, OpeningAPanelFromItsOwnBuildIsRefusedAndTheFirstCallerIsServedOnce) {
    int outerRuns = 0;
    int innerRuns = 0;
    // Starts as a non-null pointer, so that null afterwards proves the inner call ran and was
    // refused.
    engine::GameObject* nested = uiRoot_;
    ActWhileBuilt::action = [&] {
        // Without the refusal each build would run this action again, and the nested opens would
        // not end.
        nested = ui_->OpenUI(help_, {}, [&](engine::GameObject*) { ++innerRuns; });
    };
    engine::LogCapture log;
    engine::GameObject* panel = ui_->OpenUI(help_, {}, [&](engine::GameObject*) { ++outerRuns; });
    ActWhileBuilt::action = {};
    ASSERT_TRUE(panel);
    EXPECT_EQ(nested, nullptr);
    EXPECT_EQ(outerRuns, 1);
    EXPECT_EQ(innerRuns, 0);
    EXPECT_EQ(log.Count("is already being built"), 1);
    EXPECT_EQ(ui_->Find(help_), panel);
    EXPECT_EQ(uiRoot_->ChildCount(), 1u);
}

// The close request arrives from Awake, when the panel is not complete. It is held back and
// applied at the end of the build, and the opening callback is left out in each case.
TEST_F(Panels, AClosingAskedForDuringTheBuildIsCarriedOutWhenItEnds) {
    struct Case {
        const char* name;
        std::function<void(UIManager&, const GameAsset&)> close;
        bool registered, active, closing;
    };
    // The three flags describe the state right after OpenUI returns. An animated close leaves the
    // panel registered, active and closing; a quick close leaves it registered but inactive; the
    // other two leave no entry, so OpenUI returns null.
    const Case cases[] = {
        {"at once", [](UIManager& ui, const GameAsset& a) { ui.Close(a, false); }, false, false, false},
        {"animated", [](UIManager& ui, const GameAsset& a) { ui.Close(a, true); }, true, true, true},
        {"hidden", [](UIManager& ui, const GameAsset& a) { ui.CloseQuick(a, false); }, true, false, false},
        {"all destroyed", [](UIManager& ui, const GameAsset&) { ui.CloseAll(); }, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int callbacks = 0;
        ActWhileBuilt::action = [&] { c.close(*ui_, help_); };
        engine::GameObject* opened = ui_->OpenUI(help_, {}, [&](engine::GameObject*) { ++callbacks; });
        ActWhileBuilt::action = {};
        EXPECT_EQ(callbacks, 0) << "a panel closed before it was shown is not presented";
        EXPECT_EQ(ui_->Find(help_) != nullptr, c.registered);
        EXPECT_EQ(opened, ui_->Find(help_));
        if (opened) {
            EXPECT_EQ(opened->ActiveSelf(), c.active);
        }
        EXPECT_EQ(ui_->IsClosing(help_), c.closing);
        Engine().StepSeconds(0.6);
        if (c.closing) {
            EXPECT_EQ(ui_->Find(help_), nullptr) << "the animated close ends it";
        }
        // The hidden case leaves its panel registered. Unless it is removed, the next case would
        // reuse the object, Awake would not run again and the close request would never be made.
        ui_->CloseAll();
        Engine().StepFrames(1);
    }
}

TEST_F(Panels, PopClosesTheMostRecentlyOpenedStillOpen) {
    engine::Ref<engine::GameObject> shop = ui_->OpenUI(UIPanelType::ShopPanel);
    engine::Ref<engine::GameObject> bet = ui_->OpenUI(UIPanelType::BetPanel);
    // Reopening moves shop ahead of bet in recency: the opens run shop, bet, shop, so the pops
    // take shop and then bet.
    ui_->OpenUI(UIPanelType::ShopPanel);  // shop is now the most recent
    ui_->PopPanel();
    EXPECT_TRUE(ui_->IsClosing(UIPanelType::ShopPanel));
    ui_->PopPanel();  // the closing one is skipped
    EXPECT_TRUE(ui_->IsClosing(UIPanelType::BetPanel));
    // Both closes run side by side, so one step of 0.6 s covers the two.
    Engine().StepSeconds(0.6);
    EXPECT_TRUE(Gone(shop));
    EXPECT_TRUE(Gone(bet));
    ui_->PopPanel();  // nothing open: nothing happens
}

TEST_F(Panels, UnregisteredCopiesAndMissingLayouts) {
    auto* holder = engine::GameObject::Create("Holder", canvas_);
    // This form, with only a holder, makes an independent copy on each call and registers none of
    // them, so Find by key yields null and the caller has to keep the pointers.
    auto* a = ui_->OpenUI(UIPanelType::BetPanel, holder);
    auto* b = ui_->OpenUI(UIPanelType::BetPanel, holder);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(ui_->Find(UIPanelType::BetPanel), nullptr);
    EXPECT_EQ(ui_->OpenUI(UIPanelType::LobbyPanel), nullptr);
    EXPECT_EQ(ui_->Find(UIPanelType::LobbyPanel), nullptr);

    ui_->OpenUI(UIPanelType::ShopPanel);
    // The quick close hides the panel but keeps its entry. CloseAll must therefore remove inactive
    // panels too.
    ui_->CloseQuick(UIPanelType::ShopPanel, false);
    ASSERT_TRUE(ui_->Find(UIPanelType::ShopPanel));
    EXPECT_FALSE(ui_->Find(UIPanelType::ShopPanel)->ActiveSelf());
    ui_->CloseAll();
    EXPECT_EQ(ui_->Find(UIPanelType::ShopPanel), nullptr);
}

// A match of 0 scales by width and 1 by height. 2400 by 1080 is 2.22 and clearly wide; 1334 by 750
// rounds to the 1.7787 of the reference, so the reference shape itself falls on the height side.
TEST(CanvasTool, AspectChoosesTheMatchedSide) {
    EXPECT_EQ(CanvasTool::MatchFor(1024, 768), 0.0f);   // 4:3 scales by width
    // 16:9 (1.7778) is a little narrower than the 1.7787 reference, so it too keeps the width.
    EXPECT_EQ(CanvasTool::MatchFor(1920, 1080), 0.0f);
    EXPECT_EQ(CanvasTool::MatchFor(2400, 1080), 1.0f);
    EXPECT_EQ(CanvasTool::MatchFor(1334, 750), 1.0f);
}
