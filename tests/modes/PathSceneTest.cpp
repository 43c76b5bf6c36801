// The path finder's developer scenes, driven by keys and the mouse as a developer would.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/managers/Debuger.h"
#include "modes/devscenes/AStarTest.h"
#include "modes/devscenes/CubeTest.h"
#include "modes/devscenes/PathFinderScenes.h"
#include "modes/devscenes/PathTesta.h"
#include "tests/support/SuiteLayers.h"
#include "tests/support/TestEngine.h"

namespace {

// Each test builds one scene by name and drives it only through simulated input and stepped
// frames, so walks and halts run on the engine's clock, not on real time.
class PathScenes : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::RegisterSuiteLayers();
    }
    // Steps two frames after the build before it looks for the component, and returns the first
    // one found. The result is null when there is none, so callers assert on it before use.
    template <typename T>
    T* Build(const char* scene) {
        EXPECT_TRUE(modes::PathFinderScenes::Build(scene));
        Engine().StepFrames(2);
        auto found = Engine().FindObjectsOfType<T>(false);
        return found.empty() ? nullptr : found.front();
    }
    // The frame stepped after the press lets the scene handle the key, so a test can check the
    // outcome on its next line.
    void PressLetter(char letter) {
        engine::Input::PressKey({engine::Key::Letter, letter});
        Engine().StepFrames(1);
    }
};

TEST_F(PathScenes, GridWalksTheWayAroundTheStones) {
    engine::LogCapture log;
    auto* scene = Build<modes::CubeTest>("path-grid");
    ASSERT_TRUE(scene);
    engine::GameObject* player = scene->player.Get();
    ASSERT_TRUE(player);
    PressLetter('q');
    EXPECT_TRUE(log.Contains("endPos: Cell24"));
    // Cells count five to a row: 5, 10, 15 go down the first column, 16 and 17 pass under the
    // stone at 11, and the stone at 18 forces the drop to 22. The start cell is not listed, and
    // the trailing space is part of the logged text.
    EXPECT_TRUE(log.Contains("pathName : Cell5 Cell10 Cell15 Cell16 Cell17 Cell22 Cell23 Cell24 "))
        << "the greedy way around the stones at 2, 7, 11, 13 and 18";
    Engine().StepSeconds(5.2);
    const engine::Vector2 goal = scene->cellParent->Find("Cell24")->Rect().Position();
    EXPECT_NEAR(player->Rect().Position().x, goal.x, 0.5f);
    EXPECT_NEAR(player->Rect().Position().y, goal.y, 0.5f);
}

TEST_F(PathScenes, RingGreysAroundTheEndPointOnceItIsChosen) {
    auto* scene = Build<modes::PathTesta>("path-ring");
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->pointInfos.size(), 100u);
    const auto colourOf = [&](int x, int y) {
        return scene->aStarPoints.At(x, y)->gameObject->GetComponent<engine::Image>()->GetColor();
    };
    PressLetter('w');  // no end point yet: nothing happens
    for (const modes::AStarPoint& point : scene->aStarPoints) ASSERT_EQ(colourOf(point.posX, point.posY), engine::Color::White());

    ASSERT_TRUE(engine::UiTestDriver::Tap("/Canvas/Board/Points/Point_0_0"));
    ASSERT_TRUE(engine::UiTestDriver::Tap("/Canvas/Board/Points/Point_5_5"));
    ASSERT_EQ(scene->startPoint, scene->aStarPoints.At(0, 0));
    ASSERT_EQ(scene->endPoint, scene->aStarPoints.At(5, 5));
    PressLetter('e');
    int grey = 0;
    for (const modes::AStarPoint& point : scene->aStarPoints) {
        // The larger of the two offsets is the distance, so 3 gives the outline of a 7 by 7
        // square: 49 - 25 = 24 points. Around (5,5) it spans 2 to 8 and is not clipped by the 10
        // by 10 board.
        const bool onRing = std::max(std::abs(point.posX - 5), std::abs(point.posY - 5)) == 3;
        const engine::Color colour = colourOf(point.posX, point.posY);
        if (onRing) ++grey;
        // The two chosen points may carry colours of their own. Both lie off the ring, and the
        // exclusions make the right side false for them whatever their colour.
        EXPECT_EQ(onRing, colour != engine::Color::White() && !(point.posX == 5 && point.posY == 5) &&
                              !(point.posX == 0 && point.posY == 0))
            << point.posX << "," << point.posY;
    }
    EXPECT_EQ(grey, 24);
}

TEST_F(PathScenes, WalkHaltsAtEachWaypointUntilTheRightButton) {
    auto* scene = Build<modes::AStarTest>("path-walk");
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->path.size(), 6u);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);  // halted at the start
    EXPECT_EQ(scene->armatures.currentArmature.Get(), scene->armatures.playerFrontArmature.Get());
    const engine::Vector2 start = scene->player->Rect().Position();
    Engine().StepSeconds(1.0);
    EXPECT_EQ(scene->player->Rect().Position(), start);

    // Each press walks on to the next waypoint, where the figure halts facing its next step:
    // from the first waypoint on the route goes up, right, up, left, down-left (across counts
    // first), and at the last one the figure keeps its facing.
    const modes::WalkingArmatures& a = scene->armatures;
    // Entry i is the facing after arrival at path[i], which is the direction of the leg to path[i
    // + 1]. Six waypoints have five such legs, so the last entry repeats the one before it.
    engine::ArmatureComponent* const expected[] = {
        a.playerBackArmature.Get(), a.playerRightArmature.Get(), a.playerBackArmature.Get(),
        a.playerLeftArmature.Get(), a.playerLeftArmature.Get(), a.playerLeftArmature.Get()};
    for (size_t i = 0; i < scene->path.size(); ++i) {
        SCOPED_TRACE(i);
        // The button is down for exactly one frame, so one press ends one halt. That frame must
        // also set the clock going, or the loop below would stop at once on a time scale of 0.
        engine::Input::SetSecondaryDown(true);
        Engine().StepFrames(1);
        engine::Input::SetSecondaryDown(false);
        // The cap of 1200 frames turns a figure that never arrives into a failed assertion instead
        // of an endless loop.
        for (int frame = 0; frame < 1200 && engine::Time::TimeScale() != 0.0f; ++frame) Engine().StepFrames(1);
        ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
        const engine::Vector2 at = scene->path[i]->Rect().Position();
        EXPECT_NEAR(scene->player->Rect().Position().x, at.x, 12.0f);
        EXPECT_NEAR(scene->player->Rect().Position().y, at.y, 12.0f);
        EXPECT_EQ(scene->armatures.currentArmature.Get(), expected[i]);
    }
}

}  // namespace
