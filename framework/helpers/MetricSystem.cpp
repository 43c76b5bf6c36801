/*
 * Shortens large amounts to a few significant digits and a suffix, working on decimal text so that
 * no binary error enters. Abbreviate scales the value to a pure fraction, moves the point to where
 * the suffix needs it, then rounds or cuts. The three tables share one index, the number of
 * thousands steps, and must stay in the same order and length.
 */
#include "framework/helpers/MetricSystem.h"

#include <algorithm>

#include "framework/helpers/DecimalText.h"

namespace framework {

const std::array<std::string, 9> MetricSystem::affix = {
    "", "[aca4f4] K[-]", "[7bdaff] M[-]", "[b6ffac] B[-]", "[ebff43] T[-]",
    "[ff9854] q[-]", "[fe615e] Q[-]", "[ff9cc7] s[-]", "[c6c6c6] S[-]"};
const std::array<std::string, 9> MetricSystem::uncoloredAffix = {"", " K", " M", " B", " T", " q", " Q", " s", " S"};
const std::array<std::string, 9> MetricSystem::affixColor = {"000000", "aca4f4", "7bdaff", "b6ffac", "ebff43",
                                                              "ff9854", "fe615e", "ff9cc7", "c6c6c6"};

std::string MetricSystem::Abbreviate(long double number, int maxSigFigs, bool round, bool useColor,
                                     long double maxValueWithoutAbbr) {
    // Handled apart because formatting with no minimum of integer digits would give empty text for
    // zero.
    if (number == 0) return "0";
    const DecimalText value = DecimalText::FromLongDouble(number);
    if (number < maxValueWithoutAbbr) return value.Format(0, 0, 0, false);

    // Integer digits and trailing zeros; the working value is number / 10^digits.
    const int digits = number >= 1 ? value.IntegerDigits() : 0;
    const int trailingZeros = number >= 1 ? value.TrailingZeros() : 0;
    DecimalText work = value.Shifted(-digits);

    // Trailing zeros are not significant: 1200000 has 7 digits and 5 zeros, so with a limit of 3
    // only 2 are kept and it shows as 1.2 M.
    const int sig = std::min(digits - trailingZeros, maxSigFigs);
    // 1234567 has 7 digits, giving index 2 and 1 digit before the point. Past 27 digits the index
    // stays at the last suffix and intDigits grows beyond 3.
    const int index = std::clamp((digits - 1) / 3, 0, static_cast<int>(affix.size()) - 1);
    const int intDigits = digits - 3 * index;

    int decimals = 0;
    if (round) {
        if (intDigits >= 1) {
            work = work.Shifted(intDigits);
            decimals = sig - intDigits;
        } else {
            decimals = sig;
        }
        work = work.RoundedHalfEven(std::max(decimals, 0));
    } else if (sig >= 1 || intDigits >= 1) {
        // At least intDigits digits are kept, so a small limit never removes integer digits:
        // 123456 with a limit of 2 still gives 123 K.
        const int count = std::max(sig, intDigits);
        work = work.Shifted(count).Truncated(0);
        if (count > intDigits) {
            work = work.Shifted(-(count - intDigits));
            decimals = count - intDigits;
        }
    }
    const std::string text = work.Format(0, 0, std::max(decimals, 0), false);
    return text + (useColor ? affix[static_cast<size_t>(index)] : uncoloredAffix[static_cast<size_t>(index)]);
}

}  // namespace framework
