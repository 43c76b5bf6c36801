// The Tapjoy share: the remote percentage file read strictly, the once-per-install roll and its
// stored outcome, and the switches that skip the roll or the download.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Seams.h"
#include "services/TapjoyController.h"
#include "tests/services/ServicesTestSupport.h"

namespace {
using host::FakeHttp;
using services::TapjoyController;

constexpr const char* kUrl = "https://quindle.example/tapjoy/percent.txt";
constexpr const char* kKey = "IsActiveTapjoyAdSdk_1";

class TapjoyTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The base SetUp has just put empty settings in place through StartRun, so these must
        // follow it.
        services::ServiceSettings settings;
        settings.tapjoyPercentUrl = kUrl;
        settings.tapjoySdkKey = "sdk-key";
        UseSettings(settings);
    }
    // Makes every draw of the uniform generator give `raw`.
    static void FixRoll(uint32_t raw) { engine::Seams::Current().uniformDraws = [raw] { return raw; }; }
    // The switches are set after AddComponent has returned, so a test places the controller first
    // and then steps frames to let it act on them.
    TapjoyController& Place(bool usedCut = true, bool usedWeb = true) {
        auto* controller = engine::GameObject::Create("Tapjoy")->AddComponent<TapjoyController>();
        controller->usedCut = usedCut;
        controller->usedWeb = usedWeb;
        return *controller;
    }
};

TEST_F(TapjoyTest, RemoteFileRepliesDecideTheShare) {
    struct Case {
        const char* name;
        host::HttpResponse reply;
        int stored;  // with a roll of 500
    };
    // An outcome of 1 means the roll is below ten times the percentage, and Tapjoy is then left
    // unconnected: 70 gives 500 < 700, so 1; 50 gives 500 < 500, so 0. A reply that isn't a plain
    // whole number counts as 0 and connects. 300000000 fits in 32 bits, but ten times it,
    // 3000000000, is more than a signed 32-bit value holds.
    const std::vector<Case> cases = {
        {"70", FakeHttp::Ok("70"), 1},
        {"70 and a line end", FakeHttp::Ok("70\n"), 1},
        {"100", FakeHttp::Ok("100"), 1},
        {"0", FakeHttp::Ok("0"), 0},
        {"50 (roll 500 is not below 500)", FakeHttp::Ok(" 50 "), 0},
        {"not a number", FakeHttp::Ok("abc"), 0},
        {"empty", FakeHttp::Ok(""), 0},
        {"404", FakeHttp::Status(404), 0},
        {"time-out", FakeHttp::Failure("Timeout was reached"), 0},
        {"beyond 32 bits", FakeHttp::Ok("99999999999"), 0},
        {"overflows when multiplied", FakeHttp::Ok("300000000"), 0},
        {"negative", FakeHttp::Ok("-5"), 0},
        {"with a sign", FakeHttp::Ok("+70"), 0},
        {"decimal", FakeHttp::Ok("70.5"), 0},
    };
    FixRoll(0x7FFFFFFFu);  // roll = 500
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The roll happens once per install, so without this the second case would reuse the
        // outcome of the first. The fake is shared by the cases too, hence the reset of its
        // connection.
        engine::PlayerPrefs::DeleteKey(kKey);
        tapjoy->connected = false;
        http->Answer(kUrl, c.reply);
        Place();
        Frames(3);
        // Checked first, so that an expected 0 can only come from a stored outcome.
        ASSERT_TRUE(engine::PlayerPrefs::HasKey(kKey));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(kKey), c.stored);
        EXPECT_EQ(tapjoy->connected, c.stored == 0);
    }
    EXPECT_EQ(tapjoy->keys.front(), "sdk-key");
}

TEST_F(TapjoyTest, RollOfAThousandConnectsEvenAtAHundredPercent) {
    // The highest draw gives a roll of 1000, and 1000 < 1000 fails even at 100 percent.
    FixRoll(0xFFFFFFFFu);
    http->Answer(kUrl, FakeHttp::Ok("100"));
    Place();
    Frames(3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kKey, -1), 0);
    EXPECT_TRUE(tapjoy->connected);
    // The two edges of the comparison: 999 < 1000 holds, while 0 < 0 does not, so 0 percent always
    // connects.
    EXPECT_EQ(TapjoyController::OutcomeOf(999, 100), 1);
    EXPECT_EQ(TapjoyController::OutcomeOf(0, 0), 0);
}

TEST_F(TapjoyTest, LaterStartsReuseTheStoredOutcomeWithoutADownload) {
    // No roll is fixed and no reply prepared: the stored value alone has to decide.
    for (const int stored : {0, 1}) {
        engine::PlayerPrefs::SetInt(kKey, stored);
        tapjoy->connected = false;
        http->requests.clear();
        Place();
        Frames(2);
        EXPECT_TRUE(http->requests.empty());
        EXPECT_EQ(tapjoy->connected, stored == 0);
    }
}

TEST_F(TapjoyTest, SwitchesSkipTheDownloadOrTheRoll) {
    FixRoll(0x7FFFFFFFu);
    Place(true, false);  // no download: 70 percent, a new roll each start
    Frames(2);
    EXPECT_TRUE(http->requests.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kKey, -1), 1);

    // The first controller stored 1 and so made no connection. With the key gone, the checks below
    // show what the second one does: it connects and stores nothing.
    engine::PlayerPrefs::DeleteKey(kKey);
    Place(false, true);  // no roll: connect when not connected
    Frames(2);
    EXPECT_TRUE(http->requests.empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kKey));
    EXPECT_TRUE(tapjoy->connected);
}

}  // namespace
