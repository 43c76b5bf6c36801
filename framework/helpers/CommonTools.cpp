/*
 * Splits sums into random parts, draws random index sets, measures day distances, reads dotted
 * number texts, decodes escapes and interpolates. The functions are independent except that
 * NeedUpdate builds on VesrionCode and the integer interpolations on LerpDouble. Input that the
 * optional-returning functions refuse gives an empty result, not a partial one.
 */
#include "framework/helpers/CommonTools.h"

#include <charconv>
#include <cmath>
#include <regex>

#include "engine/Random.h"
#include "framework/helpers/SomeExtend.h"

namespace framework {

std::optional<std::vector<int>> CommonTools::RandomAlloc(int sum, int c, int max, int min) {
    if (max == -1) max = sum;
    if (sum <= 0 || c <= 0 || min <= 0) return std::nullopt;
    // Widened to 64 bits because c * min or c * max can exceed int. Passing both tests means a
    // valid split exists, which the loop then preserves for the remaining parts.
    if (static_cast<int64_t>(sum) < static_cast<int64_t>(c) * min || static_cast<int64_t>(c) * max < sum)
        return std::nullopt;
    std::vector<int> parts;
    parts.reserve(static_cast<size_t>(c));
    for (int k = 0; k < c - 1; ++k) {
        const int after = c - 1 - k;  // parts still to come after this one
        // With sum 10, c 3, max 5, min 1, the first part may be 1 to 5. If it is 1, 9 is left for
        // two parts, so the next has hi 5 and lo 9 - 5 = 4, because a smaller one would push the
        // last part above max.
        const int hi = std::min(sum - after * min, max);
        const int lo = std::max(min, sum - after * hi);
        const int part = engine::Random::Range(lo, hi + 1);
        parts.push_back(part);
        sum -= part;
    }
    parts.push_back(sum);
    return parts;
}

std::optional<std::vector<int>> CommonTools::RandomCreateIndex(int c, int min, int max) {
    if (c <= 0 || max - min < c) return std::nullopt;
    std::vector<int> values;
    // The whole range is built before the cut, so the cost follows max - min, not c; in return the
    // chosen values are distinct.
    for (int v = min; v < max; ++v) values.push_back(v);
    SomeExtend::RandomConfuse(values, 0);
    values.resize(static_cast<size_t>(c));
    return values;
}

bool CommonTools::IsSameDay(const DateTime& time1, const DateTime& time2) { return time1.Date() == time2.Date(); }

int CommonTools::GetIntervalDay(const DateTime& time1, const DateTime& time2) {
    // Both times are cut to their date first, so 23:59 to 00:01 the next day counts as 1, not 0.
    return static_cast<int>((time2.Date().Ticks() - time1.Date().Ticks()) / DateTime::TicksPerDay);
}

std::optional<std::vector<int>> CommonTools::VesrionCode(const std::string& src) {
    if (src.empty()) return std::nullopt;
    // Every accepted part has at least one character, so the text length is always enough room:
    // "1.2.3" gives 1, 2, 3, 0, 0.
    std::vector<int> code(src.size(), 0);
    size_t index = 0;
    size_t start = 0;
    for (;;) {
        const size_t dot = src.find('.', start);
        const std::string_view part(src.data() + start, (dot == std::string::npos ? src.size() : dot) - start);
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The end test rejects parts with trailing characters such as "1a", and the empty test
        // rejects a leading, doubled or final dot. A number too large for int fails through ec.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        code[index++] = value;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return code;
}

bool CommonTools::NeedUpdate(const std::string& local, const std::string& server) {
    // Tested before local, so two empty texts give false.
    if (server.empty()) return false;
    if (local.empty()) return true;
    const auto l = VesrionCode(local);
    const auto s = VesrionCode(server);
    if (!l || !s) return false;
    const size_t n = std::min(l->size(), s->size());
    for (size_t i = 0; i < n; ++i)
        if ((*l)[i] < (*s)[i]) return true;
    return false;
}

namespace {
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}
}  // namespace

std::string CommonTools::Unicode2String(const std::string& source) {
    static const std::regex escape(R"(\\u([0-9A-Fa-f]{4}))");
    std::string out;
    auto begin = std::sregex_iterator(source.begin(), source.end(), escape);
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const auto& match = *it;
        // Copies the untouched text between the previous escape and this one; last is the first
        // source position not yet written.
        out.append(source, last, static_cast<size_t>(match.position()) - last);
        AppendUtf8(out, static_cast<unsigned>(std::stoul(match[1].str(), nullptr, 16)));
        last = static_cast<size_t>(match.position() + match.length());
    }
    out.append(source, last, std::string::npos);
    return out;
}

double CommonTools::LerpDouble(double a, double b, double n) {
    // Clamps n to 0..1 and returns the end values exactly, without rounding from the formula.
    if (n <= 0) return a;
    if (n >= 1) return b;
    return b * n + (1 - n) * a;
}

int64_t CommonTools::LerpLong(int64_t a, int64_t b, double n) {
    // The cast drops the fraction toward zero, and values beyond 2^53 can lose low digits on the
    // way through double.
    return static_cast<int64_t>(LerpDouble(static_cast<double>(a), static_cast<double>(b), n));
}

int CommonTools::LerpInt(int a, int b, double n) { return static_cast<int>(LerpDouble(a, b, n)); }

}  // namespace framework
