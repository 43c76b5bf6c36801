// The shop driven by taps: its tabs and rows, chip packs bought through the store (confirmed,
// cancelled, confirmed after the shop closed), bundles paid with chips or through the store,
// the grant of each bundle, and the close button.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/CSVManager.h"
#include "data/RecordManager.h"
#include "engine/Log.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "lobby/main/LobbyPanel.h"
#include "lobby/shop/ShopPanel.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace lobby_test {
namespace {

using data::ObjectType;
using lobby::ShopPanel;
using lobby::ShopType;

const std::string kBackground = "Canvas/UIRoot/ShopPanel/Content/Background";
// Each page hangs beneath its own tab's Checkmark node, so checking whether a page is shown also
// checks which tab is forward. These paths start at Canvas, unlike the shorter ones used in the
// settings tests.
const std::string kChipsPage = kBackground + "/ChipsToggle/Background/Checkmark/ChipsStoreUI";
const std::string kPowerPage = kBackground + "/PowerUpsToggle/Background/Checkmark/PowerupstoreUI";

class ShopTest : public LobbyTest {
protected:
    // Two frames are stepped before the panel is handed back, so the caller can read its rows and
    // tap it. The pointer is of use only while the shop is open; after a close, Current() gives
    // null.
    ShopPanel* Open(ShopType type, std::function<void()> closed = {}) {
        ShopPanel* shop = ShopPanel::OpenShopPanel(type, std::move(closed));
        Frames(2);
        return shop;
    }
    static int Stock(ObjectType kind) { return data::RecordManager::Instance().GetPowerupsSingleAmount(kind); }
    // The snapshot covers exactly the kinds in orderObjInUI. Reading another kind from it with
    // at() throws, so a test cannot take an absent kind for a stock of 0.
    static std::map<ObjectType, int> Stocks() {
        std::map<ObjectType, int> out;
        for (ObjectType kind : ShopPanel::orderObjInUI) out[kind] = Stock(kind);
        return out;
    }
    int PowerMessages() const { return powerMessages_; }
    // Call this before the grants to be counted. The tests compare differences, so messages sent
    // earlier in the same test do no harm.
    void CountPowerMessages() {
        framework::MessageCenter::AddMsgListener(
            framework::MessageType::MsgInfo_CashAsset_PowerUpsChange,
            framework::MessageCenter::DelMessageDelivery::Lambda([this](const framework::KeyValuesUpdate*) { ++powerMessages_; }));
    }
    static ShopPanel::Row Bundle(int id, int total, const std::string& buyType, float cost) {
        return {id, "PowerUps", 0, total, buyType, cost};
    }
    int powerMessages_ = 0;
};

TEST_F(ShopTest, TheChipsPlusOpensTheChipsTabWithTheThirdPackSelected) {
    OpenLobby();
    Tap(std::string(kLobby) + "/TopBarAddTo/TopBar/Item_Chips/addChipsBtn");
    Frames(2);
    ShopPanel* shop = ShopPanel::Current();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->_chipsToggle->IsOn());
    EXPECT_FALSE(shop->_powerUpsToggle->IsOn());
    EXPECT_TRUE(Shown(kChipsPage));
    EXPECT_FALSE(Shown(kPowerPage));
    EXPECT_TRUE(Shown(kBackground + "/ChipsToggle/BuyBtn"));
    // The count is asserted, not just expected, because the loop below uses it to index the rows.
    ASSERT_EQ(shop->PairedPacks(), 6);
    for (int i = 0; i < shop->PairedPacks(); ++i) EXPECT_EQ(shop->chipsItem_ICs[i]->hintToggle->IsOn(), i == 2) << i;
    // The third row has index 2 but catalogue ID 3; the purchase goes by the ID, not by the index.
    EXPECT_EQ(shop->currentSelectChipsConfig->ID, 3);
    // Rows show their totals, and their former size only when the catalogue gives one.
    EXPECT_EQ(TextAt(kChipsPage + "/ChipsItem_0/TotalCount"), "2,000");
    EXPECT_EQ(TextAt(kChipsPage + "/ChipsItem_0/MultiBaseCount"), "1,600");
    EXPECT_FALSE(Shown(kChipsPage + "/ChipsItem_4/MultiBaseCount"));
    // A tap on another row selects it alone.
    Tap(kChipsPage + "/ChipsItem_0/SelectBtn");
    EXPECT_EQ(shop->currentSelectChipsConfig->ID, 1);
    EXPECT_FALSE(shop->chipsItem_ICs[2]->hintToggle->IsOn());
    // The power-ups tab hides the buy button and the chips page.
    Tap(kBackground + "/PowerUpsToggle");
    EXPECT_TRUE(Shown(kPowerPage));
    EXPECT_FALSE(Shown(kChipsPage));
    EXPECT_FALSE(Shown(kBackground + "/ChipsToggle/BuyBtn"));
    EXPECT_EQ(shop->PairedBundles(), 6);
}

TEST_F(ShopTest, APackIsCreditedOnlyWhenTheStoreConfirmsItEvenAfterTheShopClosed) {
    SetChips(100);
    OpenLobby();
    ShopPanel* shop = Open(ShopType::Chip);
    // The hint must be seen before any purchase, or its absence after the confirmed one would
    // prove nothing.
    ASSERT_TRUE(Shown(kBackground + "/ChipsToggle/Bottom/RemoveHint"));
    // Cancelled: nothing.
    Tap(kBackground + "/ChipsToggle/BuyBtn");
    ASSERT_EQ(store_->orders.size(), 1u);
    // Nothing was selected by hand, so the order is for the pack chosen on opening, the third,
    // with its ID passed as text.
    EXPECT_EQ(store_->orders[0].id, "3");
    store_->Answer(false);
    EXPECT_EQ(Chips(), 100);
    // Confirmed: 260 chips, the top bar counts up to them, and the remove-ads hints go.
    Tap(kBackground + "/ChipsToggle/BuyBtn");
    store_->Answer(true);
    EXPECT_EQ(Chips(), 360);
    EXPECT_FALSE(Shown(kBackground + "/ChipsToggle/Bottom/RemoveHint"));
    // The record already holds 360 when the store answers, while the label takes time to count up
    // to it. Reading the label sooner could catch a number on the way from 100.
    Step(1.3);
    EXPECT_EQ(TextAt(std::string(kLobby) + "/TopBarAddTo/TopBar/Item_Chips/ChipsInventory"), "360");
    // Bought, then the shop closed before the store answered: the chips still come, once.
    Tap(kBackground + "/ChipsToggle/BuyBtn");
    // The order is still unanswered when the shop closes, and the full second makes sure the panel
    // is gone. The credit therefore cannot depend on the panel: 360 plus 260 gives 620.
    shop->OnCloseButtonClick();
    Step(1);
    ASSERT_EQ(ShopPanel::Current(), nullptr);
    store_->Answer(true);
    EXPECT_EQ(Chips(), 620);
}

TEST_F(ShopTest, BundlesPaidWithChipsChargeTheTruncatedCostOrTurnToTheChipsTab) {
    // The catalogue is reached through a shared instance, so the shipped rows are copied here and
    // put back as the last step of the test.
    const auto shipped = *data::CSVManager::Instance().purchaseConfigs;
    // The cost of 499.9 is cut to 499. With 499 chips the bundle is bought and the balance ends at
    // 0, whereas rounding to 500 would refuse it. With 498 it is refused and the balance stays.
    data::CSVManager::Instance().purchaseConfigs = std::vector<ShopPanel::Row>{
        {3, "Chip", 200, 260, "Dollar", 19.99f}, Bundle(14, 10, "Chip", 499.9f), Bundle(8, 5, "Dollar", 2.99f)};
    CountPowerMessages();
    struct Case {
        int64_t chips;
        bool bought;
    };
    for (const Case& c : std::vector<Case>{{499, true}, {498, false}}) {
        SCOPED_TRACE(c.chips);
        SetChips(c.chips);
        ShopPanel* shop = Open(ShopType::PowerUps);
        ASSERT_TRUE(shop->_powerUpsToggle->IsOn());
        const auto before = Stocks();
        const int messages = PowerMessages();
        Tap(kPowerPage + "/PowerupsItem/BuyBtnOrder/BuyBtn_0");
        EXPECT_EQ(Chips(), c.bought ? 0 : c.chips);
        // Bundle 14 holds 10 items for three kinds, and 10 / 3 leaves 3 of each with the remainder
        // dropped.
        EXPECT_EQ(Stock(ObjectType::EXP), before.at(ObjectType::EXP) + (c.bought ? 3 : 0));
        // This is the stock of a power-up kind named Chips, not the chip balance: it rises by 3 in
        // the same purchase that takes the balance to 0.
        EXPECT_EQ(Stock(ObjectType::Chips), before.at(ObjectType::Chips) + (c.bought ? 3 : 0));
        EXPECT_EQ(Stock(ObjectType::LightenOneCell), before.at(ObjectType::LightenOneCell) + (c.bought ? 3 : 0));
        EXPECT_EQ(PowerMessages(), messages + (c.bought ? 1 : 0));
        EXPECT_TRUE(store_->orders.empty());
        // Refused: the chips tab comes forward.
        EXPECT_EQ(shop->_chipsToggle->IsOn(), !c.bought);
        EXPECT_EQ(Shown(kChipsPage), !c.bought);
        if (c.bought) {
            EXPECT_EQ(TextAt(kPowerPage + "/PowerupsItem/inventoryOrder/Stock_exp/Count"), std::to_string(Stock(ObjectType::EXP)));
        }
        // The shop is closed without waiting for the usual close, so the next pass opens a new one
        // on the power-ups tab even after a refusal has turned this one to chips.
        framework::UIManager::Instance()->CloseQuick(framework::UIPanelType::ShopPanel);
        Frames(1);
    }
    // A store bundle: granted only on the confirmation.
    ShopPanel* shop = Open(ShopType::PowerUps);
    ASSERT_NE(shop, nullptr);
    const int doubleXp = Stock(ObjectType::DoubleXp);
    const int lightenTwo = Stock(ObjectType::LightenTwoCell);
    Tap(kPowerPage + "/PowerupsItem/BuyBtnOrder/BuyBtn_1");
    // A single order also confirms that neither of the chip purchases above reached the store.
    ASSERT_EQ(store_->orders.size(), 1u);
    store_->Answer(false);
    EXPECT_EQ(Stock(ObjectType::DoubleXp), doubleXp);
    Tap(kPowerPage + "/PowerupsItem/BuyBtnOrder/BuyBtn_1");
    store_->Answer(true);
    // Five items over two kinds give 2 each. The cancelled attempt before it added nothing, so the
    // gain is that of one purchase.
    EXPECT_EQ(Stock(ObjectType::DoubleXp), doubleXp + 2);
    EXPECT_EQ(Stock(ObjectType::LightenTwoCell), lightenTwo + 2);
    data::CSVManager::Instance().purchaseConfigs = shipped;
}

TEST_F(ShopTest, EachBundleIsSpreadEvenlyOverItsKindsWithOneMessage) {
    CountPowerMessages();
    struct Case {
        int id;
        int total;
        std::vector<ObjectType> kinds;
        int each;
    };
    // The id decides the kinds and the total decides the amount, by integer division: 10 over 3
    // gives 3, 5 over 2 gives 2, 15 over 3 gives 5. Id 99 has no kinds, so its 30 items go nowhere
    // and no message is sent.
    const std::vector<Case> cases{
        {7, 10, {ObjectType::EXP, ObjectType::Chips, ObjectType::LightenOneCell}, 3},
        {8, 5, {ObjectType::DoubleXp, ObjectType::LightenTwoCell}, 2},
        {9, 15, {ObjectType::DoublePayout, ObjectType::NumberMore, ObjectType::DirectBingo}, 5},
        {15, 4, {ObjectType::DoubleXp, ObjectType::LightenTwoCell}, 2},
        {99, 30, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto before = Stocks();
        const int messages = PowerMessages();
        ShopPanel::PushPowerupsAdd(Bundle(c.id, c.total, "Dollar", 1));
        const auto after = Stocks();
        // All kinds are checked, not just those in the bundle, so an item given to the wrong kind
        // fails as well.
        for (ObjectType kind : ShopPanel::orderObjInUI) {
            const bool inBundle = std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end();
            EXPECT_EQ(after.at(kind), before.at(kind) + (inBundle ? c.each : 0));
        }
        // The message is sent once per bundle, not once per kind, so listeners refresh a single
        // time.
        EXPECT_EQ(PowerMessages(), messages + (c.kinds.empty() ? 0 : 1));
    }
}

TEST_F(ShopTest, ARestoreGrantsItsRowWithNoShopOpen) {
    SetChips(10);
    ShopPanel::Restory(3);
    // The 260 chips of pack 3 are added to the 10 already held. The unknown id 42 further down
    // must leave this 270 as it is.
    EXPECT_EQ(Chips(), 270);
    const int exp = Stock(ObjectType::EXP);
    ShopPanel::Restory(7);
    EXPECT_EQ(Stock(ObjectType::EXP), exp + 2);
    ShopPanel::Restory(42);
    EXPECT_EQ(Chips(), 270);
    EXPECT_EQ(ShopPanel::Current(), nullptr);
}

TEST_F(ShopTest, OnlyRowsThatBothTheLayoutAndTheCatalogueHaveArePaired) {
    const auto shipped = *data::CSVManager::Instance().purchaseConfigs;
    // Two packs for six layout rows, one bundle for six buttons.
    data::CSVManager::Instance().purchaseConfigs = std::vector<ShopPanel::Row>{
        {5, "Chip", 0, 50, "Dollar", 4.99f}, {6, "Chip", 0, 30, "Dollar", 2.99f}, Bundle(7, 6, "Dollar", 1.99f)};
    // The capture has to exist before the shop opens, because the mismatch is logged while the
    // rows are being paired.
    engine::LogCapture log;
    ShopPanel* shop = Open(ShopType::Chip);
    // Pairing stops at the shorter side: six rows against two packs give 2, and six buttons
    // against one bundle give 1.
    EXPECT_EQ(shop->PairedPacks(), 2);
    EXPECT_EQ(shop->PairedBundles(), 1);
    EXPECT_TRUE(log.Contains("6 chip pack rows and the catalogue 2"));
    EXPECT_TRUE(log.Contains("6 bundle buttons and the catalogue 1"));
    EXPECT_EQ(shop->currentSelectChipsConfig->ID, 6);  // row min(2, 2 - 1)
    // Index 2 is the first row left without a pack, and it is hidden instead of showing empty.
    EXPECT_FALSE(Shown(kChipsPage + "/ChipsItem_2"));
    // A button without a row buys nothing.
    Tap(kBackground + "/PowerUpsToggle");
    // Only the absence of an order matters here, not whether the tap lands.
    engine::UiTestDriver::Tap(kPowerPage + "/PowerupsItem/BuyBtnOrder/BuyBtn_3");
    EXPECT_TRUE(store_->orders.empty());
    // The paired button does place an order, which shows that the empty list above was not caused
    // by buttons that never work.
    Tap(kPowerPage + "/PowerupsItem/BuyBtnOrder/BuyBtn_0");
    EXPECT_EQ(store_->orders.size(), 1u);
    data::CSVManager::Instance().purchaseConfigs = shipped;
}

TEST_F(ShopTest, TwoCloseTapsCloseTheShopOnceAndItsCloseActionRunsAfterIt) {
    OpenLobby();
    int closed = 0;
    Open(ShopType::PowerUps, [&closed] { ++closed; });
    Tap(kBackground + "/CloseButton");
    Frames(2);
    ShopPanel* closing = ShopPanel::Current();
    ASSERT_NE(closing, nullptr);
    // The second close arrives while the first is still under way. It must neither restart the
    // closing nor queue the close action again.
    closing->OnCloseButtonClick();
    // The action has not run after half a second and has run after 0.7, so it waits for the panel
    // to go. The extra second at the end leaves time for a wrong second run to show.
    Step(0.5);
    EXPECT_EQ(closed, 0);
    Step(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ShopPanel::Current(), nullptr);
    Step(1);
    EXPECT_EQ(closed, 1);
}

// The half-second steps let each tab settle before its picture is taken. The one check is that the
// power-ups page is up; the pictures themselves are not compared.
TEST_F(ShopTest, Screenshots) {
    SetChips(12500);
    OpenLobby();
    Open(ShopType::Chip);
    Step(0.5);
    Shot("shop_chips");
    Tap(kBackground + "/PowerUpsToggle");
    Step(0.5);
    Shot("shop_powerups");
    EXPECT_TRUE(Shown(kPowerPage));
}

}  // namespace
}  // namespace lobby_test
