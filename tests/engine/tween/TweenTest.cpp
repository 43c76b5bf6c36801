/*
 * Runs tweens and sequences on a test engine and checks the values they write, the callbacks they
 * make and the moment they end. A test makes a tween through Tweens, adjusts it with chained
 * setters, moves time on with Step and then reads the target object. The tween list and the time
 * scale are reached through static calls, while a Tween or Sequence is only a handle used to
 * control or query what is running. Most expected numbers assume the linear ease, set explicitly
 * because the default is OutQuad.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Gives each test a fresh object to animate. rect points into go, so it must not be used once a
// test has destroyed go.
class TweenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("Target");
        rect = &go->Rect();
    }
    // Frames of at most 0.25 s (the engine caps a frame's delta at a third of a second).
    void Step(double seconds) {
        // Step(0.6) runs frames of 0.25, 0.25 and 0.1. The 1e-9 limit keeps a rounding remainder
        // from adding one more tiny frame, which matters to tests that count callbacks.
        for (double left = seconds; left > 1e-9; left -= 0.25) Engine().Step(std::min(0.25, left));
    }
    float X() const { return rect->AnchoredPosition().x; }

    GameObject* go = nullptr;
    RectTransform* rect = nullptr;
};

// Makes a tween in its first Update, as game code does.
class MakesTweenOnUpdate : public Component {
public:
    Tween made;
    void Update() override {
        // The unset handle marks the first Update; once it is assigned, later frames leave the
        // running tween alone.
        if (!made.IsValid()) made = Tweens::MoveAnchoredX(&transform(), 100.0f, 1.0f).SetEase(Ease::Linear);
    }
};

}  // namespace

TEST_F(TweenTest, LinearMoveFollowsTheClockAndEndsExactly) {
    int completes = 0;
    Tween t = Tweens::MoveAnchored(rect, {100, -50}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Step(0.25);
    EXPECT_NEAR(X(), 25.0f, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, -12.5f, 1e-3f);
    EXPECT_TRUE(t.IsPlaying());
    Step(0.5);
    EXPECT_NEAR(X(), 75.0f, 1e-3f);
    Step(0.3);  // past the end: clamped
    // Compared exactly: at the end the tween has to write the target itself, not a rounded value
    // near it.
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{100, -50}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    // One more frame shows that the completion callback is not repeated.
    Step(0.1);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tweens::MoveAnchoredX(rect, 100.0f, 1.0f);
    Step(0.5);
    // OutQuad at half time is 1 - 0.5^2 = 0.75.
    EXPECT_NEAR(X(), 75.0f, 1e-3f);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsCountingInTheNextFrame) {
    auto* maker = go->AddComponent<MakesTweenOnUpdate>();
    Step(0.1);  // made in this frame's Update: shown at its start
    ASSERT_TRUE(maker->made.IsActive());
    EXPECT_FLOAT_EQ(X(), 0.0f);
    Step(0.5);
    // 50 and not 60: the 0.1 s of the frame that made the tween does not count.
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
    Step(0.5);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_FALSE(maker->made.IsActive());
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItStarts) {
    std::vector<std::string> calls;
    Tweens::MoveAnchoredX(rect, 100.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
        calls.push_back("start");
    });
    Step(0.25);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_TRUE(calls.empty());
    rect->SetAnchoredPosition({50, 0});  // moved during the delay: the tween starts from here
    Step(0.5);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    // 0.75 s have passed, 0.25 s of them after the delay. A quarter of the way from 50 to 100 is
    // 62.5; a start value read at creation would give 25.
    EXPECT_NEAR(X(), 50.0f + 50.0f * 0.25f, 1e-3f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    int completes = 0, kills = 0;
    Tween a = Tweens::MoveAnchoredX(rect, 100.0f, 1.0f).SetEase(Ease::Linear)
                  .OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Step(0.5);
    a.Kill();
    EXPECT_FALSE(a.IsActive());
    // Runs well past the original end, to show that the killed tween neither moves on nor
    // completes later.
    Step(1.0);
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
    EXPECT_EQ(completes, 0);
    // A plain Kill reports through OnKill and not through OnComplete.
    EXPECT_EQ(kills, 1);
    a.Kill(true);  // an ended handle does nothing
    EXPECT_EQ(completes, 0);

    Tween b = Tweens::ScaleX(rect, 3.0f, 1.0f).OnComplete([&] { ++completes; });
    Step(0.1);
    // With true, Kill first writes the end value and calls OnComplete. The tween is only 0.1 s
    // into its second here.
    b.Kill(true);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 3.0f);
    EXPECT_EQ(completes, 1);

    Tween c = Tweens::ScaleY(rect, 2.0f, 1.0f).OnComplete([&] { ++completes; });
    // Called before any frame has run, so Complete has to work on a tween that has not started
    // yet.
    c.Complete();
    EXPECT_FLOAT_EQ(rect->LocalScale().y, 2.0f);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(c.IsActive());
}

TEST_F(TweenTest, KillByTargetOnlyTouchesThatTargetsTweens) {
    GameObject* other = GameObject::Create("Other");
    Tweens::MoveAnchoredX(rect, 100.0f, 1.0f);
    Tweens::Scale(rect, 2.0f, 1.0f);
    Tween kept = Tweens::MoveAnchoredX(&other->Rect(), 100.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(rect));
    // Returns how many tweens were ended, here the move and the scale. The tween on the other
    // object has a different target and stays.
    EXPECT_EQ(Tweens::Kill(rect), 2);
    EXPECT_FALSE(Tweens::IsTweening(rect));
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    Step(0.5);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_GT(other->Rect().AnchoredPosition().x, 0.0f);
}

TEST_F(TweenTest, ZeroTimeScaleStopsScaledTweensButNotUnscaledOnes) {
    GameObject* other = GameObject::Create("Unscaled");
    Tweens::MoveAnchoredX(rect, 100.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::MoveAnchoredX(&other->Rect(), 100.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    Time::SetTimeScale(0.0f);
    // Half a second of frames at scale 0 gives scaled tweens no time at all, while the unscaled
    // one gets halfway.
    Step(0.5);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_NEAR(other->Rect().AnchoredPosition().x, 50.0f, 1e-3f);
    Time::SetTimeScale(2.0f);
    // At scale 2 a frame of 0.25 s counts as 0.5 s, half of the move.
    Step(0.25);
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
    // The scale is set through a static call, so it is put back to normal before the test ends.
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweensWithoutCallbacks) {
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    Tweens::MoveAnchoredX(rect, 100.0f, 1.0f).OnUpdate(count).OnComplete(count).OnKill(count);
    Sequence seq = Tweens::NewSequence();
    // The sequence has no target of its own. It has to end because the tween inside it lost its
    // target.
    seq.Append(Tweens::Scale(rect, 2.0f, 0.5f)).AppendCallback(count).OnComplete(count);
    Step(0.1);
    // OnUpdate has already been called by now. Clearing the count leaves only calls made after the
    // destruction.
    callbacks = 0;
    Object::DestroyImmediate(go);  // memory goes at the end of the frame; nothing may touch it
    Step(0.1);
    Step(1.0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, ValueOwnedByADestroyedComponentStopsCalling) {
    GameObject* owner = GameObject::Create("Owner");
    std::vector<float> steps;
    Tweens::Value(owner, 0.0f, 1.0f, 1.0f, [&](float v) { steps.push_back(v); }).SetEase(Ease::Linear);
    Step(0.5);
    ASSERT_FALSE(steps.empty());
    EXPECT_NEAR(steps.back(), 0.5f, 1e-3f);
    const size_t seen = steps.size();
    Object::Destroy(owner);
    Step(0.1);
    Step(0.1);
    // Not even the first frame after Destroy may call the function, as it could use data of the
    // destroyed owner.
    EXPECT_EQ(steps.size(), seen);
}

TEST_F(TweenTest, IntValueTweenRoundsEveryStep) {
    std::vector<int> steps;
    Tweens::Value(go, 0, 10, 1.0f, [&](int v) { steps.push_back(v); }).SetEase(Ease::Linear);
    // Step splits 0.26 into frames of 0.25 and 0.01, so there are two values per pass. That is why
    // steps[1] below belongs to 0.26 s, a raw 2.6, and not to 0.52 s. Four passes make 1.04 s,
    // just beyond the end.
    for (int i = 0; i < 4; ++i) Step(0.26);
    EXPECT_EQ(steps.back(), 10);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i], steps[i - 1]);
    EXPECT_EQ(steps[1], 3);  // 2.6 rounds up
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        float at[4];  // x at 0.5, 1.5, 2.5 and after the end
    };
    // Incremental adds 100 per loop, so 1.5 loops give 150 and four give 400. A yoyo is at 50 in
    // the middle of each loop whichever way it runs, so among these samples only its end value
    // tells it from Restart.
    const Case cases[] = {
        {LoopType::Restart, {50, 50, 50, 100}},
        {LoopType::Yoyo, {50, 50, 50, 0}},        // 3 loops would end at 100; see below
        {LoopType::Incremental, {50, 150, 250, 400}},
    };
    for (const Case& c : cases) {
        // The case before leaves the object where its last loop ended, and the next tween would
        // start from there.
        rect->SetAnchoredPosition({0, 0});
        int steps = 0;
        // An even number of loops brings the yoyo back to 0. Four loops of one second end at 4.0
        // s, which is 2.5 s plus the five steps of 0.3 s below.
        const int loops = c.type == LoopType::Yoyo ? 4 : (c.type == LoopType::Incremental ? 4 : 3);
        Tweens::MoveAnchoredX(rect, 100.0f, 1.0f).SetEase(Ease::Linear).SetLoops(loops, c.type)
            .OnStepComplete([&] { ++steps; });
        float seen[4];
        Step(0.5);
        seen[0] = X();
        Step(1.0);
        seen[1] = X();
        Step(1.0);
        seen[2] = X();
        Step(0.3);
        Step(0.3);
        Step(0.3);
        Step(0.3);
        Step(0.3);
        seen[3] = X();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(seen[i], c.at[i], 1e-2f) << static_cast<int>(c.type) << " " << i;
        // OnStepComplete is called once for each loop, the last one included.
        EXPECT_EQ(steps, loops) << static_cast<int>(c.type);
        EXPECT_FALSE(Tweens::IsTweening(rect));
    }
}

TEST_F(TweenTest, YoyoGoesBackAlongTheSameCurve) {
    // After 0.25 s InQuad gives 100 * 0.25^2 = 6.25. At 1.75 s the way back must be at 6.25 again;
    // easing the return afresh would give 100 - 56.25 = 43.75.
    Tweens::MoveAnchoredX(rect, 100.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Step(0.25);
    const float forward = X();
    Step(1.5);  // 0.25 s before the end of the backward loop
    EXPECT_NEAR(X(), forward, 1e-2f);
}

TEST_F(TweenTest, EndlessLoopsStayAliveUntilKilled) {
    int steps = 0;
    Tween t = Tweens::MoveAnchoredX(rect, 100.0f, 0.2f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    for (int i = 0; i < 30; ++i) Step(0.1);
    EXPECT_TRUE(t.IsActive());
    // Thirty frames of 0.1 s are 3 s, or fifteen loops of 0.2 s.
    EXPECT_EQ(steps, 15);
    t.Complete();  // ends at the end of the running loop
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, PausePlayAndRestart) {
    Tween t = Tweens::MoveAnchoredX(rect, 100.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Step(0.5);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Step(0.5);
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
    t.Play();
    // The paused half second is not caught up, so this one completes the move: 0.5 + 0.5 = 1.
    Step(0.5);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_TRUE(t.IsActive());  // auto-kill off: kept
    t.Restart();
    // Restart shows the start value at once, without waiting for a frame.
    EXPECT_FLOAT_EQ(X(), 0.0f);
    Step(0.25);
    EXPECT_NEAR(X(), 25.0f, 1e-3f);
}

TEST_F(TweenTest, CreatedPausedThenPlayed) {
    // Paused while still empty, so frames may pass between building the sequence and playing it.
    // Once played it begins at 0, which makes x 50 half a second later.
    Sequence seq = Tweens::NewSequence().Pause();
    seq.Append(Tweens::MoveAnchoredX(rect, 100.0f, 1.0f).SetEase(Ease::Linear));
    Step(0.5);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    seq.Play();
    Step(0.5);
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
}

TEST_F(TweenTest, FromTweensShowTheirStartAtOnce) {
    rect->SetLocalScale({1, 1});
    Tweens::Scale(rect, 0.0f, 0.5f).From();  // from 0 to the current scale
    // No frame has run yet. Without the immediate write the object would flash at its old scale
    // before the animation began.
    EXPECT_EQ(rect->LocalScale(), (Vector2{0, 0}));
    Step(0.6);
    EXPECT_EQ(rect->LocalScale(), (Vector2{1, 1}));

    Tweens::Scale(rect, 1.0f, 0.8f).From(1.2f).SetEase(Ease::Linear);  // from a given value to the end
    EXPECT_NEAR(rect->LocalScale().x, 1.2f, 1e-6f);
    Step(0.4);
    // Half of 0.8 s has passed, halfway from 1.2 to 1.0.
    EXPECT_NEAR(rect->LocalScale().x, 1.1f, 1e-3f);
}

TEST_F(TweenTest, RelativeMovesByTheGivenAmount) {
    rect->SetAnchoredPosition({10, 20});
    // The amount is added to the start, giving (15, 15); as an absolute target it would end at (5,
    // -5).
    Tweens::MoveAnchored(rect, {5, -5}, 0.5f).SetRelative();
    Step(0.6);
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{15, 15}));
}

TEST_F(TweenTest, RotateShortestWayOrBeyond360) {
    rect->SetLocalRotation(350.0f);
    // From 350 to 10 the short way is 20 degrees forwards. The angle runs on to 370 instead of
    // wrapping, so halfway it is 360.
    Tweens::Rotate(rect, 10.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(rect->LocalRotation(), 360.0f, 1e-3f);
    Step(0.6);
    EXPECT_NEAR(rect->LocalRotation(), 370.0f, 1e-3f);

    rect->SetLocalRotation(0.0f);
    // The angle is taken as given here. By the shortest way there would be no turn at all, since 0
    // and -360 face the same way.
    Tweens::Rotate(rect, -360.0f, 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(rect->LocalRotation(), -180.0f, 1e-3f);
    Step(0.6);
    EXPECT_NEAR(rect->LocalRotation(), -360.0f, 1e-3f);
}

TEST_F(TweenTest, SizeTweensTheSizeDelta) {
    rect->SetSizeDelta({100, 100});
    Tweens::Size(rect, {200, 50}, 1.0f).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(rect->SizeDelta().x, 150.0f, 1e-3f);
    EXPECT_NEAR(rect->SizeDelta().y, 75.0f, 1e-3f);
}

TEST_F(TweenTest, JumpArcsAboveTheLineAndLandsOnTheEnd) {
    rect->SetLocalPosition({0, 0});
    // The arc is added to the straight line between start and end. One jump is highest at half
    // time, where y is the full 80.
    Tweens::LocalJump(rect, {100, 0}, 80.0f, 1, 1.0f).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(rect->LocalPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(rect->LocalPosition().y, 80.0f, 1e-2f);  // the top of the arc
    Step(0.6);
    EXPECT_EQ(rect->LocalPosition(), (Vector2{100, 0}));

    rect->SetLocalPosition({0, 0});
    // Two jumps share the second, each taking half of it and rising the full 30, so the object
    // touches down at 0.5 s and peaks at 0.75 s.
    Tweens::LocalJump(rect, {100, 0}, 30.0f, 2, 1.0f).SetEase(Ease::Linear);
    Step(0.5);  // between the two jumps: on the line
    EXPECT_NEAR(rect->LocalPosition().y, 0.0f, 1e-2f);
    Step(0.25);  // top of the second jump
    EXPECT_NEAR(rect->LocalPosition().y, 30.0f, 1e-2f);
}

TEST_F(TweenTest, LinearPathRunsAtEvenSpeedAndReportsWaypoints) {
    rect->SetLocalPosition({0, 0});
    std::vector<int> waypoints;
    // The path begins where the object stands, so its length is 100 + 300 = 400 units, or 100
    // units per second over 4 s. Timing by waypoint instead would spend 2 s on each leg.
    Tweens::LocalPath(rect, {{100, 0}, {100, 300}}, 4.0f).SetEase(Ease::Linear)
        .OnWaypointChange([&](int i) { waypoints.push_back(i); });
    Step(0.5);  // 50 of 400 units
    EXPECT_NEAR(rect->LocalPosition().x, 50.0f, 1e-2f);
    Step(1.0);  // 150: the corner has been passed
    EXPECT_NEAR(rect->LocalPosition().x, 100.0f, 1e-2f);
    EXPECT_NEAR(rect->LocalPosition().y, 50.0f, 1e-2f);
    Step(3.0);
    EXPECT_EQ(rect->LocalPosition(), (Vector2{100, 300}));
    // Index 0 is the starting position and is reported too, which makes three calls for the two
    // points given.
    EXPECT_EQ(waypoints, (std::vector<int>{0, 1, 2}));
}

TEST_F(TweenTest, SmoothPathPassesThroughItsWaypoints) {
    rect->SetLocalPosition({0, 0});
    // Stores the position at each report: at[0] is the start and at[1] the first point given.
    std::vector<Vector2> at;
    Tweens::LocalPath(rect, {{100, 100}, {200, 0}}, 1.0f, PathType::CatmullRom).SetEase(Ease::Linear)
        .OnWaypointChange([&](int) { at.push_back(rect->LocalPosition()); });
    // Many short frames keep the samples close together, as a waypoint is reported only at the
    // next sample. Together they make 1.1 s, past the end.
    for (int i = 0; i < 100; ++i) Step(0.011);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[1].x, 100.0f, 6.0f);  // reported at the first sample past the waypoint
    EXPECT_NEAR(at[1].y, 100.0f, 6.0f);
    EXPECT_EQ(rect->LocalPosition(), (Vector2{200, 0}));
}

// Moves held in a frame: a frame that moves during the move (a page sliding under its pieces)
// carries it, also while the piece's own parent turns; a plain world move keeps to the world
// point it was given, and a move whose frame dies dies with it.
TEST_F(TweenTest, MovesHeldInAFrameGoAlongWhenTheFrameMoves) {
    GameObject* page = GameObject::Create("Page");
    // The half scale tells world points from frame-local ones. The targets are world points: (100,
    // 50) is (200, 100) inside the page, and after the slide it comes out at (100, 1050). Taken as
    // a local point, it would end at x 50.
    page->Rect().SetLocalScale({0.5f, 0.5f});
    GameObject* arm = GameObject::Create("Arm", page);
    const RectTransform* frame = &page->Rect();
    struct Case {
        const char* name;
        std::function<Tween(RectTransform*)> make;
        bool carried;
    };
    const Case cases[] = {
        {"MoveIn", [&](RectTransform* r) { return Tweens::MoveIn(r, frame, {100, 50}, 1.0f); }, true},
        {"PathIn", [&](RectTransform* r) { return Tweens::PathIn(r, frame, {{100, 0}, {100, 50}}, 1.0f); }, true},
        {"Move", [](RectTransform* r) { return Tweens::Move(r, {100, 50}, 1.0f); }, false},
    };
    for (const Case& c : cases) {
        // The case before leaves the page moved and the arm turned, so both go back before the new
        // piece is placed.
        page->Rect().SetLocalPosition({0, 0});
        arm->Rect().SetLocalRotation(0.0f);
        GameObject* piece = GameObject::Create("Piece", arm);
        piece->Rect().SetPosition({0, 0});
        Tweens::Rotate(&arm->Rect(), 90.0f, 1.0f);  // the piece's parent turns on the way
        c.make(&piece->Rect()).SetEase(Ease::Linear);
        Step(0.5);
        page->Rect().SetLocalPosition({0, 1000});  // the page slides half-way through
        Step(0.6);
        const Vector2 end = piece->Rect().Position();
        EXPECT_NEAR(end.x, 100.0f, 1e-3f) << c.name;
        // The page rose by 1000 during the move. The two held moves end 1000 higher, while the
        // plain one ends at its original world height.
        EXPECT_NEAR(end.y, c.carried ? 1050.0f : 50.0f, 1e-3f) << c.name;
        Object::DestroyImmediate(piece);
    }

    GameObject* piece = GameObject::Create("Piece", page);
    int completes = 0;
    // The frame is the arm, but the piece is a child of the page. Destroying the arm therefore
    // removes the frame and leaves the target alive.
    Tween t = Tweens::MoveIn(&piece->Rect(), &arm->Rect(), {100, 0}, 1.0f).OnComplete([&] { ++completes; });
    Step(0.5);
    Object::DestroyImmediate(arm);
    Step(0.6);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndReturnsToTheStart) {
    rect->SetAnchoredPosition({40, 40});
    Tweens::ShakePosition(rect, 0.5f, {10, 10}, 10, 90.0f);
    float furthest = 0;
    for (int i = 0; i < 30; ++i) {
        Step(1.0 / 60);
        furthest = std::max(furthest, Vector2::Distance(rect->AnchoredPosition(), {40, 40}));
    }
    EXPECT_GT(furthest, 2.0f);
    // The distance itself stays within 10, although a strength of 10 on both axes would allow
    // about 14.1 at a corner.
    EXPECT_LE(furthest, 10.0f + 1e-3f);
    Step(0.1);
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{40, 40}));
}

TEST_F(TweenTest, SequenceRunsAppendJoinInsertAndCallbacksInTimeOrder) {
    std::vector<std::string> log;
    // The inner function keeps the log by reference and the text pointer by value, since note has
    // returned long before the callback runs.
    auto note = [&](const char* what) { return [&log, what] { log.push_back(what); }; };
    Sequence seq = Tweens::NewSequence();
    // Join starts together with the tween appended before it. The shrink runs from 0 to 0.05 and
    // the move from 0 to 0.04, the growth from 0.05 to 0.15 with its callback at 0.15, the pause
    // to 0.25 and the last scale to 0.3.
    seq.Append(Tweens::ScaleX(rect, 0.6f, 0.05f).OnComplete(note("shrunk")))
        .Join(Tweens::MoveAnchoredX(rect, 10.0f, 0.04f).OnComplete(note("moved")))
        .Append(Tweens::ScaleX(rect, 1.4f, 0.1f).OnStart(note("grow")))
        .AppendCallback(note("after grow"))
        .AppendInterval(0.1f)
        .Append(Tweens::ScaleX(rect, 1.0f, 0.05f))
        .InsertCallback(0.0f, note("at 0"))
        .OnComplete(note("done"));
    EXPECT_NEAR(seq.Duration(), 0.3, 1e-6);
    Step(0.01);
    EXPECT_EQ(log, std::vector<std::string>{"at 0"});
    // Now at 0.045 s: the joined move has ended at 0.04, but the shrink runs until 0.05.
    Step(0.035);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0", "moved"}));
    // At 0.145 s the second scale is 0.095 s into its 0.1 s, hence the 0.95 below.
    Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0", "moved", "shrunk", "grow"}));
    // The second scale started from where the first left it.
    EXPECT_NEAR(rect->LocalScale().x, 0.6f + (1.4f - 0.6f) * EaseValue(kDefaultEase, 0.95f), 1e-3f);
    Step(0.2);
    EXPECT_EQ(log.back(), "done");
    EXPECT_EQ(log[4], "after grow");
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(TweenTest, ALongFrameRunsSequenceStepsInOrder) {
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::ScaleX(rect, 0.5f, 0.1f)).Append(Tweens::ScaleX(rect, 2.0f, 0.1f).SetEase(Ease::Linear));
    Step(0.15);  // one frame passes the whole first step
    // The first scale must finish at 0.5 before the second reads its start. The 0.05 s left over
    // is half of the second scale, which gives 1.25.
    EXPECT_NEAR(rect->LocalScale().x, 0.5f + 1.5f * 0.5f, 1e-3f);
}

TEST_F(TweenTest, PrependAndPrependIntervalShiftTheTimeLine) {
    std::vector<std::string> log;
    Sequence seq = Tweens::NewSequence();
    // Each prepend pushes everything already there back: the interval takes 0 to 0.25, the scale
    // follows until 0.75 and the move until 1.25. At 0.3 s only the scale has started, at 0.8 s
    // the move has too.
    seq.Append(Tweens::MoveAnchoredX(rect, 100.0f, 0.5f).OnStart([&] { log.push_back("move"); }))
        .Prepend(Tweens::ScaleX(rect, 2.0f, 0.5f).OnStart([&] { log.push_back("scale"); }))
        .PrependInterval(0.25f);
    EXPECT_NEAR(seq.Duration(), 1.25, 1e-6);
    Step(0.3);
    EXPECT_EQ(log, std::vector<std::string>{"scale"});
    Step(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"scale", "move"}));
}

TEST_F(TweenTest, SequenceLoopsRestartTheirChildren) {
    int started = 0;
    Sequence seq = Tweens::NewSequence();
    seq.AppendCallback([&] { ++started; })
        .Append(Tweens::MoveAnchoredX(rect, 100.0f, 1.0f).SetEase(Ease::Linear))
        .SetLoops(3);
    Step(0.5);
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
    Step(1.0);  // second loop: back from 0
    // The move in the second loop starts from 0 again. Reading its start anew, at 100, would leave
    // it standing still.
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
    EXPECT_EQ(started, 2);
    Step(2.0);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_EQ(started, 3);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, KillingASequenceStopsItsChildrenAndSkipsItsCompletion) {
    int done = 0;
    Sequence seq = Tweens::NewSequence();
    // One counter serves the child and the sequence, so a completion of either would be noticed.
    seq.Append(Tweens::MoveAnchoredX(rect, 100.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; }))
        .OnComplete([&] { ++done; });
    Step(0.5);
    seq.Kill();
    Step(1.0);
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, CompletingASequenceRunsEveryRemainingStep) {
    std::vector<std::string> log;
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::MoveAnchoredX(rect, 100.0f, 1.0f))
        .AppendCallback([&] { log.push_back("half"); })
        .Append(Tweens::ScaleX(rect, 3.0f, 1.0f))
        .OnComplete([&] { log.push_back("done"); });
    Step(0.2);
    // The move is 0.2 s in and the scale has not started. Completing still goes through the steps
    // in order, so the callback between them runs before the final one.
    seq.Kill(true);
    EXPECT_EQ(log, (std::vector<std::string>{"half", "done"}));
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 3.0f);
}

TEST_F(TweenTest, NestedOrStartedTweensAreNotTakenTwice) {
    LogCapture logs;
    Tween child = Tweens::MoveAnchoredX(rect, 100.0f, 1.0f);
    Sequence a = Tweens::NewSequence();
    Sequence b = Tweens::NewSequence();
    a.Append(child);
    b.Append(child);
    EXPECT_TRUE(logs.Contains("already in a sequence"));
    // The refused tween adds no time, so the second sequence stays empty.
    EXPECT_NEAR(b.Duration(), 0.0, 1e-9);
    child.Kill();  // a nested tween is run by its sequence only
    EXPECT_TRUE(child.IsActive());
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTweenOrStartAnother) {
    Tween self;
    Tween next;
    // Frames of 0.25 s put x at 25 and then 50, so the kill happens inside the second update,
    // while the tween is being run. Both handles are captured by reference, as self is assigned
    // only after the lambda has been made.
    self = Tweens::MoveAnchoredX(rect, 100.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        if (X() > 40.0f) {
            self.Kill();
            next = Tweens::ScaleX(rect, 2.0f, 0.5f).SetEase(Ease::Linear);
        }
    });
    Step(0.5);
    EXPECT_FALSE(self.IsActive());
    ASSERT_TRUE(next.IsActive());
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.0f);  // made during the frame: not yet advanced
    Step(0.25);
    EXPECT_NEAR(rect->LocalScale().x, 1.5f, 1e-3f);
}

TEST_F(TweenTest, WidgetFadesColoursAndFills) {
    auto* image = go->AddComponent<Image>();
    auto* group = GameObject::Create("Group")->AddComponent<CanvasGroup>();
    image->SetColor({1, 0, 0, 1});
    Tweens::Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.2f, 1.0f).SetEase(Ease::Linear);
    Tweens::FillAmount(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-3f);
    // Fading touches alpha only, so the red stays as it was.
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);
    // The group fades from 1 to 0.2, which is 0.6 halfway.
    EXPECT_NEAR(group->Alpha(), 0.6f, 1e-3f);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-3f);
    // The image's fade is still running and also writes alpha, ending at 0 in the same frame as
    // this tween ends. The final alpha of 1 holds because the tween made later writes last.
    Tweens::ColorTo(image, {0, 0, 1, 1}, 0.5f).SetEase(Ease::Linear);
    Step(0.6);
    EXPECT_EQ(image->GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
}
