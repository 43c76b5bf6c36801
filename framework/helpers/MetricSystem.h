#pragma once
// Abbreviation of large amounts with metric-like suffixes (K, M, B, T, q, Q, s, S), plain or in
// the bracket colour markup ("[aca4f4] K[-]").
#include <array>
#include <string>

namespace framework {

class MetricSystem {
public:
    static const std::array<std::string, 9> affix;
    static const std::array<std::string, 9> uncoloredAffix;
    static const std::array<std::string, 9> affixColor;

    // Keeps maxSigFigs significant digits (rounded half to even, or cut), shows the digits
    // before the suffix; amounts below maxValueWithoutAbbr are written whole.
    static std::string Abbreviate(long double number, int maxSigFigs, bool round, bool useColor,
                                  long double maxValueWithoutAbbr);
};

}  // namespace framework
