// The one catch-and-log boundary between the engine's loops and game code: whatever a callback
// throws (a std::exception or any other value), the frame, the other callbacks and every other
// tween go on, and the failure is logged once with the object's path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

struct NotAnException {
    int code = 7;
};

// Counts the frames in which its Update ran.
class FrameCounter : public engine::Component {
public:
    int frames = 0;
    void Update() override { ++frames; }
};

class ThrowsOnClick : public engine::EventTrigger {
public:
    void OnPointerClick(engine::PointerEventData&) override { throw NotAnException{}; }
};

class GuardTest : public ui_test::UiTest {};

}  // namespace

TEST(Guard, CatchesAnyValueAndNamesTheObject) {
    testing_support::TempDir data;
    engine::EngineOptions options;
    options.dataDir = data.Path();
    options.openPreferences = false;
    engine::Engine engine(options);
    auto* child = engine::GameObject::Create("Root");
    auto* leaf = engine::GameObject::Create("Leaf", child);
    engine::LogCapture log;
    EXPECT_TRUE(engine::Guard("Thing", leaf, [] {}));
    EXPECT_FALSE(engine::Guard("Thing", leaf, [] { throw NotAnException{}; }));
    EXPECT_FALSE(engine::Guard("Stage", nullptr, [] { throw std::runtime_error("broke"); }));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Thing failed on Root/Leaf: an unknown error", "Stage failed: broke"}));

    int depth = 0;
    try {
        const engine::DepthScope scope(depth);
        EXPECT_EQ(depth, 1);
        throw NotAnException{};
    } catch (const NotAnException&) {
    }
    EXPECT_EQ(depth, 0);
}

TEST_F(GuardTest, ATweenAnAnimationEventAndAHandlerThrowingNonStandardValuesStopNothingElse) {
    auto* canvas = MakeCanvas();
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<FrameCounter>();

    // A tween whose update callback throws something that is not a std::exception.
    auto* bad = engine::GameObject::Create("BadTween");
    engine::Tweens::MoveAnchoredX(&bad->Rect(), 50.0f, 1.0f).OnUpdate([] { throw NotAnException{}; });
    // An animation event whose handler throws likewise.
    auto* animated = engine::GameObject::Create("Animated");
    int marks = 0;
    auto* animator = animated->AddComponent<engine::Animator>();
    animator->ApplyProperties(nlohmann::json::parse(R"({"defaultState": "Loop", "states": [
        {"name": "Loop", "length": 0.1, "loop": true, "events": [{"time": 0.05, "function": "Mark"}]}]})"));
    auto* handlerHost = animated->AddComponent<FrameCounter>();
    handlerHost->AddMessageHandler("Mark", [&marks](const std::string&) {
        ++marks;
        throw NotAnException{};
    });
    // A UI handler that throws likewise, next to a button that counts.
    int clicks = 0;
    auto* button = MakeButton(canvas, "Btn", {0, 0}, {100, 100}, &clicks);
    button->gameObject()->AddComponent<ThrowsOnClick>();

    engine::LogCapture log;
    Engine().StepFrames(2);
    // After the failure, a hundred short tweens all run to their end and are swept.
    std::vector<engine::GameObject*> targets;
    int completed = 0;
    for (int i = 0; i < 100; ++i) {
        targets.push_back(engine::GameObject::Create("T" + std::to_string(i)));
        engine::Tweens::MoveAnchoredX(&targets.back()->Rect(), 10.0f, 0.05f).OnComplete([&] { ++completed; });
    }
    engine::UiTestDriver::Tap("Canvas/Btn");
    Engine().StepFrames(10);

    EXPECT_EQ(completed, 100);
    EXPECT_EQ(engine::TweenManager::Get()->ActiveCount(), 0u) << "the failing tween was killed, the others ended";
    EXPECT_EQ(log.Count("Tween callback failed on BadTween: an unknown error"), 1) << "logged once";
    EXPECT_GE(marks, 2) << "the animation goes on after its event failed";
    EXPECT_GE(log.Count("SendMessage Mark to Animated failed: an unknown error"), 2);
    EXPECT_EQ(clicks, 1) << "the other handler of the tap still ran";
    EXPECT_EQ(log.Count("UI event handler on Canvas/Btn failed: an unknown error"), 1);
    EXPECT_EQ(static_cast<uint64_t>(counter->frames), Engine().Times().frameCount) << "every frame ran its updates";
}
