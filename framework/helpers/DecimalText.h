#pragma once
// An exact decimal number held as digit text, used by the number formatters so that rounding at
// a decimal place (half to even, half away from zero) and shifting by powers of ten are exact.
// A double is read with 15 significant digits, a long double with 19.
#include <string>

namespace framework {

class DecimalText {
public:
    DecimalText() = default;
    static DecimalText FromDouble(double value);
    static DecimalText FromLongDouble(long double value);

    bool IsZero() const { return int_.empty() && frac_.empty(); }
    bool Negative() const { return negative_ && !IsZero(); }
    // Digits before the point (0 for a number below 1).
    int IntegerDigits() const { return static_cast<int>(int_.size()); }
    // Trailing zeros of the integer part when there is no fraction, else 0.
    int TrailingZeros() const;
    bool HasFraction() const { return !frac_.empty(); }

    // Multiplies by 10^k (k may be negative).
    DecimalText Shifted(int k) const;
    DecimalText RoundedHalfEven(int decimals) const { return Rounded(decimals, true); }
    DecimalText RoundedHalfAway(int decimals) const { return Rounded(decimals, false); }
    DecimalText Truncated(int decimals) const;

    // Custom number pattern: rounds half away from zero to maxFrac decimals, keeps at least
    // minFrac of them, writes at least minInt integer digits, groups thousands with ','.
    std::string Format(int minInt, int minFrac, int maxFrac, bool group) const;
    // Plain text: integer digits (at least one), then the fraction when there is one.
    std::string Plain() const { return Format(1, 0, static_cast<int>(frac_.size()), false); }

private:
    static DecimalText FromScientific(const char* text);
    DecimalText Rounded(int decimals, bool halfEven) const;
    void Normalise();

    bool negative_ = false;
    std::string int_;   // no leading zeros
    std::string frac_;  // no trailing zeros
};

}  // namespace framework
