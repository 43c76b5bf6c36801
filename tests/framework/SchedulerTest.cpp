// The frame scheduler's walks and the action queue.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/FramePacer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/startup/AppStart.h"
#include "framework/startup/AppConst.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/scheduling/SeqResult.h"
#include "tests/support/PacedWindow.h"
#include "tests/support/TestEngine.h"

using namespace framework;
using Action = SchudleManger::Action;

namespace {
// Shared record of what ran and in what order: the actions, lambdas and callbacks here append to
// it, and tests compare the whole vector, so an extra, missing or misplaced run fails. It is a
// global, so it outlives each test. The fixture empties it in SetUp, and the tests that build
// their own engine must clear it themselves.
std::vector<std::string> gLog;

// A component, so that actions bound to it have an owner that a test can destroy. ActA and ActB
// build a new Action on each call, and UnSchudle(rec->ActA()) still finds the earlier ones, so
// cancelling goes by target and method, not by the Action object.
class Recorder : public engine::Component {
public:
    void A() { gLog.push_back("A"); }
    void B() { gLog.push_back("B"); }
    void Fail() {
        // Logged before the throw, so the log proves that the action was reached even though it
        // failed.
        gLog.push_back("fail");
        throw std::runtime_error("broken action");
    }
    Action ActA() { return Action::Bind(this, &Recorder::A); }
    Action ActB() { return Action::Bind(this, &Recorder::B); }
};

// On its first Update: schedules a call, starts a tween and waits for the frame's end; records
// where each lands, and its own LateUpdate, in gLog.
class FrameWorker : public engine::Component {
public:
    // Zero also means "not scheduled yet", which works because the first Update already sees frame
    // 1.
    uint64_t scheduledFrame = 0;
    uint64_t ranFrame = 0;
    void Update() override {
        if (scheduledFrame) return;
        scheduledFrame = engine::Time::FrameCount();
        // A zero delay is due at the next pass of the scheduler, so ranFrame tells whether that
        // pass still belonged to this frame.
        SchudleManger::Instance()->Schudle(
            this, [this] {
                ranFrame = engine::Time::FrameCount();
                gLog.push_back("scheduled");
            },
            0.0f);
        engine::Tweens::MoveAnchoredX(&transform(), 10.0f, 1.0f).OnStart([] { gLog.push_back("tween"); });
        // The coroutine lambda captures nothing on purpose of lifetime: captures live in the
        // closure object, not in the coroutine, and could be gone when it resumes at the end of
        // the frame.
        StartCoroutine(std::function<engine::Coroutine()>([]() -> engine::Coroutine {
            co_await engine::WaitForEndOfFrame{};
            gLog.push_back("end of frame");
        }));
    }
    void LateUpdate() override {
        // Only the first LateUpdate is logged, so running further frames does not add entries.
        if (!late_) gLog.push_back("late update");
        late_ = true;
    }

private:
    bool late_ = false;
};

// Holds an action queue bound to its own life.
class QueueOwner : public engine::Component {
public:
    // Given its owner as `this`, so the queue can tell when the component has been destroyed and
    // drop its entries.
    SeqResult queue{this};
};

class Scheduler : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gLog.clear();
        rec = engine::GameObject::Create("Recorder")->AddComponent<Recorder>();
        sch = SchudleManger::Instance();
    }
    // One frame of `dt` scaled seconds.
    void Frame(double dt = 0.1) { Engine().Step(dt); }
    // The text is captured by value because the action runs in a later frame, when the argument no
    // longer exists. The action has no target object, so nothing but an explicit reference object
    // can tie it to a lifetime.
    Action Note(std::string text) {
        return Action::Lambda([text] { gLog.push_back(text); });
    }

    Recorder* rec = nullptr;
    SchudleManger* sch = nullptr;
};
}  // namespace

TEST_F(Scheduler, DelaysCountTheFrameTheyWereAddedIn) {
    // Successive passes see 0, 0.1, 0.2 and 0.3 seconds of waiting, so a delay of 0.25 is met at
    // the fourth, not at the third, although 0.3 seconds have gone by when the third frame ends.
    sch->Schudle(rec->ActA(), 0.25f);
    Frame(0.1);  // the pass runs before the frame's time is added: 0.1 afterwards
    Frame(0.1);
    Frame(0.1);  // 0.2 at this pass, 0.3 afterwards
    EXPECT_TRUE(gLog.empty());
    Frame(0.1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"A"}));
    // An item that has run leaves the list; it is not merely marked as done.
    EXPECT_EQ(sch->PendingCount(), 0u);
}

TEST_F(Scheduler, SameActionTwiceRunsTwiceAndIsCancelledTogether) {
    // Equal actions are not merged, and items due in the same pass run in the order they were
    // added.
    sch->Schudle(rec->ActA(), 0.0f);
    sch->Schudle(rec->ActB(), 0.0f);
    sch->Schudle(rec->ActA(), 0.0f);
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"A", "B", "A"}));
    gLog.clear();
    // With a delay of 0.1 the first pass sees 0 and the second 0.1, hence the two frames below.
    sch->Schudle(rec->ActA(), 0.1f);
    sch->Schudle(rec->ActB(), 0.1f);
    sch->Schudle(rec->ActA(), 0.1f);
    // One call removes both entries for A, the one before B and the one after it, and leaves B
    // alone.
    sch->UnSchudle(rec->ActA());
    Frame();
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"B"}));
}

TEST_F(Scheduler, ItemsAddedOrCancelledDuringAWalk) {
    // The first schedules a zero-delay item (runs in this same pass) and cancels B, which lies
    // later in the list.
    sch->Schudle(Action::Lambda([this] {
                     gLog.push_back("first");
                     // Appended at the end of the list being walked, so the same walk still
                     // reaches it, after A. A walk must therefore cope with the list growing under
                     // it.
                     sch->Schudle(Action::Lambda([] { gLog.push_back("added"); }), 0.0f);
                     // B is already due in this pass, so the cancellation has to take effect at
                     // once and not after the walk.
                     sch->UnSchudle(rec->ActB());
                 }),
                 0.0f);
    sch->Schudle(rec->ActB(), 0.0f);
    sch->Schudle(rec->ActA(), 0.0f);
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"first", "A", "added"}));
    EXPECT_EQ(sch->PendingCount(), 0u);
}

TEST_F(Scheduler, StopAndTimeScaleZeroFreezeTimeAndCounters) {
    sch->Schudle(rec->ActA(), 0.3f);
    Frame(0.2);  // 0.2 after this pass
    // Five stopped frames of 0.2 would add a full second, far beyond the 0.3 delay, if waiting
    // time still counted.
    sch->IsStop = true;
    const float passBefore = sch->PassTime;
    for (int i = 0; i < 5; ++i) Frame(0.2);
    EXPECT_TRUE(gLog.empty());
    EXPECT_FLOAT_EQ(sch->PassTime, passBefore);
    sch->IsStop = false;
    // The other way to freeze: frames still run, but their scaled time is zero, so the item stays
    // at 0.2.
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 5; ++i) Frame(0.2);
    EXPECT_TRUE(gLog.empty());
    engine::Time::SetTimeScale(1.0f);
    Frame(0.2);  // 0.4 accumulated: runs at this frame's pass (time is added after running)
    EXPECT_TRUE(gLog.empty());
    // The length of this frame does not matter. The item already stands at 0.4, and only another
    // pass is needed to notice it.
    Frame(0.01);
    EXPECT_EQ(gLog, (std::vector<std::string>{"A"}));
}

TEST_F(Scheduler, KeyedCallsAreHeldUntilTheyRun) {
    sch->CallOnce(7, Note("first"), 0.0f);
    // The key is taken until the first call has run, so this one is discarded; it neither replaces
    // "first" nor queues behind it.
    sch->CallOnce(7, Note("second"), 0.0f);
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"first"}));
    // Key 7 is free again now that its call has run.
    sch->CallOnce(7, Note("again"), 0.0f);
    // Accepted although CallOnce holds key 7 at this moment: the two methods keep their keys
    // apart. "again" runs in the next pass and "frame" in the one after.
    sch->NextFrameCallOnce(7, Note("frame"));
    sch->NextFrameCallOnce(7, Note("frame twice"));
    Frame();
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"first", "again", "frame"}));
}

TEST_F(Scheduler, FrameItemsCountPasses) {
    // Without a count the item waits for one pass, so it runs in the second frame. A count of 0
    // runs in the first and a count of 3 in the fourth, whatever the order of adding.
    sch->NextFrame(Note("next"));
    sch->NextFrame(0, Note("now"));
    sch->NextFrame(3, Note("third"));
    sch->NextFrame(1, Action{});  // an absent action runs as nothing and is removed
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"now"}));
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"now", "next"}));
    Frame();
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"now", "next", "third"}));
    // Also shows that the empty action did not stay behind in the list.
    EXPECT_EQ(sch->PendingCount(), 0u);
}

TEST_F(Scheduler, PerFrameLoopUntilFalseWithPauseAndFinish) {
    int calls = 0;
    // callTimes starts at 1, so the loop returns true for calls 1 to 3 and false at the fourth,
    // which ends it and triggers the "finished" action.
    auto loop = SchudleManger::LoopAction::Keyed(rec, "loop", [&](float, int callTimes) {
        ++calls;
        return callTimes < 4;
    });
    sch->PerFrame(loop, Note("finished"));
    Frame();
    Frame();
    EXPECT_EQ(calls, 2);
    // Pausing keeps the loop and its call counter: after it continues, the count goes on at 3
    // instead of starting over.
    sch->StopLoopSchudle(loop);
    Frame();
    Frame();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(sch->HasLoopSchudle(loop));  // paused still counts
    sch->ContinueLoopSchudle(loop);
    // Two of these three frames make calls 3 and 4. The last finds no loop, so neither the counter
    // nor "finished" moves again.
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(gLog, (std::vector<std::string>{"finished"}));
    EXPECT_FALSE(sch->HasLoopSchudle(loop));
}

TEST_F(Scheduler, PeriodicLoopAndRemoval) {
    std::vector<int> times;
    auto loop = SchudleManger::LoopAction::Keyed(rec, "tick", [&](float, int n) {
        times.push_back(n);
        return true;
    });
    // The final `true` makes the first call come at the first pass instead of after one period.
    // Quarter seconds add up exactly in binary, so the third pass sees precisely 0.5 and rounding
    // cannot delay the second call.
    sch->LoopSchudle(loop, 0.5f, true);
    Frame(0.25);  // immediately: first call at the first pass
    EXPECT_EQ(times, (std::vector<int>{1}));
    Frame(0.25);
    EXPECT_EQ(times.size(), 1u);
    Frame(0.25);  // 0.5 since the last call
    EXPECT_EQ(times, (std::vector<int>{1, 2}));
    sch->RemoveLoopSchudle(loop);
    Frame(1.0);
    EXPECT_EQ(times.size(), 2u);
}

TEST_F(Scheduler, OwnerDestroyedBeforeItsCallDropsIt) {
    auto* other = engine::GameObject::Create("Other")->AddComponent<Recorder>();
    // Three of these four items depend on `other`: as target of a bound method, as owner of a
    // lambda, and as reference object of an action without a target. The fourth refers to `rec`,
    // which lives on, so it alone may run.
    sch->Schudle(other->ActA(), 0.1f);
    sch->Schudle(other, [] { gLog.push_back("owned lambda"); }, 0.1f);
    sch->Schudle(Note("reference kept"), 0.1f, rec);
    sch->Schudle(Note("reference gone"), 0.1f, other);
    // Done before any pass, so the items are still waiting when their owner goes.
    engine::Object::DestroyImmediate(other->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"reference kept"}));
    // Dropped items are taken off the list too, not skipped for ever.
    EXPECT_EQ(sch->PendingCount(), 0u);
}

TEST_F(Scheduler, AFailingActionIsReportedAndThePassGoesOn) {
    // A static switch shared by all tests, so it is put back as soon as the frame has run; the
    // second half below needs it off.
    AppConst::IsOpenLog = true;
    engine::LogCapture log;
    sch->Schudle(Action::Bind(rec, &Recorder::Fail), 0.0f);
    sch->Schudle(rec->ActA(), 0.0f);
    Frame();
    AppConst::IsOpenLog = false;
    EXPECT_EQ(gLog, (std::vector<std::string>{"fail", "A"}));
    EXPECT_TRUE(log.Contains("broken action"));

    // Without this the message from the first half would still be found.
    log.Clear();
    sch->Schudle(Action::Bind(rec, &Recorder::Fail), 0.0f);
    Frame();
    EXPECT_FALSE(log.Contains("broken action"));  // warnings only while logging is on
}

TEST_F(Scheduler, MustExecuteIgnoresStopAndCancellation) {
    // Its time is counted differently from an ordinary delay: 0.1 + 0.15 reaches 0.2 within the
    // second frame, where an ordinary item would have seen only 0.1 at that pass.
    sch->MustExecuteSchudle(rec->ActA(), 0.2f);
    sch->IsStop = true;
    // Comes after the item was added, so it would have removed an ordinary one.
    sch->ClearnAll();
    Frame(0.1);
    Frame(0.15);
    EXPECT_EQ(gLog, (std::vector<std::string>{"A"}));
}

TEST_F(Scheduler, SeqResultChainsOneActionAtATime) {
    SeqResult queue;
    // The action asks for the next entry itself; the queue never goes on by its own accord. With
    // no delay it runs inside PerformOneResult, so "first" is logged without a frame.
    queue.AddOneSeqResult(Action::Lambda([&] { gLog.push_back("first"); queue.PerformOneResult(); }), 0.0f);
    queue.AddOneSeqResult(Action::Lambda([&] { gLog.push_back("second"); }), 1.5f);
    queue.AddOneSeqResult(Action::Lambda([&] { gLog.push_back("third"); }), 0.0f);
    queue.PerformOneResult();
    EXPECT_EQ(gLog, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(queue.IsDelayRunning());
    Engine().StepSeconds(1.4);
    EXPECT_EQ(gLog.size(), 1u);
    // 1.4 + 0.2 = 1.6 seconds, past the 1.5 second delay that began when "first" ran.
    Engine().StepSeconds(0.2);
    EXPECT_EQ(gLog, (std::vector<std::string>{"first", "second"}));  // second does not chain on
    EXPECT_FALSE(queue.IsDelayRunning());
    // "third" stays queued because "second" does not call PerformOneResult.
    EXPECT_EQ(queue.QueuedCount(), 1u);
}

TEST_F(Scheduler, SeqResultStopPutsTheWaitingActionBack) {
    SeqResult queue;
    queue.AddOneSeqResult(Action::Lambda([] { gLog.push_back("late"); }), 1.0f);
    queue.AddOneSeqResult(Action::Lambda([] { gLog.push_back("next"); }), 0.0f);
    queue.PerformOneResult();
    Engine().StepSeconds(0.5);
    // Cancels the running delay and appends "late" behind "next", so the order of the two is
    // swapped from here on.
    queue.StopPerformOneResult();
    // Only 0.5 seconds of the delay were left, so it would have ended in this time had it gone on.
    Engine().StepSeconds(1.0);
    EXPECT_TRUE(gLog.empty());
    queue.PerformOneResult();  // not allowed while stopped
    EXPECT_TRUE(gLog.empty());
    // Resuming also performs one entry, so no separate PerformOneResult is needed for "next".
    queue.ResumePerFormOneResult();  // "next" is now first in the queue
    EXPECT_EQ(gLog, (std::vector<std::string>{"next"}));
    queue.PerformOneResult();
    // Long enough for the whole delay of 1.0, not just the half that was left when it was stopped.
    Engine().StepSeconds(1.1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"next", "late"}));
}

TEST_F(Scheduler, SeqResultDestroyedDuringItsDelayRunsNothing) {
    {
        // The inner block ends the queue's life while its delay is running; the pending delay must
        // not touch the queue afterwards.
        SeqResult queue;
        queue.AddOneSeqResult(Action::Lambda([] { gLog.push_back("never"); }), 0.5f);
        queue.PerformOneResult();
    }
    Engine().StepSeconds(1.0);
    EXPECT_TRUE(gLog.empty());
}

TEST_F(Scheduler, SeqResultEntriesAreDroppedWhenTheirOwnerIsDestroyed) {
    // Destroyed a frame before the delay ends: its memory lasts to the end of the next frame,
    // when the delay would fire.
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<QueueOwner>();
    owner->queue.AddOneSeqResult(Note("waited"), 0.5f);
    owner->queue.AddOneSeqResult(Note("queued"), 0.0f);
    owner->queue.PerformOneResult();
    Engine().StepSeconds(0.45);
    engine::Object::Destroy(owner->gameObject());  // outside a frame: at once
    // With the owner destroyed, this runs nothing and empties the queue instead, as the count
    // below shows.
    owner->queue.PerformOneResult();
    EXPECT_EQ(owner->queue.QueuedCount(), 0u);
    // 0.45 + 0.2 = 0.65 seconds, past the 0.5 at which "waited" was due.
    Engine().StepSeconds(0.2);
    EXPECT_TRUE(gLog.empty());

    // A queue of a living owner still runs its entries.
    auto* living = engine::GameObject::Create("Living")->AddComponent<QueueOwner>();
    living->queue.AddOneSeqResult(Note("shown"), 0.2f);
    living->queue.PerformOneResult();
    Engine().StepSeconds(0.3);
    EXPECT_EQ(gLog, (std::vector<std::string>{"shown"}));
}

TEST_F(Scheduler, ThePassComesAfterAllOtherWorkOfTheFrame) {
    // Made after the scheduler: its LateUpdate, its tween and its end-of-frame wait all come
    // before the scheduler's pass.
    auto* worker = engine::GameObject::Create("Worker")->AddComponent<FrameWorker>();
    Frame(0.1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"late update", "tween", "end of frame", "scheduled"}));
    EXPECT_EQ(worker->ranFrame, worker->scheduledFrame);
}

TEST(SchedulerStartUp, TheSchedulerExistsBeforeTheFirstFrameAndServesTheFirstUpdate) {
    gLog.clear();
    // Declared before the engine, so it is destroyed after it: the data folder exists for as long
    // as the engine does.
    testing_support::TempDir data;
    engine::EngineOptions options;
    options.dataDir = data.Path();
    options.openPreferences = false;
    engine::Engine engine(options);
    engine::GameObject::Create("AppStart")->AddComponent<AppStart>();
    // Existing is used because Instance would create a missing manager and so hide a start-up that
    // made none.
    EXPECT_NE(SchudleManger::Existing(), nullptr) << "made by the start-up, before any frame";
    auto* worker = engine::GameObject::Create("Worker")->AddComponent<FrameWorker>();
    // The second frame gives a late pass its chance, so a call serviced one frame too late would
    // show as frame 2.
    engine.StepFrames(2);
    EXPECT_EQ(worker->scheduledFrame, 1u);
    EXPECT_EQ(worker->ranFrame, 1u) << "the first Schudle of the run is serviced in its own frame";
}

TEST(SchedulerStartUp, AManagerMadeDuringAnUpdateStillGetsThatFramesPass) {
    gLog.clear();
    testing_support::TempDir data;
    engine::EngineOptions options;
    options.dataDir = data.Path();
    options.openPreferences = false;
    engine::Engine engine(options);
    // There is no AppStart here, so the manager first comes into being when the worker's Update
    // calls Instance, in the middle of a frame.
    auto* worker = engine::GameObject::Create("Worker")->AddComponent<FrameWorker>();
    engine.StepFrames(2);
    EXPECT_EQ(worker->ranFrame, worker->scheduledFrame);
}

// A window's loop rests while nothing moves (engine::FramePacer): a scheduled call still comes
// when it would at 60 frames a second, a frame or two after its delay, from a handful of frames.
TEST_F(Scheduler, ACallComesOnTimeWhileTheWindowsLoopRests) {
    engine::FramePacer pacer;
    testing_support::PacedWindow window(Engine());
    double ranAt = 0;
    // Scheduled at 0.5 while the loop rests, so the call is due at 3.5; it must wake the loop by
    // itself, as nothing else is moving.
    window.At(0.5, [&] { sch->Schudle(rec, [&] { ranAt = Engine().RealtimeNow(); }, 3.0f); });
    window.RunUntil(pacer, 0.4);
    ASSERT_TRUE(pacer.Resting());
    const uint64_t frames = pacer.FramesRun();
    window.RunUntil(pacer, 6);
    EXPECT_GE(ranAt, 3.5);
    // 2.5 frames at 60 a second are about 0.042 seconds, so the call must come by about 3.542.
    EXPECT_LE(ranAt, 3.5 + 2.5 / 60);
    // The 5.6 seconds from 0.4 to 6 would take 336 frames at 60 a second; eight leave room only
    // for scheduling, running the call and settling again.
    EXPECT_LE(pacer.FramesRun() - frames, 8u);
    EXPECT_TRUE(pacer.Resting());
}
