#pragma once
// Numbers and times as the screens show them: chip amounts with thousands separators, short
// forms with K, M and B, credit amounts, progress and clock texts, and store price texts.
// Formatting uses the invariant culture (',' groups, '.' decimals).
#include <cstdint>
#include <functional>
#include <string>

namespace framework {

enum class DecimalFormat : int32_t { NoDecimals = 0, OptionalDecimals = 1, NoDecimalsOverMillion = 2, ShowDecimals = 3 };

class StringHelper {
public:
    static inline const std::string REGEX_PARSE_NUMBER = R"([^\d\,.])";

    // "#,##0" (a double rounded to a whole number), preceded by "$" with prefix.
    static std::string FormatCurrency(int32_t value, bool prefix = false);
    static std::string FormatCurrency(int64_t value, bool prefix = false);
    static std::string FormatCurrency(double value, bool prefix = false);
    // The decimal form: abbreviated once the value has textContentMaxLength digits or more
    // (never with -1).
    static std::string FormatCurrency(long double value, int textContentMaxLength);
    static bool CheckRange(long double value, int textContentMaxLength);
    static std::string Abbreviate(long double num, int maxSigFigs = 3);

    // 1.2 followed by a coloured M for 1234567; "#,##0" below a thousand.
    static std::string FormatNumberToShortString(double value);
    static std::string CreditFormat(double value, bool roundToThousands, bool roundToMillions, DecimalFormat decimals);

    static std::string GetProgessShow(int x, int y);
    // Format 1: hh:mm:ss, 2: mm:ss, 3: ss, other: empty text.
    static std::string FormatTimerText(int time, int timeFormat);
    // Two digits at least: 5 gives 05.
    static std::string GetTimeText(int time);

    static std::string GetPriceStringFromMarketPriceAndCurrency(const std::string& text);
    static std::string GetCurrencySymbol(const std::string& text);
    static bool IsCurrencyLeading(const std::string& text);
    static bool isCompleteSentenceEnd(char c);
    // Takes up to lineMaxAmount characters per piece; after a sentence end the text of
    // handleLineFeed (when given) is inserted and the piece ends early. Pieces are joined in
    // order; a lineMaxAmount below 1 returns the text unchanged.
    static std::string AutoComposing(const std::string& text, int lineMaxAmount, const std::function<std::string()>& handleLineFeed);
};

}  // namespace framework
