// Lifecycle calls and the order of one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::Component;
using engine::FrameStage;
using engine::GameObject;
using engine::Object;

using Journal = std::vector<std::string>;

// Notes each lifecycle call as "tag.Call" in a journal shared by all components of a test, so one
// comparison checks both which calls ran and in what order. With no journal set, calls pass
// silently.
struct Lifecycle : Component {
    Journal* journal = nullptr;
    std::string tag = "c";
    bool noteFixed = false;  // fixed steps fall on frames by time; most tests leave them out
    void Note(const std::string& what) {
        if (journal) journal->push_back(tag + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (noteFixed) Note("FixedUpdate");
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "FocusLost"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

class FrameOrderTest : public testing_support::EngineTest {
protected:
    // The journal is attached only after AddComponent returns. On an active object Awake and
    // OnEnable have run by then and leave no note; under an inactive parent they are still to come
    // and will be noted.
    Lifecycle* Make(const std::string& name, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        auto* c = go->AddComponent<Lifecycle>();  // an active object's Awake is not journaled
        c->journal = &journal;
        c->tag = name;
        return c;
    }
    Journal journal;
};

TEST_F(FrameOrderTest, OneFrameRunsEveryStageInTheDocumentedOrder) {
    auto* c = Make("c");
    journal.clear();
    // Registered in a different order from the one in which they run, so the expected order can
    // only come from the stages themselves. Each callback keeps its own copy of the name because
    // it outlives the loop.
    for (auto [stage, name] : {std::pair{FrameStage::Render, "Render"}, std::pair{FrameStage::Animation, "Animation"},
                               std::pair{FrameStage::Tweens, "Tweens"}, std::pair{FrameStage::Input, "Input"}})
        Engine().AddStage(stage, [this, name = std::string(name)] { journal.push_back(name); });
    // Each of the three coroutines notes something only after its wait, so its entry marks the
    // point in the frame where that kind of wait resumes.
    c->StartCoroutine([this]() -> engine::Coroutine {
        co_await engine::NextFrame{};
        journal.push_back("co.NextFrame");
    });
    c->StartCoroutine([this]() -> engine::Coroutine {
        co_await engine::WaitForEndOfFrame{};
        journal.push_back("co.EndOfFrame");
    });
    c->StartCoroutine([this]() -> engine::Coroutine {
        co_await engine::WaitForFixedUpdate{};
        journal.push_back("co.Fixed");
    });
    struct Destroyer : Component {
        Object* victim = nullptr;
        void LateUpdate() override {
            // Called in LateUpdate, yet v's OnDisable and OnDestroy are expected only after the
            // end-of-frame coroutine and before Render: Destroy queues the object instead of
            // removing it on the spot.
            if (victim) Object::Destroy(victim);
            victim = nullptr;
        }
    };
    auto* victim = Make("v");
    c->noteFixed = victim->noteFixed = true;
    GameObject::Create("d")->AddComponent<Destroyer>()->victim = victim->gameObject();
    // Drops whatever the setup noted, so the journal holds this one frame only.
    journal.clear();

    Engine().Step(0.02);  // exactly one fixed step
    // Within a stage c comes before v, because c was made first. Each coroutine follows the
    // component calls of its stage: co.Fixed comes after both FixedUpdates, and co.NextFrame after
    // both Updates but before the first LateUpdate.
    const Journal expected{"Input",      "c.Start",    "v.Start",      "c.FixedUpdate", "v.FixedUpdate",
                           "co.Fixed",   "c.Update",   "v.Update",     "co.NextFrame",  "c.LateUpdate",
                           "v.LateUpdate", "Tweens",   "Animation",    "co.EndOfFrame", "v.OnDisable",
                           "v.OnDestroy", "Render"};
    EXPECT_EQ(journal, expected);
}

TEST_F(FrameOrderTest, ActivationDrivesAwakeEnableAndStart) {
    auto* parent = GameObject::Create("parent");
    // Turned off before the child is made, so the child's component has never been active when it
    // is added.
    parent->SetActive(false);
    auto* c = Make("c", parent);
    EXPECT_TRUE(journal.empty()) << "no Awake under an inactive parent";
    Engine().StepFrames(1);
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    // SetActive makes both calls before it returns, with no frame in between; Start has to wait
    // for the next frame.
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
    journal.clear();
    Engine().StepFrames(1);
    EXPECT_EQ(journal, (Journal{"c.Start", "c.Update", "c.LateUpdate"}));
    journal.clear();

    // The frame that follows leaves no Update, as the component is off. Enabling and disabling
    // after it add their notes at once, and no frame runs before the journal is checked.
    c->SetEnabled(false);
    Engine().StepFrames(1);
    c->SetEnabled(true);
    parent->SetActive(false);
    parent->SetActive(false);  // no second OnDisable
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnEnable", "c.OnDisable"}));
    journal.clear();
    parent->SetActive(true);
    Engine().StepFrames(1);
    EXPECT_EQ(journal, (Journal{"c.OnEnable", "c.Update", "c.LateUpdate"})) << "Awake and Start run once";
}

TEST_F(FrameOrderTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdate) {
    struct Spawner : Component {
        Journal* journal = nullptr;
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            // The journal is attached after AddComponent, so the child's Awake and OnEnable leave
            // no note. The first frame's journal is empty because Start and Update have not run,
            // not because the component is still asleep.
            auto* child = GameObject::Create("late")->AddComponent<Lifecycle>();
            child->journal = journal;
            child->tag = "late";
        }
    };
    GameObject::Create("s")->AddComponent<Spawner>()->journal = &journal;
    Engine().StepFrames(1);
    EXPECT_TRUE(journal.empty()) << "the new component waits for the next frame";
    Engine().StepFrames(1);
    EXPECT_EQ(journal, (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(FrameOrderTest, ApplicationEventsReachActiveComponentsAndShutdownLosesFocusFirst) {
    Make("a");
    auto* hidden = Make("hidden");
    // The object was active when made and is switched off afterwards. It therefore gets no
    // application events and no further OnDisable at shutdown, but it still gets its OnDestroy.
    hidden->gameObject()->SetActive(false);
    Engine().StepFrames(1);
    journal.clear();
    Engine().SetPause(true);
    Engine().SetPause(true);  // unchanged: no second call
    Engine().SetPause(false);
    Engine().SetFocus(false);
    // Focus was already lost on the line before, so FocusLost appears once; Shutdown goes on with
    // Quit, then disables and destroys.
    Engine().Shutdown();
    EXPECT_EQ(journal, (Journal{"a.Pause", "a.Resume", "a.FocusLost", "a.Quit", "a.OnDisable", "a.OnDestroy",
                                "hidden.OnDestroy"}));
}

TEST_F(FrameOrderTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Made before "good", so in each frame the exception comes first and good's Update has to run
    // after it.
    GameObject::Create("bad")->AddComponent<Thrower>();
    auto* good = Make("good");
    engine::LogCapture log;
    Engine().StepFrames(2);
    // Two frames give two messages: a component that throws is not switched off and is called
    // again in the next frame.
    EXPECT_EQ(log.Count("Update failed on bad: boom"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "good.Update"), 2);
    (void)good;
}

// A component whose Update (once) does something to the others.
struct Actor : Component {
    std::function<void()> act;
    void Update() override {
        // The callback is moved out before it is called, so it runs in one frame only, and act is
        // already empty while it runs.
        if (auto a = std::exchange(act, nullptr)) a();
    }
};

TEST_F(FrameOrderTest, WhatAnUpdateEnablesOrDisablesRunsOrStopsInTheSameFrameByItsPlace) {
    // "early" was made before the actor and "b", "c" after it: a change made during the
    // actor's Update takes effect in this frame's Update and LateUpdate for those whose turn is
    // still to come, and in the next frame for those whose turn is past.
    struct Case {
        const char* what;
        // setUp is applied between frames and may be empty; act runs inside the actor's Update.
        std::function<void(Lifecycle& early, Lifecycle& b, Lifecycle& c)> setUp, act;
        Journal updates;  // this frame's Update and LateUpdate notes
    };
    const Case cases[] = {
        {"a later one disabled", {}, [](Lifecycle&, Lifecycle& b, Lifecycle&) { b.SetEnabled(false); },
         {"early.Update", "c.Update", "early.LateUpdate", "c.LateUpdate"}},
        {"a later one enabled", [](Lifecycle&, Lifecycle& b, Lifecycle&) { b.SetEnabled(false); },
         [](Lifecycle&, Lifecycle& b, Lifecycle&) { b.SetEnabled(true); },
         {"early.Update", "b.Update", "c.Update", "early.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
        {"an earlier one enabled", [](Lifecycle& early, Lifecycle&, Lifecycle&) { early.SetEnabled(false); },
         [](Lifecycle& early, Lifecycle&, Lifecycle&) { early.SetEnabled(true); },
         {"b.Update", "c.Update", "early.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
        {"a later object deactivated", {},
         [](Lifecycle&, Lifecycle& b, Lifecycle&) { b.gameObject()->SetActive(false); },
         {"early.Update", "c.Update", "early.LateUpdate", "c.LateUpdate"}},
        {"a later object activated", [](Lifecycle&, Lifecycle& b, Lifecycle&) { b.gameObject()->SetActive(false); },
         [](Lifecycle&, Lifecycle& b, Lifecycle&) { b.gameObject()->SetActive(true); },
         {"early.Update", "b.Update", "c.Update", "early.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
        {"a later one destroyed at once",
         {}, [](Lifecycle&, Lifecycle& b, Lifecycle&) { Object::DestroyImmediate(b.gameObject()); },
         {"early.Update", "c.Update", "early.LateUpdate", "c.LateUpdate"}},
        {"a later one destroyed at the end of the frame",
         {}, [](Lifecycle&, Lifecycle& b, Lifecycle&) { Object::Destroy(b.gameObject()); },
         {"early.Update", "b.Update", "c.Update", "early.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Every case gets a restarted engine, so creation order is again early, actor, b, c and
        // nothing from the previous case adds notes.
        RestartEngine();
        auto* early = Make("early");
        auto* actor = GameObject::Create("actor")->AddComponent<Actor>();
        auto* b = Make("b");
        auto* c = Make("c");
        // Without this frame the Start calls would still be due, and a component would be held
        // back for that reason instead of by its place in the order.
        Engine().StepFrames(1);  // everyone has started
        if (k.setUp) k.setUp(*early, *b, *c);
        // The lambda refers to locals of this pass through the loop. That holds because the actor
        // uses it up in the next StepFrames, before they go out of scope.
        actor->act = [&] { k.act(*early, *b, *c); };
        journal.clear();
        Engine().StepFrames(1);
        // SetEnabled and SetActive also put OnEnable and OnDisable in the journal; only the two
        // update steps are compared.
        Journal updates;
        for (const std::string& line : journal)
            if (line.ends_with(".Update") || line.ends_with(".LateUpdate")) updates.push_back(line);
        EXPECT_EQ(updates, k.updates);
        journal.clear();
        Engine().StepFrames(1);
        // No case leaves early switched off, so it must update in the following frame, including
        // in the case where it was enabled too late for its Update in the frame before.
        const bool earlyRunsNext = std::find(journal.begin(), journal.end(), "early.Update") != journal.end();
        EXPECT_TRUE(earlyRunsNext) << "every change is in force from the next frame on";
    }
}

TEST_F(FrameOrderTest, StartWaitsForItsTurnAndComesBeforeTheFirstUpdate) {
    // x (made first) and b (made last) are inactive; a's Start activates both. b's turn in the
    // same pass is still to come, x's is past: x starts in the frame's second pass, after the
    // fixed steps, and still before any Update.
    struct Activator : Lifecycle {
        std::vector<GameObject*> wake;
        void Start() override {
            // Noted before the others are woken, so a.Start stands ahead of the OnEnable notes
            // that SetActive triggers at once.
            Lifecycle::Start();
            for (GameObject* go : wake) go->SetActive(true);
        }
    };
    auto* x = Make("x");
    // With fixed steps noted for x, the lack of an x.FixedUpdate in the expected journal shows
    // that x has not started when the fixed step runs. For b they are not noted, so its missing
    // entry says nothing.
    x->noteFixed = true;
    // Awake already ran while the object was active, so waking it later gives only OnEnable.
    x->gameObject()->SetActive(false);
    auto* a = GameObject::Create("a")->AddComponent<Activator>();
    a->journal = &journal;
    a->tag = "a";
    a->noteFixed = true;
    auto* b = Make("b");
    b->gameObject()->SetActive(false);
    a->wake = {x->gameObject(), b->gameObject()};
    journal.clear();
    Engine().Step(0.02);  // one fixed step
    // b.Start comes before a.FixedUpdate and x.Start after it, which shows the two passes. Once
    // all have started, Update and LateUpdate go back to creation order, with x first although it
    // started last.
    EXPECT_EQ(journal, (Journal{"a.Start", "x.OnEnable", "b.OnEnable", "b.Start",
                                "a.FixedUpdate", "x.Start", "x.Update", "a.Update", "b.Update", "x.LateUpdate",
                                "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(FrameOrderTest, ATypeWithoutAStepStillGetsItsOtherSteps) {
    struct LateOnly : Component {
        int late = 0;
        void LateUpdate() override { ++late; }
    };
    struct FixedOnly : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto* late = GameObject::Create("late")->AddComponent<LateOnly>();
    auto* fixed = GameObject::Create("fixed")->AddComponent<FixedOnly>();
    // Each step of 0.02 holds one fixed step, so after three rounds both counters stand at 3.
    for (int i = 0; i < 3; ++i) Engine().Step(0.02);
    EXPECT_EQ(late->late, 3);
    EXPECT_EQ(fixed->fixed, 3);
    // Disabled and enabled again, they come back to the steps they have.
    late->SetEnabled(false);
    // The two are turned off in different ways, one through the component and one through its
    // object, so both ways back into the stages are covered.
    fixed->gameObject()->SetActive(false);
    Engine().Step(0.02);
    late->SetEnabled(true);
    fixed->gameObject()->SetActive(true);
    Engine().Step(0.02);
    // 3 from the loop, nothing while switched off and 1 after coming back make 4. A component
    // entered twice on its return would reach 5.
    EXPECT_EQ(late->late, 4);
    EXPECT_EQ(fixed->fixed, 4);
}

TEST_F(FrameOrderTest, TheStagesRunExactlyTheActiveEnabledComponentsInCreationOrder) {
    // A seeded run of random changes between frames (objects activated, deactivated, moved to
    // another parent, destroyed now or at the frame's end; components enabled, disabled, added
    // and destroyed): every frame, Start runs for the active and enabled components not yet
    // started, and Update and LateUpdate for every active and enabled one, each in creation
    // order, exactly as asking every component at its turn would give.
    std::mt19937 random(20261228);
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    // Held as Ref because the changes destroy objects at random; Get() then gives null, where a
    // raw pointer would dangle.
    std::vector<engine::Ref<GameObject>> objects;
    std::vector<engine::Ref<Lifecycle>> components;  // creation order
    // Runs parallel to components, one entry for each. Entries of destroyed components stay in
    // both, so an index never shifts and keeps matching the number in the tag.
    std::vector<bool> started;
    auto addComponent = [&](GameObject* go) {
        auto* c = go->AddComponent<Lifecycle>();
        c->journal = &journal;
        // The size is read before the component is appended, so the first is k0 and each tag
        // number equals its index.
        c->tag = "k" + std::to_string(components.size());
        components.emplace_back(c);
        started.push_back(false);
    };
    auto addObject = [&](GameObject* parent) {
        GameObject* go = GameObject::Create("o" + std::to_string(objects.size()), parent);
        objects.emplace_back(go);
        addComponent(go);
    };
    for (int root = 0; root < 3; ++root) addObject(nullptr);
    // A parent is picked from all objects made so far, so the nine can nest to varying depth.
    // Twelve objects with one component each, k0 to k11, exist before the first frame.
    for (int i = 0; i < 9; ++i) addObject(objects[pick(objects.size())].Get());

    // Draws up to eight times and gives null if it hits only destroyed entries, so callers must
    // check. The return type is spelled out because the two return statements, a pointer and
    // nullptr, would not deduce to one type.
    auto randomLive = [&](auto& refs) -> decltype(refs[0].Get()) {
        for (int tries = 0; tries < 8; ++tries)
            if (auto* live = refs[pick(refs.size())].Get()) return live;
        return nullptr;
    };
    auto change = [&] {
        GameObject* go = randomLive(objects);
        Lifecycle* c = randomLive(components);
        // Of ten equally likely numbers, switching an object or a component on or off takes two
        // each. Destroying an object also needs a second draw of one in three, about 1 in 30
        // overall, so that the population is not used up early.
        switch (pick(10)) {
            case 0: case 1: if (go) go->SetActive(!go->ActiveSelf()); break;
            case 2: case 3: if (c) c->SetEnabled(!c->Enabled()); break;
            case 4: if (go) addComponent(go); break;
            case 5: if (go) addObject(pick(3) == 0 ? nullptr : go); break;
            case 6: if (c) Object::DestroyImmediate(c); break;
            case 7: if (go && pick(3) == 0) pick(2) ? Object::DestroyImmediate(go) : Object::Destroy(go); break;
            default:
                // Only an object without children is moved, and never under itself, so the new
                // parent cannot be one of its own descendants and no cycle can arise.
                if (GameObject* other = randomLive(objects); go && other && go != other && go->ChildCount() == 0)
                    go->SetParent(other, false);
        }
    };
    for (int frame = 0; frame < 300; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // Several changes before one frame can hit the same component and cancel out, such as off
        // and on again; only the state at the end may count.
        for (int i = 0; i < 3; ++i) change();
        Journal starts, updates, lates;
        // The expected run is worked out before the frame from each component's state alone.
        // Lifecycle only takes notes and changes nothing, so that state holds for the whole frame.
        for (size_t i = 0; i < components.size(); ++i) {
            const Lifecycle* c = components[i].Get();
            // Skipped before started is set: a component that is off keeps its Start for the first
            // frame in which it is on.
            if (!c || !c->IsActiveAndEnabled()) continue;
            if (!started[i]) starts.push_back(c->tag + ".Start");
            started[i] = true;
            updates.push_back(c->tag + ".Update");
            lates.push_back(c->tag + ".LateUpdate");
        }
        // The stages are joined whole, not component by component. With k0 running and k1 new, the
        // result is k1.Start, k0.Update, k1.Update, k0.LateUpdate, k1.LateUpdate.
        Journal expected = starts;
        expected.insert(expected.end(), updates.begin(), updates.end());
        expected.insert(expected.end(), lates.begin(), lates.end());
        // The changes themselves leave OnEnable, OnDisable and OnDestroy notes, which are not part
        // of the frame.
        journal.clear();
        Engine().StepFrames(1);
        Journal ran;
        for (const std::string& line : journal)
            if (line.ends_with(".Start") || line.ends_with(".Update") || line.ends_with(".LateUpdate")) ran.push_back(line);
        // Stops at the first frame that differs, since after a missed or extra Start the started
        // flags would no longer match the engine and later frames would only repeat the failure.
        ASSERT_EQ(ran, expected);
    }
}

}  // namespace
