// The desktop stand-ins driven the way a player drives them (taps in the store dialog and on
// the house ad) through the game's facades: purchases confirmed, cancelled, kept across a
// restart, stopped at each of their steps, and refunded; rewarded videos with their countdown, early close and focus hand-over.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>

#include "data/RecordManager.h"
#include "engine/CrashPoint.h"
#include "engine/Engine.h"
#include "engine/RegisterEngine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "host/DesktopAds.h"
#include "host/DesktopBilling.h"
#include "host/HostPlatform.h"
#include "host/HouseAdView.h"
#include "services/AdsSuperManager.h"
#include "services/GoogleInAppPurchManager.h"
#include "services/InAppPurchManager.h"
#include "services/SDKManager.h"
#include "tests/services/ServicesTestSupport.h"

namespace {
namespace fs = std::filesystem;
using engine::UiTestDriver;
using services::AdsSuperManager;
using services::InAppPurchManager;

class DesktopHostTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::RegisterEngine();
        InstallDesktop();
    }
    void InstallDesktop() {
        store = std::make_shared<host::DesktopBilling>(DataDir() / "DesktopStore" / "orders.json");
        host::HostPlatform::ProvideClass(host::kBillingClass, store);
        host::HostPlatform::ProvideMobileAds(std::make_shared<host::DesktopAds>());
        InAppPurchManager::RestoreHandler() = [this](int goods) { restored.push_back(goods); };
        services::SDKManager::Instance();
        InAppPurchManager::Instance()->Init();
    }
    InAppPurchManager::BuyCallback Buyer(std::vector<std::string>& results) {
        return InAppPurchManager::BuyCallback::Lambda(
            [&results](bool ok, const std::string& info) { results.push_back((ok ? "ok:" : "no:") + info); });
    }
    // A new run of the game on the data folder, read from disk; `changeDisk` runs between the
    // runs, when no engine holds the folder.
    void StartAgain(const std::function<void(const fs::path&)>& changeDisk) {
        InAppPurchManager::ResetForTest();
        data::RecordManager::ResetForTest();
        engine_.reset();
        if (changeDisk) changeDisk(DataDir());
        RestartEngine();
        engine::RegisterEngine();
        data::RecordManager::Instance().Init();
        InstallDesktop();
    }
    static void ClearFolder(const fs::path& folder) {
        std::error_code ec;
        if (!fs::exists(folder, ec)) return;
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path(), ec);
    }
    std::shared_ptr<host::DesktopBilling> store;
    std::vector<int> restored;
};

TEST_F(DesktopHostTest, BuyingInTheStoreDialogGrantsOnceAndSettlesTheOrder) {
    std::vector<std::string> results;
    InAppPurchManager::Instance()->Purch(3, Buyer(results));
    Frames(1);
    ASSERT_NE(store->OpenDialog(), nullptr);
    ASSERT_TRUE(UiTestDriver::IsTappable("BillingDialog/Sheet/Buttons/BuyBtn"));
    ASSERT_TRUE(UiTestDriver::Tap("BillingDialog/Sheet/Buttons/BuyBtn"));
    Frames(2);
    EXPECT_EQ(results, std::vector<std::string>{"ok:3"});
    EXPECT_TRUE(data::RecordManager::Instance().ForbiddenAds());
    EXPECT_TRUE(store->Book().Orders().empty());
    EXPECT_EQ(UiTestDriver::Find("BillingDialog"), nullptr);
}

TEST_F(DesktopHostTest, CancellingCallsNobodyAndTheNextPurchaseStillWorks) {
    std::vector<std::string> results;
    InAppPurchManager::Instance()->Purch(10, Buyer(results));
    Frames(1);
    InAppPurchManager::Instance()->Purch(11, Buyer(results));  // a second payment while the dialog is up fails
    ASSERT_TRUE(UiTestDriver::Tap("BillingDialog/Sheet/Buttons/CancelBtn"));
    Frames(2);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(store->OpenDialog(), nullptr);
    InAppPurchManager::Instance()->Purch(10, Buyer(results));
    Frames(1);
    ASSERT_TRUE(UiTestDriver::Tap("BillingDialog/Sheet/Buttons/BuyBtn"));
    Frames(2);
    EXPECT_EQ(results, std::vector<std::string>{"ok:10"});
}

TEST_F(DesktopHostTest, AnOrderConfirmedAsTheGameStopsIsDeliveredAtTheNextStartOrRefunded) {
    std::vector<std::string> results;
    InAppPurchManager::Instance()->Purch(6, Buyer(results));
    InAppPurchManager::Instance()->Purch(12, Buyer(results));  // fails: the dialog is up
    Frames(1);
    store->OpenDialog()->OnBuy();  // confirmed; the game stops before the reply arrives
    ASSERT_EQ(store->Book().Orders().size(), 1u);
    InAppPurchManager::ResetForTest();
    RestartEngine();
    data::RecordManager::ResetForTest();
    InstallDesktop();  // the next start: the store replays the order after InitGoogleIAP
    Frames(2);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(restored, std::vector<int>{6});
    EXPECT_TRUE(store->Book().Orders().empty());
    InAppPurchManager::ResetForTest();
    RestartEngine();
    InstallDesktop();
    Frames(2);
    EXPECT_EQ(restored, std::vector<int>{6});  // never delivered twice
}

// The disk as a crash at each step of a purchase leaves it (the data folder copied there), and
// the next two starts on it: the chips of the pack are held exactly once, or not at all when
// nothing was paid, and no order is left unsettled.
TEST_F(DesktopHostTest, APurchaseStoppedAtAnyStepIsGrantedExactlyOnceByTheNextStarts) {
    constexpr int64_t kStart = 30, kPack = 260;
    const struct {
        const char* point;
        int64_t chips;
    } cases[] = {
        {"purchase-dialog-open", kStart},
        {"purchase-confirmed", kStart},
        {"purchase-order-saved", kStart + kPack},
        {"purchase-goods-saved", kStart + kPack},
        {"purchase-settled", kStart + kPack},
    };
    const fs::path snapshot = DataDir().parent_path() / (DataDir().filename().string() + "-at-crash");
    const auto record = []() -> data::RecordManager& { return data::RecordManager::Instance(); };
    auto grantPack = [&record] { record().AddChips(kPack, true); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        StartAgain([](const fs::path& folder) { ClearFolder(folder); });
        InAppPurchManager::RestoreHandler() = [&](int) { grantPack(); };
        ASSERT_EQ(record().m_kCashAsset.Chips, kStart);
        bool stopped = false;
        engine::CrashPoint::SetObserverForTest([&](std::string_view point) {
            if (point != c.point) return;
            stopped = true;
            ClearFolder(snapshot);
            fs::copy(DataDir(), snapshot, fs::copy_options::recursive);
        });
        InAppPurchManager::Instance()->Purch(
            3, InAppPurchManager::BuyCallback::Lambda([&](bool ok, const std::string&) { if (ok) grantPack(); }));
        Frames(1);
        ASSERT_TRUE(UiTestDriver::Tap("BillingDialog/Sheet/Buttons/BuyBtn"));
        Frames(2);
        engine::CrashPoint::SetObserverForTest({});
        ASSERT_TRUE(stopped);
        EXPECT_EQ(record().m_kCashAsset.Chips, kStart + kPack);  // the run that was not stopped

        StartAgain([&](const fs::path& folder) {
            ClearFolder(folder);
            fs::copy(snapshot, folder, fs::copy_options::recursive);
        });
        InAppPurchManager::RestoreHandler() = [&](int) { grantPack(); };
        Frames(2);  // the store replays what it holds
        EXPECT_EQ(record().m_kCashAsset.Chips, c.chips);
        EXPECT_TRUE(store->Book().Orders().empty());
        StartAgain({});
        Frames(2);
        EXPECT_EQ(record().m_kCashAsset.Chips, c.chips);
    }
    fs::remove_all(snapshot);
}

TEST_F(DesktopHostTest, PaymentsBeforeTheStoreStartsOrForUnknownProductsFail) {
    std::vector<int32_t> codes;
    services::SDKManager::Instance()->AddEvent(
        "googleIap", [&codes](int32_t code, const services::SDKManager::Text&, const services::SDKManager::Text&) {
            codes.push_back(code);
        });
    host::DesktopBilling fresh(DataDir() / "other.json");
    fresh.Call("Pay", {std::string("com.velmora.tavrilo.30chips")});
    store->Call("Pay", {std::string("com.other.product")});
    Frames(1);
    EXPECT_EQ(fresh.OpenDialog(), nullptr);
    EXPECT_EQ(store->OpenDialog(), nullptr);
    EXPECT_EQ(codes, (std::vector<int32_t>{host::DesktopBilling::kFailed, host::DesktopBilling::kFailed}));
}

TEST_F(DesktopHostTest, RewardedVideoCountsDownGrantsAfterTheRewardAndGivesFocusBack) {
    AdsSuperManager::Instance()->Init();
    Run(2.5);  // client start and first loads
    ASSERT_TRUE(AdsSuperManager::Instance()->VideoAdIsLoadOk());
    int grants = 0;
    AdsSuperManager::Instance()->PlayVideoAD(
        AdsSuperManager::VideoCallback::Lambda([&grants](bool ok) { grants += ok ? 1 : 0; }));
    Frames(1);
    EXPECT_FALSE(Engine().HasFocus());
    ASSERT_NE(UiTestDriver::Find("HouseAd"), nullptr);
    Run(4.0);
    EXPECT_EQ(grants, 0);
    Run(1.7);  // countdown over (5 s), reward event, then 0.5 s
    EXPECT_EQ(grants, 1);
    ASSERT_TRUE(UiTestDriver::Tap("HouseAd/CloseBtn"));
    Frames(2);
    EXPECT_TRUE(Engine().HasFocus());
    EXPECT_EQ(UiTestDriver::Find("HouseAd"), nullptr);
}

TEST_F(DesktopHostTest, ClosingTheVideoEarlyForfeitsTheRewardAndInterstitialsCloseByTap) {
    AdsSuperManager::Instance()->Init();
    Run(2.5);
    int grants = 0;
    AdsSuperManager::Instance()->PlayVideoAD(
        AdsSuperManager::VideoCallback::Lambda([&grants](bool ok) { grants += ok ? 1 : 0; }));
    Run(2.0);
    ASSERT_TRUE(UiTestDriver::Tap("HouseAd/CloseBtn"));
    Run(6.0);
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(Engine().HasFocus());

    int continued = 0;
    AdsSuperManager::Instance()->ShowInterAd([&continued] { ++continued; });
    EXPECT_EQ(continued, 1);
    Frames(1);
    engine::GameObject* ad = UiTestDriver::Find("HouseAd");
    ASSERT_NE(ad, nullptr);
    EXPECT_FALSE(UiTestDriver::Find("HouseAd/Countdown"));
    // The stand-in ad is plainly one for another product: it shows none of the game's pictures
    // and speaks of nothing of the game.
    for (const engine::Image* image : ad->GetComponentsInChildren<engine::Image>(true))
        EXPECT_EQ(image->Sprite().rfind("HouseAd/", 0), 0u) << image->gameObject()->Name() << " shows " << image->Sprite();
    for (const engine::Text* text : ad->GetComponentsInChildren<engine::Text>(true)) {
        std::string words = text->GetText();
        for (char& c : words) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char* ours : {"goose", "egg", "bingo", "quindle", "chips", "daub", "meadow"})
            EXPECT_EQ(words.find(ours), std::string::npos) << "the ad says \"" << text->GetText() << "\"";
    }
    ASSERT_TRUE(UiTestDriver::Tap("HouseAd/CloseBtn"));
    Frames(2);
    EXPECT_EQ(UiTestDriver::Find("HouseAd"), nullptr);
}

}  // namespace
