/*
 * Drives the armature, animator and animation components from JSON layouts and checks the times,
 * events and object changes that result. The fixture gives each test one object with an EventLog
 * on it, and components added to that object send their events there. A test applies a layout,
 * starts a play or relies on the automatic start, and then moves engine time with Step before
 * reading the state. EventLog records a message only after Listen was called for its name, so that
 * call has to come before the event is due.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using nlohmann::json;

namespace {

// Records the animation events its object receives.
class EventLog : public Component {
public:
    std::vector<std::string> calls;
    void Listen(const std::string& method) {
        // Captures the name by value, because the handler outlives the reference passed in. An
        // event with argument "2" is recorded as "OnAnimEnd(2)", and one without an argument as
        // "OnAnimWillEnd()".
        AddMessageHandler(method, [this, method](const std::string& arg) { calls.push_back(method + "(" + arg + ")"); });
    }
};

class AnimationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("Anim");
        events = go->AddComponent<EventLog>();
    }
    void Step(double seconds) {
        // Cuts the time into frames of at most 0.25 s: 1.4 becomes five frames of 0.25 and one of
        // 0.15. The small tolerance keeps a rounding remainder from adding a nearly empty frame.
        for (double left = seconds; left > 1e-9; left -= 0.25) Engine().Step(std::min(0.25, left));
    }
    GameObject* go = nullptr;
    EventLog* events = nullptr;
};

}  // namespace

TEST_F(AnimationTest, ArmaturePlaysNTimesThenCompletes) {
    auto* armature = go->AddComponent<ArmatureComponent>();
    armature->ApplyProperties(json::parse(R"({"animations": [
        {"name": "newAnimation", "duration": 0.5, "playTimes": 1},
        {"name": "ani2", "duration": 0.4, "playTimes": 0}]})"));
    std::vector<std::string> seen;
    armature->onLoopComplete += Delegate<void(const std::string&)>::Lambda([&](const std::string& n) {
        seen.push_back("loop " + n);
    });
    armature->onComplete += Delegate<void(const std::string&)>::Lambda([&](const std::string& n) {
        seen.push_back("complete " + n);
    });
    EXPECT_FLOAT_EQ(armature->Duration("newAnimation"), 0.5f);
    EXPECT_FLOAT_EQ(armature->Duration("missing"), 0.0f);

    // The count of 3 given here overrides the layout's playTimes of 1.
    ASSERT_TRUE(armature->Play("newAnimation", 3));
    // Plays of 0.5 s end at 0.5, 1.0 and 1.5 s, so 1.4 s has seen two loop ends and the next step,
    // to 1.6 s, brings the third.
    Step(1.4);
    EXPECT_TRUE(armature->IsPlaying());
    EXPECT_EQ(seen.size(), 2u);
    Step(0.2);
    EXPECT_FALSE(armature->IsPlaying());
    EXPECT_TRUE(armature->IsCompleted());
    // The last play reports its loop end too, and does so before the completion.
    EXPECT_EQ(seen, (std::vector<std::string>{"loop newAnimation", "loop newAnimation", "loop newAnimation",
                                               "complete newAnimation"}));
    EXPECT_EQ(armature->LastAnimationName(), "newAnimation");

    // Its own count (0: loops) and the time scale.
    seen.clear();
    armature->SetTimeScale(0.5f);
    armature->Play("ani2");
    Step(8.1);  // 10 plays of 0.8 s
    EXPECT_TRUE(armature->IsPlaying());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "loop ani2"), 10);
    armature->Stop();
    Step(1.0);
    // Stopping is not completing: an endless animation that is stopped never raises onComplete.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "complete ani2"), 0);
    EXPECT_FALSE(armature->IsPlaying());
}

TEST_F(AnimationTest, ArmatureRefusesUnknownNamesAndPlaysItsDefaultWhenEnabled) {
    LogCapture logs;
    // The object is inactive while the component is added, so the layout is in place before
    // enabling looks for the default animation.
    go->SetActive(false);
    auto* armature = go->AddComponent<ArmatureComponent>();
    armature->ApplyProperties(json::parse(R"({"animation": "idle",
        "animations": [{"name": "idle", "duration": 1, "playTimes": 0}]})"));
    go->SetActive(true);
    EXPECT_TRUE(armature->IsPlaying());
    EXPECT_EQ(armature->LastAnimationName(), "idle");
    // A refused name leaves the current animation and its name untouched.
    EXPECT_FALSE(armature->Play("nope"));
    EXPECT_TRUE(logs.Contains("no animation named \"nope\""));
    EXPECT_EQ(armature->LastAnimationName(), "idle");
}

TEST_F(AnimationTest, AnimatorStatesRunTheirEventsAndFinish) {
    events->Listen("OnAnimWillEnd");
    events->Listen("OnAnimEnd");
    auto* animator = go->AddComponent<Animator>();
    // The events are listed out of time order on purpose: the one at 0.3 must still run before the
    // one at 0.5.
    animator->ApplyProperties(json::parse(R"({"defaultState": "Open", "states": [
        {"name": "Open", "length": 1, "loop": true},
        {"name": "Close", "length": 0.5, "events": [
            {"time": 0.5, "function": "OnAnimEnd", "argument": "2"},
            {"time": 0.3, "function": "OnAnimWillEnd"}]}]})"));
    Step(0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    ASSERT_TRUE(animator->Play("Close"));
    Step(0.35);
    EXPECT_EQ(events->calls, std::vector<std::string>{"OnAnimWillEnd()"});
    EXPECT_FALSE(animator->IsFinished());
    // Play restarted the clock, so the 0.1 s spent in Open does not count: 0.35 / 0.5 = 0.7.
    EXPECT_NEAR(animator->NormalizedTime(), 0.7f, 1e-3f);
    // Reaches 0.55 s, past the end. An event placed exactly at the state's length must still run
    // before the state finishes.
    Step(0.2);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"OnAnimWillEnd()", "OnAnimEnd(2)"}));
    EXPECT_TRUE(animator->IsFinished());
    Step(1.0);
    EXPECT_EQ(events->calls.size(), 2u);  // a finished state runs nothing more

    LogCapture logs;
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_TRUE(logs.Contains("no state named"));
    EXPECT_EQ(animator->CurrentStateName(), "Close");
}

TEST_F(AnimationTest, DisabledAnimatorHoldsAndReenablingRestartsTheDefault) {
    auto* animator = go->AddComponent<Animator>();
    // No defaultState is given, so the first state in the list serves as the default.
    animator->ApplyProperties(json::parse(R"({"states": [{"name": "Flicker", "length": 2, "loop": true},
                                                         {"name": "Close", "length": 1}]})"));
    Step(0.5);
    animator->SetEnabled(false);
    Step(1.0);
    // 0.5 s of a 2 s state is 0.25; the second that passed while disabled adds nothing.
    EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 1e-3f);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentStateName(), "Flicker");
    EXPECT_NEAR(animator->NormalizedTime(), 0.0f, 1e-6f);
    animator->SetEnabled(false);
    animator->Play("Close");  // asked while off: kept when enabled
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentStateName(), "Close");
}

TEST_F(AnimationTest, ClipTracksMoveTheObjectAndItsChildren) {
    GameObject* content = GameObject::Create("Content", go);
    auto* animator = go->AddComponent<Animator>();
    // A key is a time followed by one value or by x and y. A single scale value sets both axes, so
    // halfway x goes from 1 to 0.5 and y from 1 to 0.75. A track without a path acts on the
    // animator's own object.
    animator->ApplyProperties(json::parse(R"({"states": [{"name": "Close", "length": 1, "tracks": [
        {"path": "Content", "property": "scale", "keys": [[0, 1], [1, 0, 0.5]]},
        {"property": "position", "keys": [[0, 0, 0], [1, 100, 0]]},
        {"path": "Content", "property": "active", "keys": [[0, 1], [0.9, 1], [1, 0]]},
        {"path": "Content", "property": "alpha", "keys": [[0, 1], [1, 0]]}]}]})"));
    // Added after the layout was read, so the alpha track has to find the group later, not while
    // parsing.
    auto* group = content->AddComponent<CanvasGroup>();
    Step(0.5);
    EXPECT_NEAR(content->Rect().LocalScale().x, 0.5f, 1e-3f);
    EXPECT_NEAR(content->Rect().LocalScale().y, 0.75f, 1e-3f);
    EXPECT_NEAR(go->Rect().AnchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3f);
    EXPECT_TRUE(content->ActiveSelf());
    // Goes to 1.1 s, beyond the last keys: the end values must be applied exactly, not left at
    // those of the previous frame.
    Step(0.6);
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_EQ(go->Rect().AnchoredPosition(), (Vector2{100, 0}));
}

TEST_F(AnimationTest, AnimationClipPlaysForwardsAndBackwards) {
    events->Listen("Mark");
    auto* animation = go->AddComponent<Animation>();
    animation->ApplyProperties(json::parse(R"({"playAutomatically": false, "clips": [{"name": "Show", "length": 1,
        "events": [{"time": 0.2, "function": "Mark", "argument": "a"}, {"time": 0.8, "function": "Mark", "argument": "b"}],
        "tracks": [{"property": "scale", "keys": [[0, 0], [1, 1]]}]}]})"));
    EXPECT_EQ(animation->DefaultClipName(), "Show");
    EXPECT_FALSE(animation->IsPlaying());

    ASSERT_TRUE(animation->Play());
    Step(1.1);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(go->Rect().LocalScale().x, 1.0f);
    // Only the clock returns to 0; the object keeps the clip's final scale of 1.
    EXPECT_FLOAT_EQ(animation->Time("Show"), 0.0f);  // back to 0 after a clip that does not loop
    EXPECT_EQ(events->calls, (std::vector<std::string>{"Mark(a)", "Mark(b)"}));

    // Backwards from the end, as a reversed "hide".
    events->calls.clear();
    animation->SetSpeed("Show", -1.0f);
    // The clock stands at 0 after the first play, so a backward play needs it moved to the end
    // first, and Play must keep that time.
    animation->SetTime("Show", animation->Length("Show"));
    animation->Play("Show");
    // Runs from 1.0 down to 0.5 and so crosses only the event at 0.8; the next step crosses 0.2
    // and stops at 0.
    Step(0.5);
    EXPECT_NEAR(go->Rect().LocalScale().x, 0.5f, 1e-3f);
    EXPECT_EQ(events->calls, std::vector<std::string>{"Mark(b)"});
    Step(0.6);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(go->Rect().LocalScale().x, 0.0f);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"Mark(b)", "Mark(a)"}));
}

TEST_F(AnimationTest, AnEventThatDestroysItsObjectEndsThePlaySafely) {
    auto* destroyer = go->AddComponent<EventLog>();
    // Destroys the object while its own animation is still handing out events, so the animation
    // must notice before it goes on.
    destroyer->AddMessageHandler("DestroySelf", [this](const std::string&) { Object::DestroyImmediate(go); });
    auto* animation = go->AddComponent<Animation>();
    // Both events fall within the first 0.25 s frame, so the second is already due when the first
    // destroys the object. No handler takes "Never", so the test looks for that name in the log.
    animation->ApplyProperties(json::parse(R"({"clips": [{"name": "Auto", "length": 0.3,
        "events": [{"time": 0.1, "function": "DestroySelf"}, {"time": 0.2, "function": "Never"}]}]})"));
    LogCapture logs;
    Step(0.5);
    EXPECT_FALSE(logs.Contains("Never"));
}

TEST_F(AnimationTest, BadLayoutValuesFallBackToDefaults) {
    LogCapture logs;
    auto* animator = go->AddComponent<Animator>();
    // Each bad value is dropped by itself and state A survives: both texts given for numbers
    // become 1, the event lacks a function, one track has an unknown property, the other has no
    // usable key, and 7 is no state.
    animator->ApplyProperties(json::parse(R"({"speed": "fast", "states": [
        {"name": "A", "length": "long", "events": [{"time": 0.1}],
         "tracks": [{"property": "colour", "keys": [[0, 1]]}, {"property": "scale", "keys": [[0], "x"]}]},
        7]})"));
    EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
    // Stops the test here if the state is absent, since the lines below dereference it.
    ASSERT_TRUE(animator->HasState("A"));
    EXPECT_FLOAT_EQ(animator->State("A")->length, 1.0f);
    EXPECT_TRUE(animator->State("A")->events.empty());
    EXPECT_TRUE(animator->State("A")->tracks.empty());
    EXPECT_TRUE(logs.Contains("\"speed\""));
    EXPECT_TRUE(logs.Contains("unknown track property"));
}
