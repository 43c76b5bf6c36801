// The small widgets of the screens: fly text, star rating, frame indicator, gap hint.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/FlyText.h"
#include "screens/widgets/GapHintUI.h"
#include "screens/widgets/PointController.h"
#include "screens/widgets/ShowStartUI.h"
#include "tests/screens/PlayScreenSupport.h"

namespace screens_test {
namespace {

using Widgets = PlayScreenTest;

TEST_F(Widgets, FlyTextShowsItsValueRunsBothCallbacksAndRemovesItselfAfterASecond) {
    std::vector<double> calls;
    screens::FlyText* fly = screens::FlyText::ShowFlyText(nullptr, "-6", [&] { calls.push_back(Now()); },
                                                          [&] { calls.push_back(Now()); });
    ASSERT_TRUE(fly);
    // A Ref turns false once its object is destroyed, so it can still be asked after the fly text
    // has removed itself. `fly` is a plain pointer and must not be used after that.
    const engine::Ref<engine::GameObject> go = fly->gameObject();
    const double start = Now();
    EXPECT_EQ(go->Find("TextInfo")->GetComponent<engine::Text>()->GetText(), "-6");
    Step(6);
    ASSERT_EQ(calls.size(), 2u);
    // A step is 0.25 s (40 of them make 10 s further down), so six steps cover 1.5 s. A callback
    // time is only as fine as a step, and 0.26 allows for one whole step of delay.
    EXPECT_NEAR(calls[0] - start, 0.25, 0.26);
    EXPECT_NEAR(calls[1] - start, 1.0, 0.26);
    EXPECT_FALSE(go);

    // Without callbacks it still goes.
    const engine::Ref<engine::GameObject> bare = screens::FlyText::ShowFlyText(nullptr, "x", {}, {})->gameObject();
    Step(6);
    EXPECT_FALSE(bare);
}

TEST_F(Widgets, TappingTheThirdStarLightsTwoDarkensTheRestTogglesItselfAndRatesThree) {
    engine::GameObject* root = engine::GameObject::Create("Stars");
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* star = engine::GameObject::Create("Star" + std::to_string(i), root);
        star->AddComponent<engine::Image>();
        star->AddComponent<engine::Button>();
    }
    auto* rating = root->AddComponent<screens::ShowStartUI>();
    Step();
    ASSERT_EQ(rating->allImage.size(), 5u);
    EXPECT_EQ(rating->GetStartIdx(), 0);
    rating->OnStartButtonClick(2);
    Step();
    // A tap on index 2 sets stars 0 and 1 to alpha 1 and stars 3 and 4 to 0, while star 2 flips,
    // here to 1. The rating is the index plus one.
    const float expected[] = {1, 1, 1, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(rating->allImage[static_cast<size_t>(i)]->GetColor().a, expected[i]) << i;
    EXPECT_EQ(rating->GetStartIdx(), 3);
    // The rating stays 3 although star 2 goes dark, because it follows the tapped index and not
    // the number of lit stars.
    rating->OnStartButtonClick(2);
    Step();
    EXPECT_FLOAT_EQ(rating->allImage[2]->GetColor().a, 0);  // toggled back
    EXPECT_EQ(rating->GetStartIdx(), 3);
}

TEST_F(Widgets, AnIndicatorWithoutImagesNeverGivesWayAndAHintWithoutCallbacksOnlyGoes) {
    engine::GameObject* root = engine::GameObject::Create("Indicator");
    engine::GameObject* closer = engine::GameObject::Create("Close", root);
    closer->SetActive(false);
    auto* indicator = root->AddComponent<screens::PointController>();
    indicator->closeImage = closer;
    Step(40);  // 10 s, beyond its 6 s
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FALSE(closer->ActiveSelf());

    engine::GameObject* hintObject = engine::GameObject::Create("Hint");
    auto* hint = hintObject->AddComponent<screens::GapHintUI>();
    const engine::Ref<engine::GameObject> ref = hintObject;
    // With no callbacks set, this first event leaves the hint alive. OnAnimEnd is what destroys
    // it, and the step lets that take effect before the Ref is asked.
    hint->OnAnimWillEnd();
    EXPECT_TRUE(ref);
    hint->OnAnimEnd();
    Step();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace screens_test
