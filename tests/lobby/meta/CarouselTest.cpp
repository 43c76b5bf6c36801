// The page carousel in the developer scene "meta:carousel": the page it returns to on its first
// frame by the stored page and the player's level, and paging by arrows and swipes.
#include <gtest/gtest.h>

#include "data/RecordManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/input/EventData.h"
#include "engine/ui/Button.h"
#include "lobby/widgets/SetCenterPos.h"
#include "tests/lobby/meta/MetaTestSupport.h"

using engine::PlayerPrefs;
using lobby::SetCenterPos;

namespace meta_test {
namespace {

// The last argument is the highest page index. A stored page is first held to 0..2, so 7 becomes 2
// and -3 becomes 0, and then the level caps it: below 32 the result is 0, from 32 to 139 at most
// 1, from 140 up to 2. So 7 at level 140 gives 2, but at level 31 gives 0.
TEST(CarouselRestore, TheStoredPageIsClampedAndThenGatedByTheLevel) {
    struct Case {
        bool stored;
        int page, level, expected;
    } cases[] = {
        {false, 0, 500, 0},
        {true, 2, 31, 0}, {true, 2, 32, 1}, {true, 2, 139, 1}, {true, 2, 140, 2},
        {true, 1, 31, 0}, {true, 1, 32, 1},
        {true, 7, 140, 2}, {true, 7, 31, 0}, {true, -3, 500, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetCenterPos::RestoredPage(c.stored, c.page, c.level, 2), c.expected)
            << "stored " << c.page << " at level " << c.level;
}

class Carousel : public MetaTest {
protected:
    // Starts the scene; the player is at `level` when the carousel's first frame comes.
    void OpenSceneAtLevel(int level) {
        // The level is set between loading the scene and its first frames, because the page to
        // return to is chosen on the first frame; set after OpenScene it would come too late.
        OpenScene("carousel", [level] { data::RecordManager::Instance().m_kCashAsset.PlayerLevel = level; });
        carousel = Find(kCarousel)->GetComponent<SetCenterPos>();
        ASSERT_NE(carousel, nullptr);
    }
    float StripX() const { return Find(kCarousel + "/Strip")->Rect().LocalPosition().x; }
    bool Shown(const char* arrow) const { return Find(kCarousel + "/" + arrow) != nullptr; }
    // The first drag event gives the starting point and the second lies dx further, so the
    // carousel sees a movement of dx when the drag ends. A negative dx pages forward.
    void Swipe(float dx) {
        engine::PointerEventData data;
        data.position = {600, 300};
        carousel->OnDrag(data);
        data.position = {600 + dx, 300};
        carousel->OnDrag(data);
        carousel->OnEndDrag(data);
    }

    inline static const std::string kCarousel = "Canvas/UIRoot/Carousel";
    SetCenterPos* carousel = nullptr;
};

TEST_F(Carousel, AStoredThirdPageComesBackOnlyForPlayersOfLevel140AndTheSecondFrom32) {
    for (const auto& [level, page] : {std::pair{31, 0}, std::pair{32, 1}, std::pair{140, 2}}) {
        PlayerPrefs::SetInt("lastPosToo", 2);
        OpenSceneAtLevel(level);
        EXPECT_EQ(carousel->currIndex, page) << "level " << level;
        EXPECT_FLOAT_EQ(StripX(), -1334.0f * page) << "level " << level;
        EXPECT_EQ(Shown("LeftBtn"), page != 0);
        EXPECT_EQ(Shown("RightBtn"), page != 2);
        // Each level needs a new engine, so the fixture is restarted by hand. The SetUp after the
        // last level leaves a live engine for the TearDown that gtest itself runs.
        TearDown();
        SetUp();
    }
}

TEST_F(Carousel, AStoredValueOfTheWrongKindRestoresTheFirstPage) {
    // Level 500 would allow the third page, so a result of 0 can only come from the value being a
    // string.
    PlayerPrefs::SetString("lastPosToo", "2");
    OpenSceneAtLevel(500);
    EXPECT_EQ(carousel->currIndex, 0);
    EXPECT_FLOAT_EQ(StripX(), 0);
}

TEST_F(Carousel, ArrowsAndSwipesReachEveryPageAtAnyLevelAndStoreIt) {
    // Level 1 would restore only the first page, which shows that the level limits restoring and
    // not paging.
    OpenSceneAtLevel(1);
    Find(kCarousel + "/RightBtn")->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(carousel->moving);
    Find(kCarousel + "/RightBtn")->GetComponent<engine::Button>()->Press();  // ignored while moving
    Engine().StepSeconds(0.6);
    EXPECT_FALSE(carousel->moving);
    // Had the second press counted, the index would be 2 here.
    EXPECT_EQ(carousel->currIndex, 1);
    EXPECT_FLOAT_EQ(StripX(), -1334);
    EXPECT_EQ(PlayerPrefs::GetInt("lastPosToo", -1), 1);
    Swipe(-40);
    Engine().StepSeconds(0.6);
    EXPECT_EQ(carousel->currIndex, 2);
    EXPECT_FLOAT_EQ(StripX(), -2668);
    EXPECT_FALSE(Shown("RightBtn"));
    Swipe(40);
    Engine().StepSeconds(0.6);
    EXPECT_EQ(carousel->currIndex, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("lastPosToo", -1), 1);
}

TEST_F(Carousel, ASwipePastEitherEndKeepsThePageAndFreesTheCarouselAtOnce) {
    PlayerPrefs::SetInt("lastPosToo", 2);
    OpenSceneAtLevel(200);
    Swipe(-60);
    // No frame has been stepped since the swipe, so a slide that had started would still show as
    // moving.
    EXPECT_FALSE(carousel->moving);
    EXPECT_EQ(carousel->currIndex, 2);
    EXPECT_FLOAT_EQ(StripX(), -2668);
    carousel->OnLeftButtonClick();
    Engine().StepSeconds(0.6);
    carousel->OnLeftButtonClick();
    Engine().StepSeconds(0.6);
    EXPECT_EQ(carousel->currIndex, 0);
    Swipe(60);
    EXPECT_FALSE(carousel->moving);
    EXPECT_EQ(carousel->currIndex, 0);
    EXPECT_FLOAT_EQ(StripX(), 0);
}

TEST_F(Carousel, ADragOfTenUnitsOrLessChangesNoPage) {
    OpenSceneAtLevel(200);
    // Ten units is the limit itself and still too short; a swipe must be longer than that in
    // either direction.
    for (float dx : {10.0f, -10.0f, 3.0f}) {
        Swipe(dx);
        EXPECT_FALSE(carousel->moving);
        EXPECT_EQ(carousel->currIndex, 0);
    }
    carousel->OnRightButtonClick();
    EXPECT_TRUE(carousel->moving);
}

}  // namespace
}  // namespace meta_test
