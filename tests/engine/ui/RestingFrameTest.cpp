// A window's loop at rest: what changes the picture marks the frame dirty, what moves keeps frames
// running, timed waits wake the resting loop on time, and a hidden window paints nothing. Driven
// by engine::FramePacer on the virtual clock through a window of the test's own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FrameDemand.h"
#include "engine/FramePacer.h"
#include "engine/Time.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/PacedWindow.h"

namespace {
using engine::FrameDemand;

// Counts its updates; with `asks`, it says it needs a frame once a second only.
class Counter : public engine::Component {
public:
    // Asking in the constructor settles it before the first Update. A component that has an Update
    // and does not ask keeps the loop running every frame.
    explicit Counter(bool asks = false) : asks_(asks) {
        if (asks) AsksForItsFrames();
    }
    int updates = 0;

protected:
    void Update() override {
        ++updates;
        // Asks for the next wake-up only, so each Update has to renew it. Frames run for other
        // reasons update the counter too, which is why the tests allow more than one update a
        // second.
        if (asks_) FrameDemand::WakeAfter(1.0);
    }

private:
    bool asks_;
};

// Runs an action in its first Update, inside a frame, as the game's own code does; then goes.
class OneShot : public engine::Component {
public:
    explicit OneShot(std::function<void()> action) : action_(std::move(action)) {}

protected:
    void Update() override {
        // Empties `action_` before the call, so the action cannot run a second time should Update
        // come round again. An empty function is skipped, as calling it would throw.
        if (action_) std::exchange(action_, nullptr)();
        // Removes this component only; the canvas it was added to stays and can host the next
        // action.
        engine::Object::Destroy(this);
    }

private:
    std::function<void()> action_;
};

// Gives each test a small screen that has been painted and a loop that is at rest, so any later
// frame or paint comes from what the test does. The pacer decides when frames run, and the window
// supplies timed events and counts the paints.
class RestingFrameTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        // Comes first, because the canvas and its nodes need the engine the base fixture sets up.
        UiTest::SetUp();
        canvas = MakeCanvas();
        image = MakeImage(canvas, "Image", {0, 0}, {100, 100});
        other = MakeImage(canvas, "Other", {300, 0}, {100, 100});
        text = MakeNode(canvas, "Label", {0, 200}, {300, 60})->AddComponent<engine::Text>();
        text->SetText("label");
        group = MakeNode(canvas, "Group", {-300, 0}, {100, 100})->AddComponent<engine::CanvasGroup>();
        window = std::make_unique<testing_support::PacedWindow>(Engine());
        // Comes last, so that the frames caused by building the screen are over before a test
        // takes its first counts. Tests therefore begin half a second into the virtual clock.
        Settle();
    }
    // Runs half a second (the screen is painted and the loop comes to rest), then forgets the marks.
    void Settle() {
        window->RunUntil(pacer, Now() + 0.5);
        // Called from SetUp, so a fatal failure here makes GoogleTest skip the test body.
        ASSERT_TRUE(pacer.Resting());
        // Both are cleared: the needs that would bring on another frame and the mark that the
        // picture has changed.
        FrameDemand::TakeNeeds();
        FrameDemand::PaintTaken();
    }
    double Now() { return Engine().RealtimeNow(); }
    // Runs `action` inside the frame after an event that comes now (as a tap's handler would).
    void InFrame(std::function<void()> action) {
        // The event only adds the component; the action runs in the Update of the frame that
        // follows. It is captured by value because this function has returned by then, while
        // anything the action itself refers to must live until the window has run.
        window->At(Now(), [this, action] { canvas->AddComponent<OneShot>(action); });
    }

    engine::FramePacer pacer;
    std::unique_ptr<testing_support::PacedWindow> window;
    engine::GameObject* canvas = nullptr;
    engine::Image* image = nullptr;
    engine::Image* other = nullptr;
    engine::Text* text = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(RestingFrameTest, AStaticScreenRunsNoFramesAndPaintsNothing) {
    // Counts are taken as baselines, since settling has already run and painted some frames.
    const uint64_t frames = pacer.FramesRun();
    const int presents = window->presents;
    window->RunUntil(pacer, Now() + 30);
    EXPECT_EQ(pacer.FramesRun(), frames);
    EXPECT_EQ(window->presents, presents);
    // Half a second of settling plus 30 of rest.
    EXPECT_NEAR(Now(), 30.5, 1e-6) << "the clock went on while the loop rested";
}

TEST_F(RestingFrameTest, EachChangeOfWhatIsShownMarksTheFrameDirtyAndTheSameValueDoesNot) {
    // The changes run in this order on the same objects and add up. Nothing after "destroyed" may
    // touch `other`, whose pointer is dead from then on. The last two are input: it marks the
    // frame even though no graphic has changed yet.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"colour", [&] { image->SetColor({1, 0, 0, 1}); }},
        {"alpha", [&] { image->SetAlpha(0.5f); }},
        {"sprite", [&] { image->SetSprite("Card/cell"); }},
        {"fill", [&] { image->SetFillAmount(0.3f); }},
        {"text", [&] { text->SetText("other"); }},
        {"font size", [&] { text->SetFontSize(40); }},
        {"position", [&] { image->transform().SetAnchoredPosition({5, 5}); }},
        {"size", [&] { image->transform().SetSizeDelta({50, 60}); }},
        {"scale", [&] { image->transform().SetLocalScale({2, 2}); }},
        {"rotation", [&] { image->transform().SetLocalRotation(30); }},
        {"group alpha", [&] { group->SetAlpha(0.5f); }},
        {"disabled", [&] { image->SetEnabled(false); }},
        {"deactivated", [&] { other->gameObject()->SetActive(false); }},
        {"order", [&] { image->gameObject()->SetSiblingIndex(3); }},
        {"new graphic", [&] { MakeImage(canvas, "New", {0, -200}, {20, 20}); }},
        {"destroyed", [&] { engine::Object::DestroyImmediate(other->gameObject()); }},
        {"key", [&] { engine::Input::PressKey({engine::Key::Escape}); }},
        {"press", [&] { engine::Input::SetPointerDown(true); }},
    };
    for (const auto& [name, change] : changes) {
        // Clears the mark left by the change before, so each verdict belongs to one change alone.
        FrameDemand::PaintTaken();
        change();
        EXPECT_TRUE(FrameDemand::Unpainted()) << name;
    }

    // Each entry writes back what the object holds at that moment, so it stays valid whatever the
    // changes above have left behind. Deactivated or disabled objects are avoided where the entry
    // sets `true`, apart from the image, whose object is still active.
    const std::vector<std::pair<const char*, std::function<void()>>> sameValues = {
        {"colour", [&] { image->SetColor(image->GetColor()); }},
        {"text", [&] { text->SetText(text->GetText()); }},
        {"position", [&] { image->transform().SetAnchoredPosition(image->transform().AnchoredPosition()); }},
        {"group alpha", [&] { group->SetAlpha(group->Alpha()); }},
        {"active", [&] { image->gameObject()->SetActive(true); }},
        {"enabled", [&] { text->SetEnabled(true); }},
    };
    for (const auto& [name, change] : sameValues) {
        FrameDemand::PaintTaken();
        change();
        EXPECT_FALSE(FrameDemand::Unpainted()) << name;
    }
}

TEST_F(RestingFrameTest, APointerMovingOverNothingPaintsNothingAndOverAWidgetPaints) {
    // Paints are compared and not frames, because an event may run a frame that finds nothing to
    // paint.
    const int presents = window->presents;
    const double start = Now();
    window->At(start + 1, [] { engine::Input::SetPointerPosition({20, 20}); });
    window->RunUntil(pacer, start + 1.5);
    EXPECT_EQ(window->presents, presents) << "nothing under the pointer";
    window->At(start + 2, [] { engine::Input::SetPointerPosition({667, 375}); });  // the image's centre
    window->RunUntil(pacer, start + 2.5);
    // Still counted from the first baseline: one paint for both moves together, after which the
    // loop rests although the pointer stays on the image.
    EXPECT_EQ(window->presents, presents + 1) << "the pointer came over a widget";
    EXPECT_TRUE(pacer.Resting());
}

TEST_F(RestingFrameTest, AStreamOfEventsRunsNoMoreThanSixtyFramesASecond) {
    const double start = Now();
    // An event each millisecond for a second. The remainder moves x between 20 and 26, so no two
    // successive events carry the same position.
    for (int i = 0; i < 1000; ++i)
        window->At(start + i * 0.001, [i] { engine::Input::SetPointerPosition({20.0f + i % 7, 20}); });
    const uint64_t frames = pacer.FramesRun();
    window->RunUntil(pacer, start + 1);
    // The lower bound shows that events are not held back, the upper one that they share frames:
    // 1000 events fit into about 60.
    EXPECT_GE(pacer.FramesRun() - frames, 50u) << "each event gets its frame";
    EXPECT_LE(pacer.FramesRun() - frames, 62u);
}

TEST_F(RestingFrameTest, WhatMovesPaintsEveryFrameWhileItRunsAndThenTheLoopRests) {
    // Each mover lasts half a second. For the particles that is 0.25 of emission plus 0.25 for the
    // last one to live out, so the loop must go on after the emitter has stopped emitting.
    const std::vector<std::pair<const char*, std::function<void()>>> movers = {
        {"tween", [&] { engine::Tweens::Fade(image, 0.2f, 0.5f); }},
        {"fade", [&] { image->CrossFadeColor({0.5f, 0.5f, 0.5f, 1}, 0.5f); }},
        {"armature",
         [&] {
             auto* armature = image->gameObject()->AddComponent<engine::ArmatureComponent>();
             armature->ApplyProperties(nlohmann::json::parse(R"({"animations": [{"name": "pop", "duration": 0.5}]})"));
             armature->Play("pop", 1);
         }},
        {"particles",
         [&] {
             auto* emitter = image->gameObject()->AddComponent<engine::ParticleEmitter>();
             emitter->ApplyProperties(nlohmann::json::parse(
                 R"({"duration": 0.25, "looping": false, "emissionRate": 40, "startLifetime": 0.25})"));
             emitter->Play();
         }},
    };
    for (const auto& [name, start] : movers) {
        const int presents = window->presents;
        const uint64_t frames = pacer.FramesRun();
        // Started inside a frame, so the half second is counted from a frame's time and not from
        // somewhere within the rest.
        InFrame(start);
        window->RunUntil(pacer, Now() + 2);
        // Half a second of frames at 60 a second, painted, then the loop rests again.
        EXPECT_GE(window->presents - presents, 28) << name;
        // About 30 frames plus a few for the start and the end. A loop that did not come to rest
        // would reach about 120 in these two seconds.
        EXPECT_LE(pacer.FramesRun() - frames, 36u) << name;
        EXPECT_TRUE(pacer.Resting()) << name;
    }
}

TEST_F(RestingFrameTest, TimedWaitsWakeTheRestingLoopOnTimeAndGameTimeCoversTheRest) {
    double start = 0, gameStart = 0, scaledAt = 0, scaledGame = 0, realAt = 0;
    InFrame([&] {
        // At double speed the two kinds of wait come apart: one counts game time, the other the
        // real clock.
        engine::Time::SetTimeScale(2.0f);
        start = Engine().FrameRealtime();
        gameStart = engine::Time::TimeSinceStart();
        // Asks for a frame each second of game time (each half second here); rests in between.
        auto* owner = other->gameObject()->AddComponent<Counter>(true);
        // A coroutine lambda reads its captures through the closure object, so the closure itself
        // is handed over in a std::function and not called here as a temporary.
        owner->StartCoroutine(std::function<engine::Coroutine()>([&]() -> engine::Coroutine {
            co_await engine::WaitForSeconds{3.0f};  // 1.5 s of real time at twice the speed
            scaledAt = Engine().FrameRealtime();
            scaledGame = engine::Time::TimeSinceStart();
        }));
        owner->StartCoroutine(std::function<engine::Coroutine()>([&]() -> engine::Coroutine {
            co_await engine::WaitForSecondsRealtime{2.2f};
            realAt = Engine().FrameRealtime();
        }));
    });
    // Lets the action run so that `start` is set; the assertion stops the test if it did not, as
    // all later times build on it.
    window->RunUntil(pacer, Now() + 0.1);
    ASSERT_GT(start, 0);
    const uint64_t frames = pacer.FramesRun();
    window->RunUntil(pacer, start + 4);
    constexpr double kFrame = 1.0 / 60.0;
    // Not early, apart from rounding, and at most two frames late: the catch-up frame and the one
    // that does the work.
    EXPECT_GE(scaledAt, start + 1.5 - 1e-6);
    EXPECT_LE(scaledAt, start + 1.5 + 2 * kFrame);
    // The tolerance is two frames of game time, each twice as long as a real one at this speed.
    EXPECT_NEAR(scaledGame - gameStart, 3.0, 2 * 2 * kFrame) << "game time ran through the rest";
    EXPECT_GE(realAt, start + 2.2 - 1e-6);
    EXPECT_LE(realAt, start + 2.2 + 2 * kFrame);
    // Two frames a wake-up (its catch-up and the frame itself), for 8 + 2 wake-ups.
    EXPECT_LE(pacer.FramesRun() - frames, 24u) << "a few frames, not 240";
    // The scale is set through a static call, so it is put back before the test ends.
    engine::Time::SetTimeScale(1.0f);
}

// Without the catch-up frame, the first frame after a rest would carry the whole rest as its
// delta: up to a second here, enough to finish the half-second animation in one step.
TEST_F(RestingFrameTest, WorkDueAtAWakeUpRunsInAFrameOfTheUsualLength) {
    float delta = -1;
    engine::ArmatureComponent* armature = nullptr;
    InFrame([&] {
        auto* owner = other->gameObject()->AddComponent<Counter>(true);
        owner->StartCoroutine(std::function<engine::Coroutine()>([&]() -> engine::Coroutine {
            co_await engine::WaitForSeconds{5.0f};
            delta = engine::Time::DeltaTime();
            armature = image->gameObject()->AddComponent<engine::ArmatureComponent>();
            armature->ApplyProperties(nlohmann::json::parse(R"({"animations": [{"name": "pop", "duration": 0.5}]})"));
            armature->Play("pop", 1);
        }));
    });
    // Stops shortly before the five seconds are up, so the paints counted from here on belong to
    // the animation. The next 0.2 seconds take the clock past the due time.
    window->RunUntil(pacer, Now() + 4.9);
    const int presents = window->presents;
    window->RunUntil(pacer, Now() + 0.2);
    // Assigned after `delta` in the coroutine, so a non-null pointer also shows that `delta` holds
    // a measured value and not the initial -1.
    ASSERT_NE(armature, nullptr);
    EXPECT_LE(delta, 1.0f / 60.0f + 1e-4f) << "the rest's time went by in the catch-up frame before";
    EXPECT_TRUE(armature->IsPlaying()) << "the animation started at its start";
    window->RunUntil(pacer, Now() + 1);
    // Half a second at 60 a second is 30 paints, with two allowed to be missing.
    EXPECT_GE(window->presents - presents, 28);
}

TEST_F(RestingFrameTest, AHiddenWindowPaintsNothingAndIsPaintedWhenShownAgain) {
    window->visible = false;
    const int presents = window->presents;
    const uint64_t frames = pacer.FramesRun();
    // A one-second fade, so the picture changes all along while the window is hidden.
    InFrame([&] { engine::Tweens::Fade(image, 0.2f, 1.0f); });
    window->RunUntil(pacer, Now() + 2);
    EXPECT_EQ(window->presents, presents);
    // About 60 frames for the fade: being hidden stops the painting and not the game.
    EXPECT_GE(pacer.FramesRun() - frames, 58u) << "the game still runs its frames";
    window->visible = true;
    window->At(Now() + 0.5, [] { FrameDemand::MarkDirty(); });  // what showing the window does
    window->RunUntil(pacer, Now() + 1);
    // A single paint brings the window up to date. The changes made while it was hidden are not
    // painted one by one.
    EXPECT_EQ(window->presents, presents + 1);
}

TEST_F(RestingFrameTest, AComponentWithItsOwnUpdateKeepsFramesRunningUnlessItAsksForItsFrames) {
    auto* every = image->gameObject()->AddComponent<Counter>();
    window->RunUntil(pacer, Now() + 5);
    // Five seconds at 60 a second are 300 updates, less a few for the start.
    EXPECT_GE(every->updates, 295);
    // Has to go before the next part, as it would keep frames running and the loop could not rest.
    engine::Object::DestroyImmediate(every);

    auto* asking = image->gameObject()->AddComponent<Counter>(true);
    window->RunUntil(pacer, Now() + 5);
    EXPECT_GE(asking->updates, 5);
    // One wake-up a second for five seconds, at up to two frames each, plus the first update.
    EXPECT_LE(asking->updates, 12);
    EXPECT_TRUE(pacer.Resting());
    engine::Object::DestroyImmediate(asking);

    // The other ways a component stops running let the loop rest too.
    const std::pair<const char*, std::function<void(Counter&)>> stops[] = {
        {"disabled", [](Counter& c) { c.SetEnabled(false); }},
        {"its object deactivated", [](Counter& c) { c.gameObject()->SetActive(false); }},
    };
    for (const auto& [what, stop] : stops) {
        SCOPED_TRACE(what);
        // A new node for each case. The stopped counter of the first case stays on the canvas
        // during the second and must not keep the loop awake either.
        auto* counter = MakeNode(canvas, what, {0, 0}, {10, 10})->AddComponent<Counter>();
        window->RunUntil(pacer, Now() + 1);
        // Shows that the counter was driving frames before it is stopped; otherwise the rest
        // afterwards would prove nothing.
        EXPECT_GE(counter->updates, 59);
        stop(*counter);
        window->RunUntil(pacer, Now() + 0.5);
        EXPECT_TRUE(pacer.Resting());
    }
}

TEST_F(RestingFrameTest, AnotherThreadWakesTheRestingLoopAtOnce) {
    // Joined before the first Step, so the wake-up is certain to have been made and the test does
    // not depend on thread timing.
    std::thread([] { FrameDemand::WakeFromAnyThread(); }).join();
    const double before = Now();
    EXPECT_TRUE(pacer.Step(Engine(), *window));
    // An exact comparison works because the virtual clock moves only when the loop waits; any wait
    // would show.
    EXPECT_EQ(Now(), before) << "no wait";
    EXPECT_TRUE(pacer.Step(Engine(), *window)) << "the frame after a wake-up's work runs too";
    window->RunUntil(pacer, Now() + 0.5);
    EXPECT_TRUE(pacer.Resting());
}

}  // namespace
