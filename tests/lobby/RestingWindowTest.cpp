// The whole game in a window whose loop rests when nothing moves (engine::FramePacer, on the
// virtual clock): a fresh player's first round from the lobby and back, played by taps, then the
// lobby left alone. Every frame the loop does not paint must show what the last painted frame
// showed (else a change went unmarked and the window would show a stale picture), and the lobby
// at rest runs only the frames its timers need.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/FramePacer.h"
#include "engine/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiSystem.h"
#include "screens/dev/AutoPlayBot.h"
#include "tests/lobby/LobbyTestSupport.h"
#include "tests/lobby/StartupTestSupport.h"
#include "tests/support/PacedWindow.h"

namespace {

bool SameItem(const engine::DrawItem& a, const engine::DrawItem& b) {
    for (int i = 0; i < 4; ++i)
        if (!(a.corners[i] == b.corners[i])) return false;
    return a.kind == b.kind && a.color == b.color && a.sprite == b.sprite && a.imageType == b.imageType &&
           a.fillMethod == b.fillMethod && a.fillAmount == b.fillAmount && a.fillOrigin == b.fillOrigin &&
           a.fillClockwise == b.fillClockwise && a.grey == b.grey && a.preserveAspect == b.preserveAspect &&
           a.uv == b.uv && a.text == b.text && a.fontSize == b.fontSize && a.fontStyle == b.fontStyle &&
           a.alignment == b.alignment && a.wrap == b.wrap && a.truncate == b.truncate && a.bestFit == b.bestFit &&
           a.lineSpacing == b.lineSpacing && a.outline == b.outline && a.outlineColor == b.outlineColor &&
           a.clip == b.clip;
}

// Where two lists first differ ("" when they show the same).
std::string FirstDifference(const engine::DrawList& a, const engine::DrawList& b) {
    if (!(a.canvasSize == b.canvasSize) || !(a.clearColor == b.clearColor)) return "canvas";
    for (size_t i = 0; i < a.items.size() && i < b.items.size(); ++i)
        if (!SameItem(a.items[i], b.items[i]))
            return "item " + std::to_string(i) + " (" + a.items[i].sprite + a.items[i].text + " / " + b.items[i].sprite +
                   b.items[i].text + ")";
    if (a.items.size() != b.items.size())
        return std::to_string(a.items.size()) + " items against " + std::to_string(b.items.size());
    return {};
}

// A window on the engine's virtual clock paced by engine::FramePacer, that checks every frame the
// pacer does not paint against the last one it painted.
class CheckedWindow {
public:
    explicit CheckedWindow(engine::Engine& engine) : engine_(engine), window_(engine) {
        window_.onPresent = [this] { painted_ = engine::UiSystem::Current()->FrameDrawList(); };
    }
    // Steps the pacer until `until` (or `done`).
    void Run(double until, const std::function<bool()>& done = {}) {
        while (engine_.RealtimeNow() < until && !(done && done())) {
            const int presents = window_.presents;
            if (!pacer_.Step(engine_, window_, until) || window_.presents != presents) continue;
            ++unpainted;
            const std::string difference = FirstDifference(engine::UiSystem::Current()->FrameDrawList(), painted_);
            if (!difference.empty() && mismatches++ < 5)
                ADD_FAILURE() << "frame " << pacer_.FramesRun() << " at " << engine_.RealtimeNow()
                              << " s was not painted but differs at " << difference;
        }
    }
    const engine::FramePacer& Pacer() const { return pacer_; }

    int unpainted = 0;
    int mismatches = 0;

private:
    engine::Engine& engine_;
    engine::FramePacer pacer_;
    testing_support::PacedWindow window_;
    engine::DrawList painted_;
};

using RestingWindowGameTest = lobby_test::GameTest;
using RestingWindowLobbyTest = lobby_test::LobbyTest;

TEST_F(RestingWindowGameTest, FramesLeftUnpaintedShowWhatThePaintedOnesShowed) {
    CheckedWindow window(Engine());
    screens::AutoPlayBot::Options options;
    options.rounds = 1;
    options.report = DataDir() / "rounds.jsonl";
    options.fromLobby = true;
    options.leaveByLobby = true;
    options.stage = 0;
    BuildGameScene();
    ASSERT_TRUE(screens::AutoPlayBot::Install(options));
    window.Run(900, [] { return screens::AutoPlayBot::Finished(); });
    ASSERT_TRUE(screens::AutoPlayBot::Finished());
    EXPECT_FALSE(screens::AutoPlayBot::Failed());
    // What the lobby shows after it, without the bot.
    engine::Object::DestroyImmediate(screens::AutoPlayBot::Current()->gameObject());
    screens::AutoPlayBot::ResetForTest();
    window.Run(Engine().RealtimeNow() + 10);
    EXPECT_GT(window.unpainted, 100) << "a round has frames where nothing shown changes";
    EXPECT_EQ(window.mismatches, 0);
}

TEST_F(RestingWindowLobbyTest, TheLobbyAtRestRunsOnlyTheFramesOfItsCountdowns) {
    OpenLobby();
    CheckedWindow window(Engine());
    window.Run(Engine().RealtimeNow() + 5);
    const uint64_t frames = window.Pacer().FramesRun();
    window.Run(Engine().RealtimeNow() + 30);
    EXPECT_TRUE(window.Pacer().Resting());
    // A few frames for each second of its countdowns (each after its catch-up frame), not 1800.
    EXPECT_LE(window.Pacer().FramesRun() - frames, 150u);
    EXPECT_EQ(window.mismatches, 0);
}

}  // namespace
