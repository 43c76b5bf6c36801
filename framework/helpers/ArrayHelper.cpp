/*
 * Converts JSON arrays to integers, finds points along a line and searches sorted lists. The JSON
 * path goes through text: each element is first written as a string and then parsed strictly, so
 * numbers and numeric strings are treated alike.
 */
#include "framework/helpers/ArrayHelper.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace framework {
namespace {
std::string JsonTextForm(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_null()) return "";
    // The replace handler substitutes invalid UTF-8 inside nested values, where the default
    // handler would throw.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool ParseInt32(std::string_view text, int& out) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign, so it is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Both checks are needed: "12x" parses but stops early, and 2147483648 reports a range error.
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::vector<int> ArrayHelper::ObjectToInt(const nlohmann::json& objects) {
    std::vector<int> out;
    if (!objects.is_array()) return out;
    for (const auto& element : objects) {
        int value = 0;
        // Elements that fail are dropped, so indexes can shift: [7, " 8 ", true, 2.5, null] gives
        // 7 and 8.
        if (ParseInt32(JsonTextForm(element), value)) out.push_back(value);
    }
    return out;
}

engine::Vector2 ArrayHelper::GetBetweenPoint(engine::Vector2 start, engine::Vector2 end, float percent) {
    // From (0, 0) to (3, 4) at 0.5 the distance is 2.5, giving (1.5, 2). Percent is not clamped,
    // so 2 lands beyond `end`.
    return GetBetweenPointDis(start, end, engine::Vector2::Distance(start, end) * percent);
}

engine::Vector2 ArrayHelper::GetBetweenPointDis(engine::Vector2 start, engine::Vector2 end, float distance) {
    const engine::Vector2 delta = end - start;
    const float length = delta.Length();
    // A zero-length direction stays zero, as a normalised zero vector does.
    const engine::Vector2 direction = length > 1e-5f ? delta / length : engine::Vector2{};
    return start + direction * distance;
}

int ArrayHelper::BinarySearch(const std::vector<int>& sorted, int lowIdx, int hightIdx, int findValue) {
    // Bounds outside the list are refused before any element is read; an empty list with 0 and -1
    // passes and falls through to -1.
    if (lowIdx < 0 || hightIdx >= static_cast<int>(sorted.size())) return -1;
    while (lowIdx <= hightIdx) {
        const int middle = (lowIdx + hightIdx) / 2;
        const int value = sorted[static_cast<size_t>(middle)];
        // With duplicates this need not be the first match: searching {4, 4, 4} for 4 over 0..2
        // returns 1.
        if (value == findValue) return middle;
        if (value < findValue) lowIdx = middle + 1;
        else hightIdx = middle - 1;
    }
    return -1;
}

}  // namespace framework
