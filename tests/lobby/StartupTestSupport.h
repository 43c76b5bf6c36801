#pragma once
// A headless game with every layer registered, on its own data folder: the first scene as the
// game builds it (the UI root and the entry component), or the managers started at once.
#include <string>

#include "tests/support/TestEngine.h"

namespace lobby_test {

class GameTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new engine (same data folder) with fixed frames of `frameSeconds` and every layer.
    void StartEngine(double frameSeconds);
    // The game's first scene: the UI root and the entry component (loading screen on frame 1).
    void BuildGameScene();
    // The UI root and the managers started at once, without the loading screen.
    void BuildManagersOnly();
    // The text of the node at a path under the UI root ("LoadingPanel/Bg/Num_Text"), or "".
    static std::string TextAt(const std::string& path);
    static bool Shown(const std::string& path);
    // Taps the node at a path under the UI root; false when no such active node.
    bool Tap(const std::string& path);

    double frameSeconds_ = 1.0 / 60.0;
};

}  // namespace lobby_test
