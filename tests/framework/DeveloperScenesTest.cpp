// The list of developer scenes the layers add to: looked up by the name before the options, a
// name added again keeps its place, the help column, and a new engine starts with none.
#include <gtest/gtest.h>

#include <string>

#include "framework/devscenes/DeveloperScenes.h"
#include "tests/support/TestEngine.h"

using framework::DeveloperScenes;

namespace {
std::string loaded;

bool Remember(engine::Engine&, const std::string& scene, std::string&) {
    loaded = scene;
    return true;
}

bool Refuse(engine::Engine&, const std::string& scene, std::string& error) {
    error = "refused " + scene;
    return false;
}

class DeveloperScenesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        loaded.clear();
    }
};
}  // namespace

TEST_F(DeveloperScenesTest, LoadHandsTheWholeTextToTheSceneNamedBeforeTheFirstColon) {
    DeveloperScenes::Add({"card-test", "cards", &Remember});
    DeveloperScenes::Add({"meta", "panels", &Refuse});
    std::string error;

    EXPECT_TRUE(DeveloperScenes::Load(Engine(), "card-test:6:small", error));
    EXPECT_EQ(loaded, "card-test:6:small");

    EXPECT_FALSE(DeveloperScenes::Load(Engine(), "meta:nothing", error));
    EXPECT_EQ(error, "refused meta:nothing");

    // A name that only starts like a registered one is not that scene.
    for (const char* unknown : {"card", "card-test-x:6", ""}) {
        loaded.clear();
        EXPECT_FALSE(DeveloperScenes::Load(Engine(), unknown, error)) << unknown;
        EXPECT_EQ(error, "no developer scene named " + std::string(unknown).substr(0, std::string(unknown).find(':')));
        EXPECT_TRUE(loaded.empty()) << unknown;
    }
}

TEST_F(DeveloperScenesTest, AddingANameAgainReplacesItInPlaceAndHelpListsInOrder) {
    DeveloperScenes::Add({"gallery", "old line", &Refuse});
    DeveloperScenes::Add({"services-interstitial", "the same, pressing its interstitial button", &Remember});
    DeveloperScenes::Add({"gallery", "the gallery", &Remember});  // a second registration of the layer

    ASSERT_EQ(DeveloperScenes::Entries().size(), 2u);
    EXPECT_EQ(DeveloperScenes::Help(),
              "\nDeveloper scenes (--scene NAME):\n"
              "  gallery             the gallery\n"
              "  services-interstitial the same, pressing its interstitial button\n");
    std::string error;
    EXPECT_TRUE(DeveloperScenes::Load(Engine(), "gallery", error));
}

TEST_F(DeveloperScenesTest, ANewEngineStartsWithNoScenes) {
    DeveloperScenes::Add({"gallery", "the gallery", &Remember});
    RestartEngine();
    EXPECT_TRUE(DeveloperScenes::Entries().empty());
    EXPECT_EQ(DeveloperScenes::Find("gallery"), nullptr);
}
