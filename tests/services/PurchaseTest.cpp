// The purchase facade and the Google billing backend against the scriptable billing plug-in:
// every kind of buyer, cancellations, duplicates, late and unsolicited confirmations, foreign
// products, messages before the start, a missing plug-in, and the grant report to the store.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "data/RecordManager.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "framework/startup/AppConst.h"
#include "host/HostPlatform.h"
#include "services/GoogleInAppPurchManager.h"
#include "services/InAppPurchManager.h"
#include "services/SDKManager.h"
#include "tests/services/ServicesTestSupport.h"

namespace {
using host::FakeBilling;
using host::FakeTiming;
using services::GoogleInAppPurchManager;
using services::InAppPurchManager;

// Fixture of the purchase tests. A purchase can end in three places, and each leaves a trace here:
// the waiting buyer's results, the restored list for goods granted without a buyer, and the
// FinishPurchase calls that tell the store whether an order was granted.
class PurchaseTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Takes the place of the handler for confirmed goods with nobody waiting, so those grants
        // are recorded instead of paid out.
        InAppPurchManager::RestoreHandler() = [this](int goods) { restored.push_back(goods); };
        // Creates the bridge up front, so that messages from the fake store have a receiver.
        services::SDKManager::Instance();
    }
    InAppPurchManager& Shop() { return *InAppPurchManager::Instance(); }
    // What one buyer was told. The callback keeps a reference to it, so it must live until the
    // last frame in which an answer may arrive.
    struct Buyer {
        std::vector<std::string> results;
        bool adsOffWhenCalled = false;
    };
    // Reads the ads flag at the moment of the call, because reading it after the frames could not
    // show which came first. With an owner, the callback is bound to that object's life; without
    // one it stays callable.
    InAppPurchManager::BuyCallback BuyerOf(Buyer& buyer, const engine::Object* owner = nullptr) {
        return InAppPurchManager::BuyCallback::Lambda(
            [&buyer](bool ok, const std::string& info) {
                buyer.adsOffWhenCalled = data::RecordManager::Instance().ForbiddenAds();
                buyer.results.push_back((ok ? "ok:" : "no:") + info);
            },
            owner);
    }
    static std::string Product(int goods) { return GoogleInAppPurchManager::GameGoodsIdToGoogleId(goods); }
    // (product, granted) of every grant report to the store.
    std::vector<std::pair<std::string, bool>> Reports() const {
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& call : billing->CallsOf("FinishPurchase"))
            out.emplace_back(host::TextOf(call.args.at(0)), host::FlagOf(call.args.at(1)));
        return out;
    }
    std::vector<int> restored;
};

TEST_F(PurchaseTest, EveryBuyerIsCalledOnceAfterTheConfirmationWithAdsAlreadyOff) {
    Shop().Init();
    for (int goods = 1; goods <= 13; ++goods) {
        SCOPED_TRACE(goods);
        // Reset for each product, as otherwise the flag left by the previous purchase would
        // satisfy the check.
        data::RecordManager::Instance().SetForbiddenAds(false);
        Buyer buyer;
        Shop().Purch(goods, BuyerOf(buyer));
        EXPECT_TRUE(buyer.results.empty());  // never inside the call
        Frames(2);
        // Comparing the whole list shows both the text and that the callback ran once.
        ASSERT_EQ(buyer.results, std::vector<std::string>{"ok:" + std::to_string(goods)});
        EXPECT_TRUE(buyer.adsOffWhenCalled);
        EXPECT_EQ(Reports().back(), std::make_pair(Product(goods), true));
    }
    // A purchase that reached its buyer must not be granted a second time through the restore
    // path.
    EXPECT_TRUE(restored.empty());
}

TEST_F(PurchaseTest, StartPassesTheKeyAndTheThirteenProductsOnce) {
    services::ServiceSettings settings;
    settings.billingPublicKey = "MIIBIjANBgkq";
    UseSettings(settings);
    Shop().Init();
    // The second start must be without effect: the plug-in is initialised once.
    Shop().Init();
    ASSERT_EQ(billing->CountOf("InitGoogleIAP"), 1u);
    const auto args = billing->CallsOf("InitGoogleIAP")[0].args;
    EXPECT_EQ(host::TextOf(args.at(0)), "MIIBIjANBgkq");
    const std::string products = host::TextOf(args.at(1));
    // The product list has to go over as compact JSON, without any space.
    EXPECT_EQ(products.find(' '), std::string::npos);
    const auto list = nlohmann::json::parse(products);
    ASSERT_EQ(list.size(), 13u);
    EXPECT_EQ(list[0], "com.velmora.tavrilo.2000chips");
    EXPECT_EQ(list[12], "com.velmora.tavrilo.sunrescue");
}

// The three scripted outcomes are used up one per Pay, and the fourth purchase falls back to the
// default reply, a success. The failed ones neither call the buyer nor turn ads off, and they
// leave nothing behind that would block buying the same product again.
TEST_F(PurchaseTest, CancelAndFailureCallNobodyAndTheBuyerStillGetsALaterSuccess) {
    Shop().Init();
    billing->Script({FakeBilling::Outcome::Cancel});
    billing->Script({FakeBilling::Outcome::Failure});
    billing->Script({FakeBilling::Outcome::Malformed});
    Buyer buyer;
    for (int i = 0; i < 3; ++i) Shop().Purch(10, BuyerOf(buyer));
    Frames(3);
    EXPECT_TRUE(buyer.results.empty());
    EXPECT_FALSE(data::RecordManager::Instance().ForbiddenAds());
    Shop().Purch(10, BuyerOf(buyer));
    Frames(2);
    EXPECT_EQ(buyer.results, std::vector<std::string>{"ok:10"});
}

TEST_F(PurchaseTest, ADuplicateReportGrantsOnceAndTakesTheNoBuyerPath) {
    Shop().Init();
    // Set as the default and not scripted, so that it applies to every Pay in this test.
    billing->defaultReply = {FakeBilling::Outcome::Twice};
    Buyer first, second, rocket;
    Shop().Purch(3, BuyerOf(first));
    Shop().Purch(3, BuyerOf(second));  // replaces the first buyer
    Frames(2);
    EXPECT_TRUE(first.results.empty());
    EXPECT_EQ(second.results.size(), 1u);
    // Each Pay was reported twice: one reached the buyer, the other three had nobody waiting.
    EXPECT_EQ(restored, (std::vector<int>{3, 3, 3}));

    // Product 10 is not one that can be restored, so its second report is refused where the extra
    // reports of product 3 were granted.
    Shop().Purch(10, BuyerOf(rocket));
    Frames(2);
    EXPECT_EQ(rocket.results.size(), 1u);
    EXPECT_EQ(Reports().back(), std::make_pair(Product(10), false));  // the duplicate is refunded
}

// Granted while the save could not be written, an order used to be settled all the same: the
// goods lived in memory only, and the next start had neither them nor the order.
TEST_F(PurchaseTest, AnOrderWhoseGoodsCannotBeSavedStaysOpen) {
    Shop().Init();
    // The shop's buyer: the chips go into the record, which saves them.
    int64_t chipsBought = 0;
    // Counts the chips only if AddChips accepts them, so 260 below shows that the failed write did
    // not undo the grant in memory.
    const auto shop = InAppPurchManager::BuyCallback::Lambda([&](bool ok, const std::string&) {
        if (ok && data::RecordManager::Instance().AddChips(260, false)) chipsBought += 260;
    });
    // Every write now fails as if the disk were full. The order must then get no report at all:
    // true would settle goods that are not on disk, and false would refund goods the player holds.
    engine::FileUtil::SetWriteFaultForTest([](const std::filesystem::path&) { return ENOSPC; });
    Shop().Purch(3, shop);
    Frames(2);
    engine::FileUtil::SetWriteFaultForTest({});
    EXPECT_EQ(chipsBought, 260) << "the player has the goods in this run";
    EXPECT_TRUE(Reports().empty()) << "the order is neither settled nor refunded";

    Shop().Purch(3, shop);  // saving works again: the next order is settled
    Frames(2);
    // One report in all: the later success settles its own order and does not close the earlier
    // one.
    EXPECT_EQ(Reports(), (std::vector<std::pair<std::string, bool>>{{Product(3), true}}));
}

// Products 5 and 11 take the same path up to the confirmation and then part: 5 can be handed over
// without its screen and is reported as granted, while 11 makes sense only on that screen and is
// refused.
TEST_F(PurchaseTest, ALateConfirmationForAGoneScreenIsRestoredOrRefundedNeverCalled) {
    Shop().Init();
    // Ten frames leave room to destroy the screen after two, and the twelve that follow carry the
    // test past the answer.
    billing->defaultReply = {FakeBilling::Outcome::Success, FakeTiming::AfterFrames(10)};
    for (const int goods : {5, 11}) {
        SCOPED_TRACE(goods);
        auto* screen = engine::GameObject::Create("RoundScreen");
        Buyer buyer;
        // The screen is the callback's owner, so its destruction is what keeps the buyer from
        // being called.
        Shop().Purch(goods, BuyerOf(buyer, screen));
        Frames(2);
        engine::Object::Destroy(screen);  // the round ended before the store answered
        Frames(12);
        EXPECT_TRUE(buyer.results.empty());
    }
    EXPECT_EQ(restored, std::vector<int>{5});
    EXPECT_EQ(Reports(), (std::vector<std::pair<std::string, bool>>{{Product(5), true}, {Product(11), false}}));
}

// Three orders nobody here asked for: a shop product that is restored, a known product that cannot
// be, and an id that is not in the table. The foreign id is also reported back, as refused, and
// the reports keep the order of arrival.
TEST_F(PurchaseTest, UnsolicitedConfirmationsGrantShopGoodsAndRefundTheOthers) {
    Shop().Init();
    FakeBilling::SendUnsolicited(Product(7));
    FakeBilling::SendUnsolicited(Product(12));
    FakeBilling::SendUnsolicited("com.other.app.coins");
    Frames(2);
    EXPECT_EQ(restored, std::vector<int>{7});
    EXPECT_TRUE(data::RecordManager::Instance().ForbiddenAds());
    EXPECT_EQ(Reports(), (std::vector<std::pair<std::string, bool>>{
                             {Product(7), true}, {Product(12), false}, {"com.other.app.coins", false}}));
}

TEST_F(PurchaseTest, AConfirmationForAnotherProductLeavesTheBuyerWaiting) {
    Shop().Init();
    // The store answers the Pay for product 10 with a confirmation of product 11.
    billing->Script({FakeBilling::Outcome::OtherProduct, FakeTiming::Now(), Product(11)});
    Buyer rocket;
    Shop().Purch(10, BuyerOf(rocket));
    Frames(2);
    EXPECT_TRUE(rocket.results.empty());
    EXPECT_EQ(Reports().back(), std::make_pair(Product(11), false));
    // The buyer of product 10 is still registered, so a confirmation that comes without a new Pay
    // reaches it and not the restore path.
    FakeBilling::SendUnsolicited(Product(10));
    Frames(2);
    EXPECT_EQ(rocket.results, std::vector<std::string>{"ok:10"});
}

TEST_F(PurchaseTest, NothingHappensBeforeTheStartForUnknownIdsOrOffTheGoogleChannel) {
    Buyer buyer;
    Shop().Purch(3, BuyerOf(buyer));  // no backend yet
    // Sent before Init, this confirmation is neither restored nor reported, and the later Init
    // does not bring it back.
    FakeBilling::SendUnsolicited(Product(3));
    Frames(2);
    EXPECT_TRUE(restored.empty());  // nobody listens before the start: the store keeps the order
    EXPECT_TRUE(billing->Calls().empty());

    Shop().Init();
    // Valid ids run from 1 to 13, so 0 and 14 are the nearest ones outside.
    for (int id : {0, 14, -1, 1000}) Shop().Purch(id, BuyerOf(buyer));
    EXPECT_EQ(billing->CountOf("Pay"), 0u);

    // Drops the running backend, so that the next Init chooses again under the changed channel.
    InAppPurchManager::ResetForTest();
    framework::AppConst::Channel = framework::GameChannel::Amazon;
    Shop().Init();
    Shop().Purch(3, BuyerOf(buyer));
    Frames(2);
    EXPECT_TRUE(buyer.results.empty());
    EXPECT_EQ(billing->CountOf("Pay"), 0u);
}

// The billing class is taken away before Init, yet the fake object stays readable and shows that
// no call got through. The buyer is not told of a failure; it simply hears nothing.
TEST_F(PurchaseTest, WithoutTheBillingPlugInPurchasesWaitForever) {
    host::HostPlatform::ProvideClass(host::kBillingClass, nullptr);
    Shop().Init();
    Buyer buyer;
    Shop().Purch(4, BuyerOf(buyer));
    Frames(5);
    EXPECT_TRUE(buyer.results.empty());
    EXPECT_TRUE(billing->Calls().empty());
}

TEST_F(PurchaseTest, DeveloperShortcutConfirmsInsideTheCallWithoutTheStore) {
    services::ServiceSettings settings;
    settings.developerShortcuts = true;
    UseSettings(settings);
    Shop().Init();
    Buyer buyer;
    Shop().Purch(6, BuyerOf(buyer));
    // Checked without running a frame: here the callback runs inside Purch, unlike a store
    // purchase, so callers must be ready for both.
    EXPECT_EQ(buyer.results, std::vector<std::string>{"ok:6"});
    EXPECT_TRUE(billing->Calls().empty());
}

// Ids outside 1 to 13 give an empty product id. In the other direction, an empty text gives 0 and
// an unknown product gives -1, so callers can tell the two apart.
TEST_F(PurchaseTest, ProductTableMapsBothWays) {
    EXPECT_EQ(Product(5), "com.velmora.tavrilo.50chips");
    EXPECT_EQ(Product(0), "");
    EXPECT_EQ(Product(14), "");
    EXPECT_EQ(GoogleInAppPurchManager::SkuToGameGoodId("com.velmora.tavrilo.addballs"), 11);
    EXPECT_EQ(GoogleInAppPurchManager::SkuToGameGoodId(""), 0);
    EXPECT_EQ(GoogleInAppPurchManager::SkuToGameGoodId("com.velmora.tavrilo.none"), -1);
    // The ordered parser keeps the keys as they stand in the text, which makes the check on the
    // first key meaningful. The price is a string in millionths, so 99990000 is 99.99.
    const auto details = nlohmann::ordered_json::parse(GoogleInAppPurchManager::GetSkuDeltailInfo("p"));
    EXPECT_EQ(details["price_amount_micros"], "99990000");
    EXPECT_EQ(details.begin().key(), "productId");
}

}  // namespace
