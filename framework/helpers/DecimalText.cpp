/*
 * Turns floating-point values into decimal digit text and does shifting, cutting, rounding and
 * formatting on that text. Both factories print the value in scientific form and pass it to
 * FromScientific, which places the digits around the point. Operations return new objects, and
 * those that rearrange digits finish with Normalise, since the zero test, the digit counts and the
 * sign all rely on stripped digits. Format rounds first and then only lays out text.
 */
#include "framework/helpers/DecimalText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace framework {

DecimalText DecimalText::FromDouble(double value) {
    // Infinity and NaN have no digits to hold, so they become zero.
    if (!std::isfinite(value)) return {};
    char buffer[64];
    // One digit before the point and 14 after it give 15 in total, which hides the binary tail:
    // 0.1 reads as exactly 0.1.
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    return FromScientific(buffer);
}

DecimalText DecimalText::FromLongDouble(long double value) {
    if (!std::isfinite(value)) return {};
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.18Le", value);
    return FromScientific(buffer);
}

// "-d.ddddde+XX" -> digits placed around the point.
DecimalText DecimalText::FromScientific(const char* text) {
    DecimalText d;
    const char* p = text;
    if (*p == '-') {
        d.negative_ = true;
        ++p;
    }
    std::string digits;
    // Only digits are collected, so whatever decimal separator the printing used is skipped.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    const int point = exponent + 1;  // digits before the point
    // 1234.5 has exponent 3, so point is 4 and the digits split into 1234 and 5 (plus zeros). 0.05
    // has exponent -2, so point is -1 and one zero goes before the digits. 1e20 needs 21 integer
    // digits, so zeros are appended.
    if (point <= 0) {
        d.frac_ = std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (static_cast<size_t>(point) >= digits.size()) {
        d.int_ = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        d.int_ = digits.substr(0, static_cast<size_t>(point));
        d.frac_ = digits.substr(static_cast<size_t>(point));
    }
    d.Normalise();
    return d;
}

// Zero ends up with both parts empty, which is how IsZero recognises it and how Negative avoids a
// negative zero.
void DecimalText::Normalise() {
    const size_t first = int_.find_first_not_of('0');
    int_ = first == std::string::npos ? std::string() : int_.substr(first);
    const size_t last = frac_.find_last_not_of('0');
    frac_ = last == std::string::npos ? std::string() : frac_.substr(0, last + 1);
}

int DecimalText::TrailingZeros() const {
    if (!frac_.empty() || int_.empty()) return 0;
    // A non-empty integer part starts with a non-zero digit, so the search always finds one. For
    // 12000 it stops at index 1, giving 5 - 1 - 1 = 3.
    const size_t last = int_.find_last_not_of('0');
    return static_cast<int>(int_.size() - 1 - last);
}

DecimalText DecimalText::Shifted(int k) const {
    DecimalText d = *this;
    if (k > 0) {
        // Moves up to k fraction digits across the point and fills the shortage with zeros: 12.345
        // shifted by 4 becomes 123450.
        const std::string moved = frac_.substr(0, std::min(frac_.size(), static_cast<size_t>(k)));
        d.int_ = int_ + moved + std::string(static_cast<size_t>(k) - moved.size(), '0');
        d.frac_ = frac_.substr(moved.size());
    } else if (k < 0) {
        const size_t n = static_cast<size_t>(-k);
        // Zeros in front ensure there are n digits to move: 12.5 shifted by -3 pads to 012,
        // leaving no integer digits and the fraction 0125.
        const std::string padded = std::string(n > int_.size() ? n - int_.size() : 0, '0') + int_;
        d.int_ = padded.substr(0, padded.size() - n);
        d.frac_ = padded.substr(padded.size() - n) + frac_;
    }
    d.Normalise();
    return d;
}

DecimalText DecimalText::Truncated(int decimals) const {
    DecimalText d = *this;
    if (decimals < 0) decimals = 0;
    if (d.frac_.size() > static_cast<size_t>(decimals)) d.frac_.resize(static_cast<size_t>(decimals));
    d.Normalise();
    return d;
}

DecimalText DecimalText::Rounded(int decimals, bool halfEven) const {
    if (decimals < 0) decimals = 0;
    const size_t keep = static_cast<size_t>(decimals);
    if (frac_.size() <= keep) return *this;
    const char next = frac_[keep];
    const bool restNonZero = frac_.find_first_not_of('0', keep + 1) != std::string::npos;
    std::string digits = int_ + frac_.substr(0, keep);
    const char lastKept = digits.empty() ? '0' : digits.back();
    // An exact half is decided by the last kept digit when halfEven is set: 2.5 gives 2 and 3.5
    // gives 4, while half away gives 3 and 4. Any non-zero digit after the 5 makes it more than a
    // half, so it goes up in both modes.
    bool up = next > '5' || (next == '5' && (restNonZero || !halfEven || ((lastKept - '0') % 2 == 1)));
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                ++digits[static_cast<size_t>(i)];
                break;
            }
        }
        // All digits were 9 or there were none, so the carry needs a new leading digit: 9.96 to
        // one decimal turns 99 into 100, split again as 10.0.
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    DecimalText d;
    d.negative_ = negative_;
    // Counted from the right, because a carry may have lengthened the integer part while the
    // number of decimals stays at keep.
    const size_t intLen = digits.size() - keep;
    d.int_ = digits.substr(0, intLen);
    d.frac_ = digits.substr(intLen);
    d.Normalise();
    return d;
}

std::string DecimalText::Format(int minInt, int minFrac, int maxFrac, bool group) const {
    // Rounding comes before the sign is read, so -0.4 with no decimals loses its minus.
    const DecimalText r = RoundedHalfAway(maxFrac);
    std::string whole = r.int_;
    if (static_cast<int>(whole.size()) < minInt) whole.insert(0, static_cast<size_t>(minInt) - whole.size(), '0');
    if (group && whole.size() > 3) {
        std::string grouped;
        // The first group takes the one to three digits left over, so that the rest divide into
        // threes: 1234567 becomes 1,234,567. Padding zeros are already in place and are grouped
        // too.
        const size_t lead = whole.size() % 3 == 0 ? 3 : whole.size() % 3;
        grouped = whole.substr(0, lead);
        for (size_t i = lead; i < whole.size(); i += 3) grouped += "," + whole.substr(i, 3);
        whole = grouped;
    }
    std::string fraction = r.frac_;
    if (static_cast<int>(fraction.size()) < minFrac) fraction.append(static_cast<size_t>(minFrac) - fraction.size(), '0');
    std::string text = r.Negative() ? "-" : "";
    text += whole;
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

}  // namespace framework
