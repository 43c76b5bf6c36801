// Lifecycle calls and the order of one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::Component;
using engine::FrameStage;
using engine::GameObject;
using engine::Object;

using Journal = std::vector<std::string>;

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
    for (auto [stage, name] : {std::pair{FrameStage::Render, "Render"}, std::pair{FrameStage::Animation, "Animation"},
                               std::pair{FrameStage::Tweens, "Tweens"}, std::pair{FrameStage::Input, "Input"}})
        Engine().AddStage(stage, [this, name = std::string(name)] { journal.push_back(name); });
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
            if (victim) Object::Destroy(victim);
            victim = nullptr;
        }
    };
    auto* victim = Make("v");
    c->noteFixed = victim->noteFixed = true;
    GameObject::Create("d")->AddComponent<Destroyer>()->victim = victim->gameObject();
    journal.clear();

    Engine().Step(0.02);  // exactly one fixed step
    const Journal expected{"Input",      "c.Start",    "v.Start",      "c.FixedUpdate", "v.FixedUpdate",
                           "co.Fixed",   "c.Update",   "v.Update",     "co.NextFrame",  "c.LateUpdate",
                           "v.LateUpdate", "Tweens",   "Animation",    "co.EndOfFrame", "v.OnDisable",
                           "v.OnDestroy", "Render"};
    EXPECT_EQ(journal, expected);
}

TEST_F(FrameOrderTest, ActivationDrivesAwakeEnableAndStart) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* c = Make("c", parent);
    EXPECT_TRUE(journal.empty()) << "no Awake under an inactive parent";
    Engine().StepFrames(1);
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
    journal.clear();
    Engine().StepFrames(1);
    EXPECT_EQ(journal, (Journal{"c.Start", "c.Update", "c.LateUpdate"}));
    journal.clear();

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
    hidden->gameObject()->SetActive(false);
    Engine().StepFrames(1);
    journal.clear();
    Engine().SetPause(true);
    Engine().SetPause(true);  // unchanged: no second call
    Engine().SetPause(false);
    Engine().SetFocus(false);
    Engine().Shutdown();
    EXPECT_EQ(journal, (Journal{"a.Pause", "a.Resume", "a.FocusLost", "a.Quit", "a.OnDisable", "a.OnDestroy",
                                "hidden.OnDestroy"}));
}

TEST_F(FrameOrderTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("bad")->AddComponent<Thrower>();
    auto* good = Make("good");
    engine::LogCapture log;
    Engine().StepFrames(2);
    EXPECT_EQ(log.Count("Update failed on bad: boom"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "good.Update"), 2);
    (void)good;
}

}  // namespace
