// The power-up draw panel: the odds of a bag, the draw's slide and flip, paging, the lock, the
// help and leave overlays.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "data/RecordManager.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "screens/powerup/PowerSprites.h"
#include "screens/powerup/PowerupsPanel.h"
#include "tests/screens/PlayScreenSupport.h"

namespace screens_test {
namespace {

using data::ObjectType;
using screens::PowerupsItem;
using screens::PowerupsPanel;

// Hands out the given numbers in order (then 0) and records every range asked for.
struct ScriptedPicks {
    std::deque<int> values;
    std::vector<std::pair<int, int>> ranges;
    PowerupsPanel::PickSource Source() {
        return [this](int low, int high) {
            ranges.emplace_back(low, high);
            if (values.empty()) return low;
            const int v = values.front();
            values.pop_front();
            return v;
        };
    }
};

struct BandCase {
    bool vip;
    int roll;
    ObjectType card0, card1, card2;
};

// Every pick takes the first kind left in its tier's list, so the kinds show the tiers.
TEST(PowerupsRoll, EachBandDrawsItsTiersAndTheLowestStandardBandTakesItsThirdCardFromTheRareTier) {
    using T = ObjectType;
    const BandCase cases[] = {
        {false, 1, T::EXP, T::Chips, T::NumberMore},     {false, 30, T::EXP, T::Chips, T::NumberMore},
        {false, 31, T::EXP, T::Chips, T::NumberMore},    {false, 60, T::EXP, T::Chips, T::NumberMore},
        {false, 61, T::EXP, T::NumberMore, T::DirectBingo}, {false, 100, T::EXP, T::NumberMore, T::DirectBingo},
        {true, 1, T::EXP, T::NumberMore, T::DirectBingo}, {true, 30, T::EXP, T::NumberMore, T::DirectBingo},
        {true, 31, T::EXP, T::Chips, T::NumberMore},     {true, 60, T::EXP, T::Chips, T::NumberMore},
        {true, 61, T::NumberMore, T::DoubleXp, T::DirectBingo}, {true, 80, T::NumberMore, T::DoubleXp, T::DirectBingo},
        {true, 81, T::NumberMore, T::DoubleXp, T::LightenOneCell}, {true, 90, T::NumberMore, T::DoubleXp, T::LightenOneCell},
        {true, 91, T::DirectBingo, T::LightenTwoCell, T::DoublePayout}, {true, 100, T::DirectBingo, T::LightenTwoCell, T::DoublePayout},
    };
    for (const BandCase& c : cases) {
        ScriptedPicks picks{{c.roll}, {}};
        const PowerupsPanel::PaperBag bag = PowerupsPanel::RollBag(c.vip, picks.Source());
        EXPECT_EQ(bag.type0, c.card0) << (c.vip ? "vip " : "standard ") << c.roll;
        EXPECT_EQ(bag.type1, c.card1) << (c.vip ? "vip " : "standard ") << c.roll;
        EXPECT_EQ(bag.type2, c.card2) << (c.vip ? "vip " : "standard ") << c.roll;
        ASSERT_EQ(picks.ranges.size(), 4u);
        EXPECT_EQ(picks.ranges[0], std::make_pair(1, 100));
    }
}

TEST(PowerupsRoll, APickTakesItsKindOutOfTheTierSoTheNextPickChoosesAmongTheRest) {
    // VIP 85: three rare picks; the last index of three, then of two, then the only one.
    ScriptedPicks picks{{85, 2, 1, 0}, {}};
    const PowerupsPanel::PaperBag bag = PowerupsPanel::RollBag(true, picks.Source());
    EXPECT_EQ(bag.type0, ObjectType::LightenOneCell);
    EXPECT_EQ(bag.type1, ObjectType::DoubleXp);
    EXPECT_EQ(bag.type2, ObjectType::NumberMore);
    const std::vector<std::pair<int, int>> expected = {{1, 100}, {0, 2}, {0, 1}, {0, 0}};
    EXPECT_EQ(picks.ranges, expected);
}

// With the engine's generator seeded: no bag repeats a kind, and each bag's tiers are one of
// its draw's bands.
TEST(PowerupsRoll, SeededBagsNeverRepeatAKindAndFollowTheirDrawsBands) {
    auto tier = [](ObjectType t) { return PowerupsItem::IsSuper(t) ? 'S' : PowerupsItem::IsRare(t) ? 'R' : 'C'; };
    const std::set<std::string> standard = {"CCR", "CRS"};
    const std::set<std::string> vip = {"CRS", "CCR", "RRS", "RRR", "SSS"};
    for (const bool isVip : {false, true}) {
        engine::Random::InitState(20261227);
        std::set<std::string> seen;
        for (int i = 0; i < 2000; ++i) {
            const PowerupsPanel::PaperBag bag = PowerupsPanel::RollBag(isVip, &PowerupsPanel::DefaultPick);
            const std::set<ObjectType> kinds = {bag.type0, bag.type1, bag.type2};
            ASSERT_EQ(kinds.size(), 3u);
            const std::string pattern{tier(bag.type0), tier(bag.type1), tier(bag.type2)};
            ASSERT_TRUE((isVip ? vip : standard).count(pattern)) << pattern;
            seen.insert(pattern);
        }
        EXPECT_EQ(seen, isVip ? vip : standard);
    }
}

class PowerupsPanelTest : public PlayScreenTest {
protected:
    PowerupsPanel* Open() {
        engine::GameObject* go = framework::UIManager::Instance()->OpenUI(framework::UIPanelType::PowerupsPanel);
        Step();
        return go ? go->GetComponent<PowerupsPanel>() : nullptr;
    }
    engine::GameObject* Panel() const { return framework::UIManager::Instance()->Find(framework::UIPanelType::PowerupsPanel); }
    static std::string Picture(const PowerupsItem* card) { return card->uiImgCard->Sprite(); }
};

TEST_F(PowerupsPanelTest, TheFirstOpeningShowsTheHelpAndStoresItLaterOpeningsStartWithItHidden) {
    ASSERT_FALSE(data::RecordManager::Instance().OpenPoweroutsUIYet());
    PowerupsPanel* panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->uiTransHelpInfoPanel->ActiveSelf());
    EXPECT_TRUE(data::RecordManager::Instance().OpenPoweroutsUIYet());
    panel->CloseHelpInfoPanel();
    Step(3);  // 0.75 s: the content has lifted out
    EXPECT_FALSE(panel->uiTransHelpInfoPanel->ActiveSelf());

    framework::UIManager::Instance()->CloseQuick(framework::UIPanelType::PowerupsPanel);
    Step();
    panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->uiTransHelpInfoPanel->ActiveSelf());
    EXPECT_FALSE(panel->uiTransWarningInfoPanel->ActiveSelf());
}

TEST_F(PowerupsPanelTest, ADrawSlidesFlipsAndHoldsTheLockAgainstASecondDrawAndPaging) {
    PowerupsPanel* panel = Open();
    ASSERT_TRUE(panel);
    ScriptedPicks picks{{95, 0, 0, 0, 40, 1, 0, 0}, {}};  // a VIP super bag, then a standard one
    panel->pickSource = picks.Source();
    EXPECT_FALSE(panel->uiBtnPrevArrow->Interactable());
    EXPECT_FALSE(panel->uiBtnNextArrow->Interactable());

    ASSERT_TRUE(panel->PaperBag_Add(true));
    const PowerupsPanel::Cards incoming = panel->GetBuffImageArray();
    EXPECT_EQ(Picture(incoming[0].Get()), "Powerups/none");
    EXPECT_FALSE(panel->PaperBag_Add(false));  // refused during the slide
    Step(6);                                  // 1.5 s: still sliding
    EXPECT_TRUE(panel->Locked());
    EXPECT_TRUE(panel->PaperBags().empty());
    Step(1);  // 1.75 s: the slide is over, the flip has started
    ASSERT_EQ(panel->PaperBags().size(), 1u);
    EXPECT_TRUE(panel->Locked());
    Step(2);  // 2.25 s: edge-on passed, lock released; the second half-turns still run
    EXPECT_FALSE(panel->Locked());
    EXPECT_EQ(panel->GetOnShowImageArray()[0].Get(), incoming[0].Get());
    Step(2);
    const char* expected[] = {"Powerups/directbingo", "Powerups/lightentwocell", "Powerups/doublepayout"};
    for (size_t i = 0; i < 3; ++i) {
        const PowerupsItem* card = panel->GetOnShowImageArray()[i].Get();
        EXPECT_EQ(Picture(card), expected[i]);
        EXPECT_TRUE(card->uiObjSuperFlag->ActiveSelf());
        EXPECT_FALSE(card->uiObjRareFlag->ActiveSelf());
        EXPECT_NEAR(card->transform().LocalScale().x, 1.0f, 1e-3f);  // facing the player again
    }
    EXPECT_EQ(panel->CurrentPaperBagIndex(), 0);
    EXPECT_FALSE(panel->uiBtnPrevArrow->Interactable());
    EXPECT_FALSE(panel->uiBtnNextArrow->Interactable());

    ASSERT_TRUE(panel->PaperBag_Add(false));
    Step(12);
    ASSERT_EQ(panel->PaperBags().size(), 2u);
    EXPECT_EQ(panel->CurrentPaperBagIndex(), 1);
    EXPECT_TRUE(panel->uiBtnPrevArrow->Interactable());
    EXPECT_FALSE(panel->uiBtnNextArrow->Interactable());
    EXPECT_EQ(Picture(panel->GetOnShowImageArray()[0].Get()), "Powerups/chips");
}

TEST_F(PowerupsPanelTest, PagingShowsTheEarlierBagAtOnceAndIgnoresTapsPastEitherEndOrDuringTheSlide) {
    PowerupsPanel* panel = Open();
    ASSERT_TRUE(panel);
    ScriptedPicks picks{{95, 0, 0, 0, 40, 0, 0, 0}, {}};
    panel->pickSource = picks.Source();
    panel->PaperBag_Add(true);
    Step(12);
    panel->PaperBag_Add(false);
    Step(9);  // 2.25 s: unlocked while the second half-turns still run
    ASSERT_FALSE(panel->Locked());
    ASSERT_EQ(panel->CurrentPaperBagIndex(), 1);

    panel->PaperBag_OnClickNext();  // already on the last bag
    EXPECT_FALSE(panel->Locked());
    panel->PaperBag_OnClickPrev();
    EXPECT_TRUE(panel->Locked());
    EXPECT_EQ(panel->CurrentPaperBagIndex(), 0);
    EXPECT_EQ(Picture(panel->GetBuffImageArray()[0].Get()), "Powerups/directbingo");  // no flip
    panel->PaperBag_OnClickNext();  // during the slide
    EXPECT_EQ(panel->CurrentPaperBagIndex(), 0);
    Step(4);  // 1 s > 0.8 s
    EXPECT_FALSE(panel->Locked());
    EXPECT_EQ(Picture(panel->GetOnShowImageArray()[2].Get()), "Powerups/doublepayout");
    EXPECT_FALSE(panel->uiBtnPrevArrow->Interactable());
    EXPECT_TRUE(panel->uiBtnNextArrow->Interactable());
    panel->PaperBag_OnClickPrev();  // already on the first bag
    EXPECT_FALSE(panel->Locked());
}

TEST_F(PowerupsPanelTest, BackClosesAtOnceWithoutBagsAndOtherwiseWarnsWithStayAndLeave) {
    PowerupsPanel* panel = Open();
    ASSERT_TRUE(panel);
    panel->OnGoBackBtn();
    Step(3);
    EXPECT_FALSE(Panel());

    panel = Open();
    ASSERT_TRUE(panel);
    panel->PaperBag_Add(false);
    Step(12);
    panel->OnGoBackBtn();
    Step(3);  // the warning has dropped in
    EXPECT_TRUE(panel->uiTransWarningInfoPanel->ActiveSelf());
    Tap(panel->gameObject()->Find("Content/WarningInfoPanel/WarningContent/CancelBtn"));
    Step(3);
    EXPECT_FALSE(panel->uiTransWarningInfoPanel->ActiveSelf());
    ASSERT_TRUE(Panel());

    panel->OnGoBackBtn();
    Step(3);
    Tap(panel->gameObject()->Find("Content/WarningInfoPanel/WarningContent/ContinueBtn"));
    Step(3);
    EXPECT_FALSE(Panel());
}

TEST_F(PowerupsPanelTest, ACardShowsItsTierBadgeAndKeepsItsPictureWhenTheLibraryHasNone) {
    engine::GameObject* root = engine::GameObject::Create("Card");
    auto* card = root->AddComponent<PowerupsItem>();
    card->uiImgCard = root->AddComponent<engine::Image>();
    card->uiObjRareFlag = engine::GameObject::Create("Rare", root);
    card->uiObjSuperFlag = engine::GameObject::Create("Super", root);
    auto* library = engine::GameObject::Create("Library")->AddComponent<screens::PowerSprites>();
    library->allSprite = {"A/exp", "B/exp", "A/doublepayout"};
    struct Case {
        ObjectType type;
        bool rare, super;
    };
    const Case cases[] = {{ObjectType::None, false, false},       {ObjectType::EXP, false, false},
                          {ObjectType::Chips, false, false},      {ObjectType::LightenOneCell, true, false},
                          {ObjectType::DoubleXp, true, false},    {ObjectType::NumberMore, true, false},
                          {ObjectType::LightenTwoCell, false, true}, {ObjectType::DirectBingo, false, true},
                          {ObjectType::DoublePayout, false, true}, {ObjectType::Puzzles, false, false}};
    for (const Case& c : cases) {
        card->FillContent(c.type, library);
        EXPECT_EQ(card->uiObjRareFlag->ActiveSelf(), c.rare) << static_cast<int>(c.type);
        EXPECT_EQ(card->uiObjSuperFlag->ActiveSelf(), c.super) << static_cast<int>(c.type);
    }
    card->FillContent(ObjectType::EXP, library);
    EXPECT_EQ(card->uiImgCard->Sprite(), "B/exp");  // the last match wins
    card->FillContent(ObjectType::None, library);
    EXPECT_EQ(card->uiImgCard->Sprite(), "B/exp");  // no "none" sprite: the picture stays
}

}  // namespace
}  // namespace screens_test
