// Hollywood: planning of winners and losers, garments flying onto the model, the win when the
// sixth is worn, forced wins, the tips demo and a whole round through the play screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "modes/hollywood/GameCoreHollywood.h"
#include "modes/hollywood/LC_CardHollywood.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::GameCoreHollywood;
using modes::HollywoodModeUI;
using modes::LC_CardHollywood;

class HollywoodTest : public ModeTest {
protected:
    // Dereferences the cast directly, so a Hollywood bench or round must exist before it is
    // called.
    GameCoreHollywood& Hollywood() const { return *dynamic_cast<GameCoreHollywood*>(Rules()); }
    // A one-card bench whose garments sit on `garments` (hair, glasses, jacket, purse, shoes, shorts).
    LC_CardHollywood* Card(std::vector<int> garments) {
        Bench(data::GameMode::Hollywood, 1, [&](core::GameCore& rules) {
            // The index in the list decides the kind of garment, so the order of the positions
            // matters: the same cells in another order dress the model differently.
            dynamic_cast<GameCoreHollywood&>(rules).dictCardPushItemPos[0] = garments;
        });
        return BenchCard<LC_CardHollywood>(0);
    }
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
    static std::string Bar(const LC_CardHollywood& card) { return card.hollywoodModeUI->_text->GetText(); }
    // A missing toggle reads as off, so it shows up as a wrong lamp in the comparison instead of a
    // crash.
    static std::vector<bool> Lamps(const LC_CardHollywood& card) {
        std::vector<bool> on;
        for (const engine::Toggle* lamp : card.hollywoodModeUI->togglesLight) on.push_back(lamp && lamp->IsOn());
        return on;
    }
};

TEST_F(HollywoodTest, WinnersHaveAllSixGarmentsOnPlannedBallsLosersThreeToFive) {
    UsePlannedRules<GameCoreHollywood>(data::GameMode::Hollywood, {1, 0, 1, 0});
    std::set<int> loserCounts;
    for (int round = 0; round < 12; ++round) {
        Bench(data::GameMode::Hollywood, 4);
        EXPECT_EQ(core::GameCore::DefaultLightedNum(), 0);
        EXPECT_EQ(core::GameCore::currentBingoLimitCount(), 1);
        for (int k = 0; k < 4; ++k) {
            const std::vector<int> garments = Hollywood().GetPushWithCellId(k);
            ASSERT_EQ(std::set<int>(garments.begin(), garments.end()).size(), 6u) << "six distinct cells";
            const std::vector<int> planned = PlannedPositions(*Rules(), k);
            int onPlan = 0;
            // Counts garments, not balls: each garment position adds at most 1, so the result lies
            // between 0 and 6.
            for (int pos : garments) onPlan += std::count(planned.begin(), planned.end(), pos) > 0 ? 1 : 0;
            if (k % 2 == 0) {
                EXPECT_EQ(onPlan, 6) << "round " << round << " card " << k;
            } else {
                // Five is the upper limit because a loser with all six garments on planned cells
                // would win once they were called.
                EXPECT_TRUE(onPlan >= 3 && onPlan <= 5) << "round " << round << " card " << k << ": " << onPlan;
                loserCounts.insert(onPlan);
            }
            EXPECT_FALSE(CellAt(k, 12)->Lighten) << "nothing is daubed at build";

            // The card names its garments in the order of the positions, one of each kind.
            const auto* card = BenchCard<LC_CardHollywood>(k);
            ASSERT_TRUE(card);
            ASSERT_EQ(card->dictTypeWithCellID.size(), 6u);
            for (size_t i = 0; i < garments.size(); ++i) {
                const std::string& name = card->dictTypeWithCellID.at(garments[i]);
                // A name is its kind followed by one digit, so cutting the last character of
                // "Hair3" leaves "Hair", which must equal the DressType entry with the same index
                // as the position.
                EXPECT_EQ(name.substr(0, name.size() - 1), card->DressType[i]);
                EXPECT_TRUE(name.back() >= '1' && name.back() <= '5') << name;
                EXPECT_FALSE(card->GetCellDressImage(name).empty()) << name;
                EXPECT_FALSE(card->GetPlayerImage(name).empty()) << name;
            }
        }
        EXPECT_EQ(Hollywood().DebugBingoCreatInfo(), (std::vector<int>{1, 0, 1, 0}));
        engine::Object::DestroyImmediate(page_);
        Step();
    }
    // Twelve rounds with two losers each give 24 draws from 3, 4 and 5; a fixed count would leave
    // one value in the set.
    EXPECT_GE(loserCounts.size(), 2u) << "a loser's count of callable garments is drawn";
}

TEST_F(HollywoodTest, GarmentsDressTheModelAndTheSixthWinsOnceItsBarHasMoved) {
    // By the order of the list, hair is on 0, glasses on 6, jacket on 12, purse on 18, shoes on 24
    // and shorts on 20.
    LC_CardHollywood* card = Card({0, 6, 12, 18, 24, 20});
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->hollywoodModeUI);
    EXPECT_EQ(Bar(*card), "0/6");
    EXPECT_TRUE(CellViewAt(*card, 6)->gameObject()->Find("Garment")->ActiveSelf()) << "a garment cell shows it";
    EXPECT_FALSE(CellViewAt(*card, 7)->gameObject()->Find("Garment")->ActiveSelf());

    Daub(*card, 7);  // no garment: only hidden
    EXPECT_FALSE(CellViewAt(*card, 7)->gameObject()->ActiveSelf());
    StepSeconds(2);
    EXPECT_EQ(Bar(*card), "0/6");

    // The five daubs follow each other without a wait between them, so their flights overlap and
    // the bar must still count each one. Cell 20, the shorts, is held back.
    for (int pos : {0, 6, 12, 18, 24}) Daub(*card, pos);
    StepSeconds(2);
    EXPECT_EQ(Bar(*card), "5/6");
    // Lamps in kind order hair, glasses, shorts, jacket, purse, shoes: everything but shorts.
    EXPECT_EQ(Lamps(*card), (std::vector<bool>{true, true, false, true, true, true}));
    const HollywoodModeUI& view = *card->hollywoodModeUI;
    EXPECT_FALSE(view.playerItem.modelShorts->gameObject()->ActiveSelf());
    ASSERT_TRUE(view.playerItem.modelJacket->gameObject()->ActiveSelf());
    EXPECT_EQ(view.playerItem.modelJacket->Sprite(), card->GetPlayerImage(card->dictTypeWithCellID.at(12)));
    EXPECT_FALSE(Won());

    // The sixth garment: worn after 0.88 s, the win when the bar's 0.58 s move ends.
    CellViewAt(*card, 20)->OnForceClick();
    // The clock for the steps below starts when the cell is hidden, so the delay of the forced
    // click does not shift them.
    ASSERT_TRUE(StepUntil([&] { return !CellViewAt(*card, 20)->gameObject()->ActiveSelf(); }, 2));
    // The bar starts at 0.88 s and ends at 0.88 + 0.58 = 1.46 s. At 1.2 s the text already reads
    // 6/6 while the win is still pending; the next 0.5 s lead to 1.7 s, past the end.
    StepSeconds(1.2);
    EXPECT_EQ(Bar(*card), "6/6");
    EXPECT_FALSE(Won()) << "the bar is still moving";
    StepSeconds(0.5);
    EXPECT_TRUE(Won());
    EXPECT_FLOAT_EQ(view._barFill->FillAmount(), 1.0f);
    EXPECT_EQ(view.gameObject()->ChildCount(), 2u) << "every flying copy is gone";
}

TEST_F(HollywoodTest, AForcedBingoWinsWithoutGarmentsAndOnlyOnce) {
    LC_CardHollywood* card = Card({0, 1, 2, 3, 4, 5});
    ASSERT_TRUE(card);
    card->OnCellGetForceBingo(CellViewAt(*card, 10), CellAt(0, 10));
    EXPECT_TRUE(Won());
    // Both ways to a second bingo are tried on the won card: a garment daubed after the win and a
    // direct call for the check.
    Daub(*card, 0);
    card->CheckBingo(true);
    StepSeconds(2);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1) << "a card wins once";
}

TEST_F(HollywoodTest, GetModeTypeTakesTheFirstKindInTheName) {
    using T = HollywoodModeUI::ModeType;
    // The digit plays no part in the kind, and a name without a known kind, or with no text at
    // all, gives None.
    const struct { const char* name; T kind; } cases[] = {
        {"Hair3", T::modelHair},   {"Glasses1", T::modelGlasses}, {"Shorts5", T::modelShorts},
        {"Jacket2", T::modelJacket}, {"Purse4", T::modelPurse},   {"Shoes1", T::modelShoes},
        {"Hat1", T::None},         {"", T::None},
    };
    for (const auto& c : cases) EXPECT_EQ(HollywoodModeUI::GetModeType(c.name), c.kind) << c.name;
}

TEST_F(HollywoodTest, TheTipsDemoDressesTheModelWithSixPlannedCellsAndStartsOver) {
    Bench(data::GameMode::Hollywood, 1);
    const std::vector<int> balls = Hollywood().RebuildForTipsData(5);
    // Eight balls for six garments: the demo also calls two numbers that dress nothing.
    ASSERT_EQ(balls.size(), 8u);
    const std::vector<int> garments = Hollywood().GetPushWithCellId(0);
    ASSERT_EQ(garments.size(), 6u);
    int onGarments = 0;
    for (int pos : garments) onGarments += std::count(balls.begin(), balls.end(), CellAt(0, pos)->CellId) > 0 ? 1 : 0;
    EXPECT_EQ(onGarments, 6);
    // The bench served only to check the demo's data, so its page is removed before the demo cycle
    // runs.
    engine::Object::DestroyImmediate(page_);
    Step();

    // The callback receives the card through its base class, so it has to be cast back before the
    // garment bar can be read.
    RunTipsDemoCycle(data::GameMode::Hollywood, 25, [&](screens::StageTipsBase&, core::LC_CardBase& card) {
        auto* demo = dynamic_cast<LC_CardHollywood*>(&card);
        ASSERT_TRUE(demo);
        EXPECT_EQ(Bar(*demo), "6/6");
    });
}

TEST_F(HollywoodTest, AWholeRoundWinsThePlannedCardsAndPaysTheirBingos) {
    UsePlannedRules<GameCoreHollywood>(data::GameMode::Hollywood, {1, 0, 1, 0});
    ASSERT_TRUE(PlayRoundToSummary(11, 4));
    core::GameCore& rules = *Rules();
    for (int k = 0; k < 4; ++k) {
        auto* card = dynamic_cast<LC_CardHollywood*>(PlayCard(k));
        ASSERT_TRUE(card);
        // The result is exact for losers as well: at least one of their garments is on no planned
        // cell, so they stay short of six. Winners have all six on planned cells.
        EXPECT_EQ(rules.GetBingoCount(k), k % 2 == 0 ? 1 : 0) << "card " << k;
        if (k % 2 == 0) {
            EXPECT_EQ(Bar(*card), "6/6") << "card " << k;
        }
    }
    ExpectBingoPayout(4);
}

}  // namespace
}  // namespace modes_test
