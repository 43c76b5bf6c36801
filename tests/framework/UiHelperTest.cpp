// The UI helper library: payouts, the stage-open test, paths, grey images, tweens, fly icons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/ui/RegisterUiComponents.h"
#include "framework/panels/UT_Helper.h"
#include "tests/framework/TempResources.h"
#include "tests/support/TestEngine.h"

using namespace framework;

namespace probe {
// A stand-in for the game's item kinds: the helpers find the name function by argument lookup.
enum class Kind { Chips = 3, DoublePayout = 7, LightenOneCell = 2 };
std::string ObjectTypeName(Kind k) {
    switch (k) {
        case Kind::Chips: return "Chips";
        case Kind::DoublePayout: return "DoublePayout";
        case Kind::LightenOneCell: return "LightenOneCell";
    }
    // An enum variable can hold a value with no enumerator; such a value is named by its number.
    return std::to_string(static_cast<int>(k));
}
}  // namespace probe

namespace {
class UiHelper : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The prefab files below name their components by type text, so those types are registered
        // before anything is built from them.
        engine::RegisterUiComponents();
        files_.Write("Prefabs/FlyAwardIcon.json", R"({"name": "FlyAwardIcon", "components": [{"type": "Image"}]})");
        files_.Write("Prefabs/RiseText.json",
                     R"({"name": "RiseText", "children": [{"name": "Label", "components": [{"type": "Text"}]}]})");
        files_.Use();
    }
    framework_test::TempResources files_;
};
}  // namespace

TEST(UT_Helper, PayoutsPathsAndSmallTexts) {
    // The payout is the bingo count times the base, with the count held between 0 and 4: 6 bingos
    // pay 4 * 100 = 400, and -2 pay nothing.
    for (auto [bingos, chips] : {std::pair{0, 0}, {1, 100}, {3, 300}, {4, 400}, {6, 400}, {-2, 0}})
        EXPECT_EQ(UT_Helper::GetBingoAwardChips(bingos, 100), chips) << bingos;
    EXPECT_EQ(UT_Helper::GetPathOfObject(probe::Kind::DoublePayout), "Dynamic/Object/doublepayout");
    // The powerup variant returns only the lower-case name, without the folder that
    // GetPathOfObject puts in front.
    EXPECT_EQ(UT_Helper::GetPathOfPowerupsPaper(probe::Kind::LightenOneCell), "lightenonecell");
    EXPECT_EQ(UT_Helper::GetPathOfSkin(-1), "");
    EXPECT_EQ(UT_Helper::GetPathOfSkin(105), "Dynamic/Skin/map105_specialIcon");
    EXPECT_TRUE(UT_Helper::IsValidSkinId(101));
    // 100 and 124 lie just outside the accepted ids, one on each side.
    EXPECT_FALSE(UT_Helper::IsValidSkinId(100));
    EXPECT_FALSE(UT_Helper::IsValidSkinId(124));
    // The quotient is cut toward zero, so -3.5 becomes -3. A zero divisor gives 0 instead of a
    // fault.
    EXPECT_EQ(UT_Helper::SafeDivision(-7, 2), -3);
    EXPECT_EQ(UT_Helper::SafeDivision(7, 0), 0);
    EXPECT_EQ(UT_Helper::DelLastComma("1,2,"), "1,2");
    // Empty text yields the suffix alone. Longer text is cut to the limit before the suffix is
    // added, so the result can exceed the limit, while text of exactly that length stays as it is.
    // A limit of 0 throws.
    EXPECT_EQ(UT_Helper::StringTruncat("", 3, ".."), "..");
    EXPECT_EQ(UT_Helper::StringTruncat("abcdef", 3, ".."), "abc..");
    EXPECT_EQ(UT_Helper::StringTruncat("abc", 3, ".."), "abc");
    EXPECT_THROW(UT_Helper::StringTruncat("abc", 0, ""), std::invalid_argument);
    EXPECT_EQ(UT_Helper::GetAudioNameOfHatchBall(7), "b7");
    EXPECT_EQ(UT_Helper::GetAudioNameOfHatchBall(75), "o75");
    // 0 is accepted and gets the letter i, while 76 is past the last ball and gives an empty name.
    EXPECT_EQ(UT_Helper::GetAudioNameOfHatchBall(0), "i0");
    EXPECT_EQ(UT_Helper::GetAudioNameOfHatchBall(76), "");
}

TEST_F(UiHelper, StageOpenTestAndLevelRows) {
    int level = 10;
    // The helpers ask these hooks for game facts. The level is captured by reference, so assigning
    // the variable changes the answer of the next call.
    UT_Helper::Facts().PlayerLevel = [&] { return level; };
    UT_Helper::Facts().Stage = [](int id) -> std::optional<UT_Helper::StageFacts> {
        // Stage 1 asks for level 20 and stage 2 for level 10; other ids have no row. The level
        // test is inclusive, so level 10 opens stage 2 and level 9 does not.
        if (id == 1 || id == 2) return UT_Helper::StageFacts{id == 1 ? 20 : 10, "forest"};
        return std::nullopt;
    };
    EXPECT_TRUE(UT_Helper::IsStageBeenUnlock(2));
    level = 9;
    EXPECT_FALSE(UT_Helper::IsStageBeenUnlock(2));
    EXPECT_FALSE(UT_Helper::IsStageBeenUnlock(1));
    engine::PlayerPrefs::SetInt("iskeyforguideindex", 1);
    // With this preference at 1, stage 1 is open although level 9 is far below its 20.
    EXPECT_TRUE(UT_Helper::IsStageBeenUnlock(1));
    EXPECT_FALSE(UT_Helper::IsStageBeenUnlock(5));  // no row
    EXPECT_EQ(UT_Helper::GetStageBackgroudPathHead(2), "Dynamic/backgroundNew/bg_forest");

    UT_Helper::Facts().LevelConditions = [] { return std::vector<std::pair<float, float>>{{1, 10}, {2, 20}, {3, 30}}; };
    // The level is used as a zero-based index, so 1 picks the second row. An index past the end
    // falls back to the last row.
    EXPECT_EQ(UT_Helper::GetUpgradeNeedProcess(1), (std::pair<float, float>{2, 20}));
    EXPECT_EQ(UT_Helper::GetUpgradeNeedProcess(9), (std::pair<float, float>{3, 30}));
}

TEST_F(UiHelper, GreyActivationAndTheClickBounce) {
    auto* go = engine::GameObject::Create("Cell");
    auto* image = go->AddComponent<engine::Image>();
    UT_Helper::SetGrayShader(image);
    // Greying twice must not stack: the single reset below has to bring the normal look back.
    UT_Helper::SetGrayShader(image);
    EXPECT_TRUE(image->Grey());
    UT_Helper::SetGrayShaderToDefault(image);
    EXPECT_FALSE(image->Grey());
    // A null object is accepted and ignored.
    UT_Helper::SetActive(nullptr, true);
    UT_Helper::SetActive(go, false);
    EXPECT_FALSE(go->ActiveSelf());

    auto* label = engine::GameObject::Create("Number")->AddComponent<engine::Text>();
    bool done = false;
    UT_Helper::Sequence_Click(label, [&] { done = true; });
    // The bounce is sampled twice: at 0.06 s the label is shrunk, and by 0.36 s it is back at full
    // size and the callback has run.
    Engine().StepSeconds(0.06);
    EXPECT_LT(label->transform().LocalScale().x, 0.7f);
    Engine().StepSeconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(label->transform().LocalScale().y, 1.0f);
}

TEST_F(UiHelper, RiseTextAndFlyingAwardIcons) {
    auto* parent = engine::GameObject::Create("Board");
    auto* rise = UT_Helper::AddRiseText(parent, "+50", {30, 40});
    ASSERT_TRUE(rise);
    EXPECT_EQ(rise->Parent(), parent);
    EXPECT_EQ(rise->Child(0)->GetComponent<engine::Text>()->GetText(), "+50");

    // The object takes the prefab's name plus the kind's name, and its sprite is the path
    // GetPathOfObject gives for that kind.
    auto* icon = UT_Helper::GetObjectTypeFlyItem(parent, probe::Kind::Chips);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->gameObject()->Name(), "FlyAwardIcon_Chips");
    EXPECT_EQ(icon->gameObject()->GetComponent<engine::Image>()->Sprite(), "Dynamic/Object/chips");
    EXPECT_EQ(icon->LocalScale(), (engine::Vector2{0.8f, 0.8f}));

    auto* host = engine::GameObject::Create("Summary")->AddComponent<engine::Image>();
    // The last argument delays the icon by 0.5 s. The parent already holds the rise text and the
    // first icon, so it has two children at 0.4 s, three at 0.6 s and two again at 1.6 s.
    UT_Helper::StartFly(host, parent, probe::Kind::Chips, {200, 100}, 0.5f);
    Engine().StepSeconds(0.4);
    EXPECT_EQ(parent->ChildCount(), 2u);
    Engine().StepSeconds(0.2);
    EXPECT_EQ(parent->ChildCount(), 3u);
    Engine().StepSeconds(1.0);
    EXPECT_EQ(parent->ChildCount(), 2u);  // arrived and destroyed

    int ran = 0;
    UT_Helper::DelayToInvokeDo(host, [&] { ++ran; }, 0.3f);
    engine::Object::DestroyImmediate(host);  // the sequence stops with its host
    // This step runs past the 0.3 s delay, so a callback that outlived its host would have been
    // counted.
    Engine().StepSeconds(0.5);
    EXPECT_EQ(ran, 0);
}
