// Saved dates: the round-trip text, the preference-backed dates and the server time reading.
#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "framework/scheduling/DateTime.h"
#include "framework/managers/MessageCenter.h"
#include "framework/scheduling/TimeHelper.h"
#include "framework/scheduling/TimeManager.h"
#include "tests/support/TestEngine.h"

using namespace framework;

namespace {
// The clock reads a member of the fixture, so a test moves time by assigning to now. The
// seven-digit fraction means that saved dates must keep full precision to compare equal when read
// back.
class Dates : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        now = DateTime::FromParts(2024, 3, 10, 12, 0, 0).AddSeconds(0.1234567);
        DateTime::Clock() = [this] { return now; };
    }
    DateTime now;
};
}  // namespace

TEST(DateTime, RoundTripTextIsExact) {
    const DateTime d = DateTime::FromParts(2023, 12, 31, 23, 59, 58).AddSeconds(0.0000001 * 1234567);
    const std::string text = d.ToRoundTrip();
    // 27 characters run up to the seventh fraction digit, and six more hold the offset, as in
    // "+00:00".
    ASSERT_EQ(text.size(), 33u);
    EXPECT_EQ(text.substr(0, 27), "2023-12-31T23:59:58.1234567");
    EXPECT_TRUE(text[27] == '+' || text[27] == '-');
    EXPECT_EQ(DateTime::ParseRoundTrip(text), d);
    // The rejected texts are an empty one, one without fraction and offset, month 13, a space in
    // place of the T, and February 30.
    for (const char* bad : {"", "2023-12-31T23:59:58", "2023-13-31T23:59:58.1234567+00:00",
                            "2023-12-31 23:59:58.1234567+00:00", "2023-02-30T00:00:00.0000000+00:00"})
        EXPECT_FALSE(DateTime::ParseRoundTrip(bad)) << bad;
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1, 0, 0, 1).ToUnixTimestamp(), 1);
    EXPECT_EQ(DateTime::FromParts(2024, 2, 29).AddDays(1), DateTime::FromParts(2024, 3, 1));
}

TEST_F(Dates, InstallDateKeepsTheFirstAndDaysAreCut) {
    TimeHelper::SaveTime(TimeHelperType::Intall_Self_Time, false);
    const auto first = TimeHelper::ReadTime(TimeHelperType::Intall_Self_Time);
    ASSERT_TRUE(first);
    // The clock moves on by 2 days and 23 hours. The count is cut to 2 whole days, though three
    // midnights have passed. Saving with false must not replace the first date.
    now = now.AddDays(2).AddSeconds(23 * 3600);
    TimeHelper::SaveTime(TimeHelperType::Intall_Self_Time, false);
    EXPECT_EQ(TimeHelper::ReadTime(TimeHelperType::Intall_Self_Time), first);
    EXPECT_EQ(TimeHelper::GetDayTime(TimeHelperType::Intall_Self_Time), 2);

    EXPECT_FALSE(TimeHelper::ReadTime(TimeHelperType::Free_Bonus));
    EXPECT_EQ(TimeHelper::GetDayTime(TimeHelperType::Free_Bonus), 0);
    engine::PlayerPrefs::SetString("Free_Bonus", "not a date");
    EXPECT_EQ(TimeHelper::GetDayTime(TimeHelperType::Free_Bonus), 0);
    // The number shifts the saved date by days: one day earlier makes the gap 3 days and 23 hours,
    // which is cut to 3.
    TimeHelper::SaveTime(TimeHelperType::Intall_Self_Time, -1.0);
    EXPECT_EQ(TimeHelper::GetDayTime(TimeHelperType::Intall_Self_Time), 3);
}

TEST_F(Dates, ServerTimeReading) {
    auto* manager = TimeManager::Instance();
    Engine().StepFrames(1);
    EXPECT_EQ(manager->ServerTime, -1);
    int fresh = 0;
    MessageCenter::AddMsgListener(MessageType::MsgType_ServerTimeFresh,
                                  MessageCenter::DelMessageDelivery::Lambda([&](const KeyValuesUpdate* kv) {
                                      // The message carries no payload, so listeners must accept
                                      // null and read ServerTime themselves.
                                      EXPECT_EQ(kv, nullptr);
                                      ++fresh;
                                  }));
    std::string reply = "1970-01-02 00:00:10";
    bool ok = true;
    std::string asked;
    // The replacement answers at once, so results can be checked right after the call. It captures
    // ok and reply by reference, which lets later lines change the next answer.
    TimeManager::HttpGet() = [&](const std::string& url, auto done) {
        asked = url;
        done(ok, reply);
    };
    manager->FreshServerTime();
    EXPECT_TRUE(asked.ends_with("/time.php"));
    // One day and ten seconds after the epoch is 86400 + 10 = 86410.
    EXPECT_EQ(manager->ServerTime, 86410);
    EXPECT_EQ(fresh, 1);
    reply = "";
    manager->FreshServerTime();  // an empty reply changes nothing
    EXPECT_EQ(manager->ServerTime, 86410);
    ok = false;
    manager->FreshServerTime();
    // A failed request resets the time to -1, unlike an empty reply, which keeps the old value.
    // Neither sends the message, so fresh stays at 1.
    EXPECT_EQ(manager->ServerTime, -1);
    EXPECT_EQ(fresh, 1);
}
