// Number, time and JSON texts the screens and the host messages depend on.
#include <gtest/gtest.h>

#include <climits>

#include "framework/helpers/JsonExtensions.h"
#include "framework/helpers/MetricSystem.h"
#include "framework/helpers/StringHelper.h"

using namespace framework;

// The argument's type picks the form. Integers are grouped exactly, and doubles are rounded to
// whole numbers first, so 999.5 becomes "1,000". With a long double the second argument governs
// shortening: 4 turns 12345 into "12.3 K" but leaves 123 as it is, and -1 keeps 123456 in full.
TEST(StringHelper, CurrencyTexts) {
    struct Case {
        std::string got, want;
    };
    // INT64_MIN is here because its magnitude, 9223372036854775808, does not fit in int64_t, so
    // the sign cannot be removed by plain negation.
    const Case cases[] = {
        {StringHelper::FormatCurrency(1234567), "1,234,567"},
        {StringHelper::FormatCurrency(0), "0"},
        {StringHelper::FormatCurrency(1500, true), "$1,500"},
        {StringHelper::FormatCurrency(-20, false), "-20"},
        {StringHelper::FormatCurrency(-1234567, false), "-1,234,567"},
        {StringHelper::FormatCurrency(int64_t{9'000'000'000'000'000'000}), "9,000,000,000,000,000,000"},
        {StringHelper::FormatCurrency(int64_t{INT64_MIN}), "-9,223,372,036,854,775,808"},
        {StringHelper::FormatCurrency(999.5), "1,000"},
        {StringHelper::FormatCurrency(2.4), "2"},
        {StringHelper::FormatCurrency(12345.0L, 4), "12.3 K"},
        {StringHelper::FormatCurrency(123.0L, 4), "123"},
        {StringHelper::FormatCurrency(123456.0L, -1), "123,456"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(StringHelper, ShortAndCreditForms) {
    struct Case {
        std::string got, want;
    };
    // The unit is chosen before rounding: 999999 is 999.999 thousand, which rounds to "1000 K" and
    // does not move up to "1 M". OptionalDecimals gives two decimals or none, so 2500000 is
    // "2.50M" but 2000000 is "2M". The colour tags are part of the returned text, so a change of
    // colour breaks these cases.
    const Case cases[] = {
        {StringHelper::FormatNumberToShortString(999), "999"},
        {StringHelper::FormatNumberToShortString(1000000), "1<color=#66ff66>M</color>"},
        {StringHelper::FormatNumberToShortString(1234567), "1.2<color=#66ff66>M</color>"},
        {StringHelper::FormatNumberToShortString(1000), "1<color=#fff240>K</color>"},
        {StringHelper::FormatNumberToShortString(2.55e9), "2.6<color=#40b9ff>B</color>"},
        {StringHelper::CreditFormat(2500000, true, true, DecimalFormat::OptionalDecimals), "2.50M"},
        {StringHelper::CreditFormat(2000000, true, true, DecimalFormat::OptionalDecimals), "2M"},
        {StringHelper::CreditFormat(1500, true, false, DecimalFormat::NoDecimals), "2K"},
        {StringHelper::CreditFormat(1234.5, false, false, DecimalFormat::ShowDecimals), "1,234.50"},
        {StringHelper::Abbreviate(999), "999"},
        {StringHelper::Abbreviate(1000), "1 K"},
        {StringHelper::Abbreviate(12345), "12.3 K"},
        {StringHelper::Abbreviate(1500000), "1.5 M"},
        {StringHelper::Abbreviate(999999), "1000 K"},
        {StringHelper::Abbreviate(12350), "12.4 K"},  // half to even on an exact half
        {StringHelper::Abbreviate(12250), "12.2 K"},
        {MetricSystem::Abbreviate(12399, 3, false, false, 1000), "12.3 K"},  // cut, not rounded
        {MetricSystem::Abbreviate(2000000, 3, true, true, 1000), "2[7bdaff] M[-]"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(StringHelper, ClockProgressAndPriceTexts) {
    EXPECT_EQ(StringHelper::GetTimeText(10), "10");
    EXPECT_EQ(StringHelper::GetTimeText(9), "09");
    EXPECT_EQ(StringHelper::GetTimeText(0), "00");
    // The second argument drops leading parts: 1 gives hours, minutes and seconds, 2 minutes and
    // seconds, 3 seconds alone, and 4 nothing.
    EXPECT_EQ(StringHelper::FormatTimerText(59, 1), "00:00:59");
    EXPECT_EQ(StringHelper::FormatTimerText(3700, 1), "01:01:40");
    // 3700 seconds are 1 hour, 1 minute and 40 seconds. The hour is left out, not folded into the
    // minutes as 61:40.
    EXPECT_EQ(StringHelper::FormatTimerText(3700, 2), "01:40");
    EXPECT_EQ(StringHelper::FormatTimerText(125, 3), "05");
    EXPECT_EQ(StringHelper::FormatTimerText(125, 4), "");
    EXPECT_EQ(StringHelper::GetProgessShow(3, 10), "3/10");
    // This and GetCurrencySymbol split the same text between them: "US$" and "4.99".
    EXPECT_EQ(StringHelper::GetPriceStringFromMarketPriceAndCurrency("US$4.99"), "4.99");
    EXPECT_EQ(StringHelper::GetCurrencySymbol("US$4.99"), "US$");
    EXPECT_TRUE(StringHelper::IsCurrencyLeading("US$ 4.99"));
    // The leading space does not count as a currency sign.
    EXPECT_FALSE(StringHelper::IsCurrencyLeading(" 4,99 €"));
    EXPECT_FALSE(StringHelper::IsCurrencyLeading(""));
    // The callback supplies the break, which goes in after each sentence mark, the last one
    // included. The space after "Hi." is kept and opens the next line.
    EXPECT_EQ(StringHelper::AutoComposing("Hi. Go!", 10, [] { return "\n"; }), "Hi.\n Go!\n");
}

TEST(JsonExtensions, DecodingKeepsTheKindAsked) {
    // Valid JSON of the wrong kind gives an empty result just as broken text does, so callers need
    // a single check.
    EXPECT_FALSE(JsonExtensions::DecodeJson("[1,2]"));
    EXPECT_FALSE(JsonExtensions::DecodeArrayJosn(R"({"a":1})"));
    EXPECT_FALSE(JsonExtensions::DecodeJson("{broken"));
    ASSERT_TRUE(JsonExtensions::DecodeArrayJosn("[1,2]"));
    EXPECT_EQ(JsonExtensions::ToJson(nlohmann::ordered_json{{"b", 1}, {"a", 2}}), R"({"b":1,"a":2})");
    // The third argument sorts the keys; without it they keep the order in which they were
    // inserted.
    EXPECT_EQ(JsonExtensions::ToJson(nlohmann::ordered_json{{"b", 1}, {"a", 2}}, false, true), R"({"a":2,"b":1})");
    // Text that is not UTF-8 used to throw out of ToJson, which promises not to.
    const nlohmann::ordered_json bad = {{"name", "Bob\xff"}};
    // The byte FF cannot occur in UTF-8. It is replaced by U+FFFD, whose encoding is EF BF BD, and
    // the rest of the name survives.
    EXPECT_EQ(JsonExtensions::ToJson(bad), "{\"name\":\"Bob\xEF\xBF\xBD\"}");
    // The second argument turns on line breaks and an indent of four spaces.
    EXPECT_EQ(JsonExtensions::ToJson(bad, true, true), "{\n    \"name\": \"Bob\xEF\xBF\xBD\"\n}");
}

TEST(JsonExtensions, TypedGettersAndTheirDefaults) {
    const auto data = *JsonExtensions::DecodeJson(
        R"({"code": 1, "half": 2.5, "text": "42", "bad": "x", "name": "ok", "num": 7, "flag": "True",
            "big": 3000000000, "list": [1, "2", 3.6], "obj": {"k": 1}})");
    EXPECT_EQ(JsonExtensions::GetInt(data, "code"), 1);
    EXPECT_EQ(JsonExtensions::GetInt(data, "missing"), -1);
    EXPECT_EQ(JsonExtensions::GetLong(data, "missing"), -1);
    // 2.5 lies exactly between 2 and 3, and the even neighbour is taken.
    EXPECT_EQ(JsonExtensions::GetInt(data, "half"), 2);  // halves to even
    EXPECT_EQ(JsonExtensions::GetInt(data, "text"), 42);
    EXPECT_EQ(JsonExtensions::GetInt(data, "bad"), -1);
    // 3000000000 is above the int32 limit of 2147483647, so the default comes back instead of a
    // wrapped value; GetLong below can hold it.
    EXPECT_EQ(JsonExtensions::GetInt(data, "big"), -1);
    EXPECT_EQ(JsonExtensions::GetLong(data, "big"), 3000000000LL);
    // One past the largest value, as a number or a text, is out of range, not an overflow.
    const auto edge = *JsonExtensions::DecodeJson(R"({"n": 9223372036854775807.0, "t": "9223372036854775808", "i": 2147483647.6})");
    // A double cannot hold 9223372036854775807 and stores 2^63 instead, so the range check must
    // reject that value before converting.
    EXPECT_EQ(JsonExtensions::GetLong(edge, "n"), -1);
    EXPECT_EQ(JsonExtensions::GetLong(edge, "t"), -1);
    // The limit applies after rounding: 2147483647.6 becomes 2147483648, one too many for int32.
    EXPECT_EQ(JsonExtensions::GetInt(edge, "i"), -1);
    EXPECT_EQ(JsonExtensions::GetString(data, "name"), "ok");
    // Conversion goes one way: GetInt reads the text "42" as a number, but GetString does not turn
    // the number 7 into text.
    EXPECT_FALSE(JsonExtensions::GetString(data, "num"));
    EXPECT_TRUE(JsonExtensions::GetBool(data, "flag", false));
    EXPECT_TRUE(JsonExtensions::GetBool(data, "missing", true));
    // Each element is converted as GetInt would do it: "2" is parsed and 3.6 is rounded to 4.
    EXPECT_EQ(JsonExtensions::GetIntArray(data, "list"), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_TRUE(JsonExtensions::GetHashtable(data, "obj"));
    EXPECT_FALSE(JsonExtensions::GetArrayList(data, "obj"));
    // A default-made value is JSON null, not an object, so looking up a key must give the default
    // and not throw.
    EXPECT_EQ(JsonExtensions::GetInt(nlohmann::ordered_json(), "code"), -1);  // absent data
}
