// The rules of the meta panels that can go wrong: the name editor's validation and storing, the
// converter's arithmetic, the skin items' marks and prices, the task reward's credit, the rank
// reward's text and the fill handlers' reading of their payloads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "data/RecordManager.h"
#include "engine/Math.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/managers/KeyValuesUpdate.h"
#include "lobby/meta/AwardJackpotPanel.h"
#include "lobby/meta/AwardRankPanel.h"
#include "lobby/meta/AwardTaskPanel.h"
#include "lobby/meta/ConvertPanel.h"
#include "lobby/meta/MsgBoxPanel.h"
#include "lobby/meta/OperationItemUpgrade.h"
#include "lobby/meta/OperationQueue.h"
#include "lobby/meta/SkinShopItem.h"
#include "lobby/meta/UserNamePanel.h"
#include "tests/lobby/meta/MetaTestSupport.h"

using engine::PlayerPrefs;
using lobby::ConvertPanel;
using lobby::SkinShopItem;
using lobby::UserNamePanel;

namespace meta_test {
namespace {

// Trimming comes with the removal of control characters, so "Bob", two control bytes and "by" give
// "Bobby". Length is counted in characters and not bytes, so sixteen two-byte letters pass. The
// reserved text is matched with its case: with a capital T it is an ordinary name of 19
// characters, cut to 16. The "Bob" literal is split because a hex escape would otherwise swallow
// the following "b".
TEST(UserName, ANameIsTrimmedCutToSixteenCharactersAndNeverEmptyOrTheReservedText) {
    struct Case {
        std::string input;
        std::optional<std::string> expected;
    } cases[] = {
        {"Anna", "Anna"},
        {"  Anna Lee  ", "Anna Lee"},
        {"", std::nullopt},
        {"    ", std::nullopt},
        {"\t\n", std::nullopt},
        {"tracemod 8305169472", std::nullopt},
        {"Tracemod 8305169472", "Tracemod 8305169", },
        {"Bob\x01\x7F" "by", "Bobby"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
        // Sixteen characters of two bytes each are kept whole.
        {"\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4",
         "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4"},
        // A sequence cut short at the end is dropped.
        {"Zoe\xE2\x82", "Zoe"},
    };
    for (const Case& c : cases) EXPECT_EQ(UserNamePanel::ValidName(c.input), c.expected) << c.input;
}

// The kept share is rounded down and the rest is paid: 0.333 of 10 chips keeps 6.67, cut to 6, and
// the other 4 pay 4 * 80 = 320 coins. The share is held to 0..1 with NaN read as 0, a negative
// chip count gives nothing, and 10^18 chips, worth 8 * 10^19 coins, stop at the largest int64_t.
TEST(Converter, KeepsTheUnconvertedShareAndPaysEightyCoinsAChipWithoutLeavingItsRange) {
    const int64_t max = std::numeric_limits<int64_t>::max();
    struct Case {
        float process;
        int64_t chips, kept, coins;
    } cases[] = {
        {0.25f, 1000, 750, 20000},
        {0.0f, 1000, 1000, 0},
        {1.0f, 1000, 0, 80000},
        {0.333f, 10, 6, 320},
        {0.5f, 0, 0, 0},
        {0.5f, -50, 0, 0},
        {1.5f, 1000, 0, 80000},
        {-1.0f, 1000, 1000, 0},
        {std::nanf(""), 1000, 1000, 0},
        // Single precision rounds 2^25 - 1 up; the kept chips stay within the chips held.
        {0.0f, (int64_t{1} << 25) - 1, (int64_t{1} << 25) - 1, 0},
        {1.0f, int64_t{1'000'000'000'000'000'000}, 0, max},
    };
    for (const Case& c : cases) {
        const auto [kept, coins] = ConvertPanel::ChipsToCoin(c.process, c.chips, 80);
        EXPECT_EQ(kept, c.kept) << c.process << " of " << c.chips;
        EXPECT_EQ(coins, c.coins) << c.process << " of " << c.chips;
        // Catches a product that wrapped round to a negative number.
        EXPECT_GE(kept, 0);
        EXPECT_GE(coins, 0);
    }
}

// A price of -1 means not for sale and outranks owning and even wearing the skin. A price of 0
// counts as owned, so skin 100 is never offered for sale here although its owned flag is false.
TEST(SkinItem, ShowsFindInGameForSkinsNotForSaleAndActivateOrInUseForOwnedOnes) {
    using S = SkinShopItem::ESkinItemState;
    struct Case {
        int skin, price;
        bool owned;
        int selected;
        S expected;
    } cases[] = {
        {116, -1, false, 100, S::FindInGame}, {116, -1, true, 116, S::FindInGame},
        {100, 0, false, 105, S::ToActive},    {100, 0, false, 100, S::Selected},
        {105, 5000, true, 105, S::Selected},  {105, 5000, true, 100, S::ToActive},
        {105, 5000, false, 100, S::ToBuy},
    };
    for (const Case& c : cases) EXPECT_EQ(SkinShopItem::StateFor(c.skin, c.price, c.owned, c.selected), c.expected) << c.skin;
    // Prices are shown in thousands, with a decimal only where there is one: 2500 is "2.5k" but
    // 5000 is "5k".
    EXPECT_EQ(SkinShopItem::PriceText(2500), "2.5k");
    EXPECT_EQ(SkinShopItem::PriceText(5000), "5k");
    EXPECT_EQ(SkinShopItem::PriceText(12500), "12.5k");
    EXPECT_EQ(SkinShopItem::PriceText(0), "0k");
}

// Periods 0, 1 and 2 are the day, the week and the month; a value on either side of that range
// gives an empty text.
TEST(RankReward, NamesThePeriodAndPlaceAndNothingForAnUnknownPeriod) {
    EXPECT_EQ(lobby::AwardRankPanel::DetailText(0, 3), "You've got a top 3 in today's ranking match.");
    EXPECT_EQ(lobby::AwardRankPanel::DetailText(1, 10), "You've got a top 10 in this week ranking match.");
    EXPECT_EQ(lobby::AwardRankPanel::DetailText(2, 1), "You've got a top 1 in this month ranking match.");
    EXPECT_EQ(lobby::AwardRankPanel::DetailText(3, 1), "");
    EXPECT_EQ(lobby::AwardRankPanel::DetailText(-1, 1), "");
}

TEST(OperationQueue, StartsTheWaitingHeadUnlessPausedAndDropsItWhenFinished) {
    lobby::OperationQueue queue;
    queue.Init();
    queue.PutIn(std::make_unique<lobby::OperationItemUpgrade>(3, 4));
    // A null item is dropped on entry, so the count stays at 1 and Update has no empty head to
    // start.
    queue.PutIn(nullptr);
    EXPECT_EQ(queue.Count(), 1u);
    queue.SetPause(true);
    queue.Update();
    EXPECT_EQ(queue.Head()->State, lobby::OperationState::Wait);
    queue.SetPause(false);
    queue.Update();
    EXPECT_EQ(queue.Head()->State, lobby::OperationState::Doing);
    // The handler call ends the running item even with a null message, and the following Update
    // leaves the queue empty.
    queue.FillHandler()(nullptr);
    queue.Update();
    EXPECT_EQ(queue.Count(), 0u);
    // An update with nothing queued must pass without touching a head.
    queue.Update();
}

class Panels : public MetaTest {};

TEST_F(Panels, ConfirmingANameStoresAndFlushesItAndARefusedOneKeepsTheStoredName) {
    OpenScene("username");
    engine::GameObject* root = Find("Canvas/UIRoot/UserName");
    ASSERT_NE(root, nullptr);
    auto* panel = root->GetComponent<UserNamePanel>();
    auto& record = data::RecordManager::Instance();
    const std::string before = record.UserName();
    EXPECT_EQ(panel->uiInputField->GetText(), before);
    // The record is compared after each refusal, so one bad name that got through is reported by
    // its own text.
    for (const char* refused : {"", "   ", "tracemod 8305169472"}) {
        panel->uiInputField->SetText(refused);
        panel->OnClickConfirm();
        EXPECT_EQ(record.UserName(), before) << refused;
    }
    panel->uiInputField->SetText("  Maria  ");
    panel->OnClickConfirm();
    EXPECT_EQ(record.UserName(), "Maria");
    // Flushed: a new run reads it from the preference file.
    RestartEngine();
    // Read from the preferences and not from the record, which could still hold the name in
    // memory.
    EXPECT_EQ(PlayerPrefs::GetString("Option_UserName"), "Maria");
}

TEST_F(Panels, TheTaskRewardCreditsItsChipsOnceHoweverOftenConfirmIsTapped) {
    OpenScene("task");
    engine::GameObject* root = Find("Canvas/UIRoot/AwardTaskPanel");
    ASSERT_NE(root, nullptr);
    auto* panel = root->GetComponent<lobby::AwardTaskPanel>();
    panel->FillWithGoal(808);  // daily goals: 5 chips
    // An unknown goal leaves both totals as they were, so the 5 chips stand beside the 300 coins
    // that the scene filled in earlier.
    panel->FillWithGoal(604);  // no such goal: nothing changes
    EXPECT_EQ(panel->totalChips, 5);
    EXPECT_EQ(panel->totalCoin, 300);  // the scene's own sample, goal 802
    EXPECT_EQ(panel->uiText_chips->GetText(), "5");
    EXPECT_TRUE(panel->uiObjConfirmBtn->ActiveSelf());
    // The credit is measured against the balance before the tap, so the test does not depend on
    // the chips the player starts with.
    const int64_t chips = data::RecordManager::Instance().m_kCashAsset.Chips;
    panel->confirmBtn->Press();
    // The second press falls in the same frame as the first, and a third follows 0.2 seconds later
    // if the panel is still there.
    panel->confirmBtn->Press();
    Engine().StepSeconds(0.2);
    // The panel is looked up again because it may have been destroyed by now, and then its button
    // must not be touched.
    if (Find("Canvas/UIRoot/AwardTaskPanel")) panel->confirmBtn->Press();
    EXPECT_EQ(data::RecordManager::Instance().m_kCashAsset.Chips, chips + 5);
    Engine().StepSeconds(1);
    EXPECT_EQ(Find("Canvas/UIRoot/AwardTaskPanel"), nullptr);
}

TEST_F(Panels, FillHandlersIgnorePayloadsOfTheWrongKind) {
    OpenScene("jackpot");
    auto* jackpot = Find("Canvas/UIRoot/AwardJackpot")->GetComponent<lobby::AwardJackpotPanel>();
    EXPECT_EQ(jackpot->uiText_chips->GetText(), "1,250,000");
    // Neither a string nor a null message carries a number, so the amount that the scene filled in
    // has to stay.
    const framework::KeyValuesUpdate text("Jackpot", std::string("lots"));
    jackpot->Delegate_FillInfo(&text);
    jackpot->Delegate_FillInfo(nullptr);
    EXPECT_EQ(jackpot->uiText_chips->GetText(), "1,250,000");
    // The largest uint64_t does not fit the signed amount on display and is held to the largest
    // int64_t instead of turning negative.
    const framework::KeyValuesUpdate huge("Jackpot", std::numeric_limits<uint64_t>::max());
    jackpot->Delegate_FillInfo(&huge);
    EXPECT_EQ(jackpot->uiText_chips->GetText(), "9,223,372,036,854,775,807");

}

TEST_F(Panels, TheRankRewardKeepsItsTextForAPayloadThatIsNoPairOfReals) {
    OpenScene("rank");
    auto* rank = Find("Canvas/UIRoot/AwardRank")->GetComponent<lobby::AwardRankPanel>();
    const std::string shown = "You've got a top 3 in this week ranking match.";
    EXPECT_EQ(rank->uiText_detail->GetText(), shown);
    const framework::KeyValuesUpdate notAPair("Rank", 3);
    rank->Delegate_FillInfo(&notAPair);
    EXPECT_EQ(rank->uiText_detail->GetText(), shown);
    // This payload has the right kind but unusable values. NaN and 1e30 both end as 0, which gives
    // period 0, "today's", and place 0, "top 0".
    const framework::KeyValuesUpdate wild("Rank", engine::Vector2(std::nanf(""), 1e30f));
    rank->Delegate_FillInfo(&wild);
    EXPECT_EQ(rank->uiText_detail->GetText(), "You've got a top 0 in today's ranking match.");
}

TEST_F(Panels, TheJackpotPopupClosesItselfFiveSecondsAfterItArrives) {
    OpenScene("jackpot");
    // The five seconds count from the popup's arrival and not from its creation, so at 5.0 it is
    // still there; 1.5 seconds more cover the way in and the closing.
    Engine().StepSeconds(5.0);
    EXPECT_NE(Find("Canvas/UIRoot/AwardJackpot"), nullptr);
    Engine().StepSeconds(1.5);
    EXPECT_EQ(Find("Canvas/UIRoot/AwardJackpot"), nullptr);
}

}  // namespace
}  // namespace meta_test
