/*
 * Turns amounts, seconds and price texts into display strings. FormatCurrency writes whole and
 * double amounts in full through DecimalText, while its long double form first asks CheckRange and
 * may hand the value to MetricSystem for a short form. Timer texts are padded part by part through
 * GetTimeText, and the price functions cut characters out with regular expressions. The compiled
 * patterns are the only state kept here, each built on the first call of its function.
 */
#include "framework/helpers/StringHelper.h"

#include <cmath>
#include <regex>

#include "framework/managers/Debuger.h"
#include "framework/helpers/DecimalText.h"
#include "framework/helpers/MetricSystem.h"

namespace framework {

std::string StringHelper::FormatCurrency(int32_t value, bool prefix) { return FormatCurrency(static_cast<int64_t>(value), prefix); }

std::string StringHelper::FormatCurrency(int64_t value, bool prefix) {
    // A long double holds every 64-bit integer exactly.
    return (prefix ? "$" : "") + DecimalText::FromLongDouble(static_cast<long double>(value)).Format(1, 0, 0, true);
}

std::string StringHelper::FormatCurrency(double value, bool prefix) {
    return (prefix ? "$" : "") + DecimalText::FromDouble(value).Format(1, 0, 0, true);
}

std::string StringHelper::FormatCurrency(long double value, int textContentMaxLength) {
    // -1 must be tested first: CheckRange would turn it into a threshold of 0.01, which nearly
    // every positive amount reaches.
    if (textContentMaxLength == -1 || !CheckRange(value, textContentMaxLength))
        return DecimalText::FromLongDouble(value).Format(1, 0, 0, true);
    // This text serves the log line only; the choice to abbreviate was already made on the value,
    // not on this length.
    const std::string text = DecimalText::FromLongDouble(value).Plain();
    Debuger::Log(" value:  " + text + "  value.ToString().Length :" + std::to_string(text.size()) +
                 "  textContentMaxLength: " + std::to_string(textContentMaxLength));
    return Abbreviate(value);
}

bool StringHelper::CheckRange(long double value, int textContentMaxLength) {
    // With 7 the threshold is 1000000, so 999999 stays in full. A negative value never reaches the
    // threshold, whatever its length.
    return value >= static_cast<long double>(std::pow(10.0, textContentMaxLength - 1));
}

std::string StringHelper::Abbreviate(long double num, int maxSigFigs) {
    (void)maxSigFigs;
    return MetricSystem::Abbreviate(num, 3, true, false, 1000);
}

std::string StringHelper::FormatNumberToShortString(double value) {
    const DecimalText d = DecimalText::FromDouble(value);
    // Units are tested from the largest down, as 2500000 would also pass the K test. Negative
    // values fail all three tests and take the last line.
    if (value >= 1e9) return d.Shifted(-9).Format(1, 0, 1, false) + "<color=#40b9ff>B</color>";
    if (value >= 1e6) return d.Shifted(-6).Format(1, 0, 1, false) + "<color=#66ff66>M</color>";
    if (value >= 1e3) return d.Shifted(-3).Format(1, 0, 1, false) + "<color=#fff240>K</color>";
    return d.Format(1, 0, 0, true);
}

std::string StringHelper::CreditFormat(double value, bool roundToThousands, bool roundToMillions, DecimalFormat decimals) {
    std::string suffix;
    // With roundToMillions off, a large value can still fall to the thousands branch: 2500000
    // becomes 2500 with K.
    if (value >= 1e6 && roundToMillions) {
        suffix = "M";
        value /= 1e6;
    } else if (value >= 1e3 && roundToThousands) {
        suffix = "K";
        value /= 1e3;
    }
    // Under OptionalDecimals a fraction below a hundredth counts as none: 3.004 is written whole,
    // 3.25 with two decimals. fmod keeps the sign of the value, hence the fabs.
    const bool whole = decimals == DecimalFormat::NoDecimals ||
                       (decimals == DecimalFormat::NoDecimalsOverMillion && value > 1e6) ||
                       (decimals == DecimalFormat::OptionalDecimals && std::fabs(std::fmod(value, 1.0)) < 0.01);
    const DecimalText d = DecimalText::FromDouble(value);
    return (whole ? d.Format(1, 0, 0, true) : d.Format(1, 2, 2, true)) + suffix;
}

std::string StringHelper::GetProgessShow(int x, int y) { return std::to_string(x) + "/" + std::to_string(y); }

std::string StringHelper::FormatTimerText(int time, int timeFormat) {
    const int hours = time >= 3600 ? time / 3600 : 0;
    // For 3725 seconds, hours is 1, minutes is (3720 - 3600) / 60 = 2 and seconds is 3725 - 3720 =
    // 5, giving 01:02:05 in format 1.
    const int minutes = ((time / 60) * 60 - hours * 3600) / 60;
    const int seconds = time - (time / 60) * 60;
    switch (timeFormat) {
        case 1: return GetTimeText(hours) + ":" + GetTimeText(minutes) + ":" + GetTimeText(seconds);
        case 2: return GetTimeText(minutes) + ":" + GetTimeText(seconds);
        case 3: return GetTimeText(seconds);
        default: return "";
    }
}

std::string StringHelper::GetTimeText(int time) { return time > 9 ? std::to_string(time) : "0" + std::to_string(time); }

std::string StringHelper::GetPriceStringFromMarketPriceAndCurrency(const std::string& text) {
    // Keeps digits, commas and periods as they stand, so "$1,299.50" gives "1,299.50"; the
    // separators are not interpreted.
    static const std::regex pattern(REGEX_PARSE_NUMBER);
    return std::regex_replace(text, pattern, "");
}

std::string StringHelper::GetCurrencySymbol(const std::string& text) {
    static const std::regex pattern("[ ,.0123456789]+");
    return std::regex_replace(text, pattern, "");
}

bool StringHelper::IsCurrencyLeading(const std::string& text) {
    static const std::regex pattern("[ ,.]+");
    // Separators go first so that the first remaining character decides: " 5 $" starts with a
    // digit and gives false, "$ 5" gives true.
    const std::string rest = std::regex_replace(text, pattern, "");
    if (rest.empty()) return false;
    return !(rest.front() >= '0' && rest.front() <= '9');
}

bool StringHelper::isCompleteSentenceEnd(char c) { return c == '.' || c == '?' || c == '!'; }

std::string StringHelper::AutoComposing(const std::string& text, int lineMaxAmount,
                                        const std::function<std::string()>& handleLineFeed) {
    if (lineMaxAmount < 1) return text;
    std::string result;
    size_t at = 0;
    while (at < text.size()) {
        std::string piece;
        for (int taken = 0; taken < lineMaxAmount && at < text.size(); ++taken) {
            const char c = text[at++];
            piece += c;
            // Each ending mark calls the handler once, so "?!" receives two feeds. The marks are
            // ASCII, so an insertion never lands inside a multi-byte UTF-8 character.
            if (handleLineFeed && isCompleteSentenceEnd(c)) {
                piece += handleLineFeed();
                break;
            }
        }
        result += piece;
    }
    return result;
}

}  // namespace framework
