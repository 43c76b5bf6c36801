/*
 * Parses JSON text, writes it back and reads typed members from it. The getters go through Member,
 * which reports a missing key and a non-object container alike as null, and then convert or check
 * the type. Integer reads share ToInteger, which falls back to NumberOf for what it cannot read
 * exactly. Failures come back as an empty optional, -1 or the caller's default, so a getter's
 * caller cannot tell a missing member from an unusable one.
 */
#include "framework/helpers/JsonExtensions.h"
#include "engine/TextUtil.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace framework {
namespace {
using Json = nlohmann::ordered_json;

std::optional<Json> Parse(const std::string& text) {
    // The last argument turns parse exceptions off; bad text gives a discarded value instead,
    // tested on the next line.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// The pointer refers into data, so it is valid only while data lives and is not changed.
const Json* Member(const Json& data, const std::string& key) {
    if (!data.is_object()) return nullptr;
    auto it = data.find(key);
    return it == data.end() ? nullptr : &*it;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    return text.substr(start);
}

// Booleans count as 1 and 0, and text must be a number as a whole apart from surrounding white
// space. The parser also accepts texts such as "inf" and "nan", so callers must test for a finite
// result.
std::optional<double> NumberOf(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_string()) {
        const std::string text = Trimmed(value.get<std::string>());
        if (text.empty()) return std::nullopt;
        double parsed = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return parsed;
    }
    return std::nullopt;
}
}  // namespace

std::optional<Json> JsonExtensions::DecodeJson(const std::string& json) {
    auto value = Parse(json);
    // Valid JSON of another kind, such as an array or a bare number, is refused as well.
    if (!value || !value->is_object()) return std::nullopt;
    return value;
}

std::optional<Json> JsonExtensions::DecodeArrayJosn(const std::string& json) {
    auto value = Parse(json);
    if (!value || !value->is_array()) return std::nullopt;
    return value;
}

std::string JsonExtensions::ToJson(const Json& obj, bool indent, bool sortKey) {
    // Text that is not UTF-8 is written with replacement characters instead of throwing.
    constexpr auto replace = nlohmann::json::error_handler_t::replace;
    const int width = indent ? 4 : -1;
    // The plain json type keeps its keys sorted, so writing the ordered value and parsing it again
    // does the sorting at every depth. The first write has already replaced bad bytes, so the
    // second needs no handler.
    if (sortKey) return nlohmann::json::parse(obj.dump(-1, ' ', false, replace)).dump(width);
    return obj.dump(width, ' ', false, replace);
}

std::string JsonExtensions::ToJson(const std::map<std::string, std::string>& obj, bool indent, bool sortKey) {
    return ToJson(Json(obj), indent, sortKey);
}

std::string JsonExtensions::ToJson(const std::vector<Json>& list, bool indent, bool sortKey) {
    return ToJson(Json(list), indent, sortKey);
}

std::optional<int64_t> JsonExtensions::ToInteger(const Json& value, int64_t min, int64_t max) {
    if (value.is_number_integer()) {
        // Unsigned values are read as such because those above the signed 64-bit maximum would
        // wrap to negative. Only max is tested, which relies on min not being above 0 and max not
        // being negative, as in the getters here.
        if (value.is_number_unsigned()) {
            const uint64_t u = value.get<uint64_t>();
            if (u > static_cast<uint64_t>(max)) return std::nullopt;
            return static_cast<int64_t>(u);
        }
        const int64_t v = value.get<int64_t>();
        if (v < min || v > max) return std::nullopt;
        return v;
    }
    if (value.is_string()) {
        // Whole-number texts are read exactly; others through their value.
        const std::string text = Trimmed(value.get<std::string>());
        // Reading as an integer first keeps every digit: 9007199254740993 would become
        // 9007199254740992 through a double. Text that does not fit 64 bits fails here and is then
        // refused by the range test on its double value.
        int64_t v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (!text.empty() && ec == std::errc() && end == text.data() + text.size())
            return v < min || v > max ? std::nullopt : std::optional<int64_t>(v);
    }
    // Reached by floating-point numbers, booleans and texts such as "2.5", which gives 2, while
    // "3.5" gives 4. Null, arrays and objects yield no number.
    const auto number = NumberOf(value);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    const double rounded = std::nearbyint(*number);  // default rounding: halves to even
    // max + 1 is a power of two (exact as a double), so the upper test cannot round into range.
    if (rounded < static_cast<double>(min) || rounded >= static_cast<double>(max) + 1.0) return std::nullopt;
    return static_cast<int64_t>(rounded);
}

// Any non-zero number is true. Text counts only as true or false, in any letter case and with
// outer white space ignored, so "1" gives the default, as do null, arrays and objects.
bool JsonExtensions::GetBool(const Json& data, const std::string& key, bool defalut) {
    const Json* value = Member(data, key);
    if (!value) return defalut;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number()) return value->get<double>() != 0.0;
    if (value->is_string()) {
        const std::string text = engine::ToLowerAscii(Trimmed(value->get<std::string>()));
        if (text == "true") return true;
        if (text == "false") return false;
    }
    return defalut;
}

int32_t JsonExtensions::GetInt(const Json& data, const std::string& key) {
    const Json* value = Member(data, key);
    if (!value) return -1;
    // The int32 limits make a larger number fail instead of being cut: 3000000000 reads as -1,
    // which a caller cannot tell from a stored -1.
    auto v = ToInteger(*value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return v ? static_cast<int32_t>(*v) : -1;
}

int64_t JsonExtensions::GetLong(const Json& data, const std::string& key) {
    const Json* value = Member(data, key);
    if (!value) return -1;
    auto v = ToInteger(*value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    return v ? *v : -1;
}

std::optional<std::string> JsonExtensions::GetString(const Json& data, const std::string& key) {
    const Json* value = Member(data, key);
    // No conversion takes place: the number 5 gives nothing, not "5".
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

std::optional<Json> JsonExtensions::GetHashtable(const Json& data, const std::string& key) {
    const Json* value = Member(data, key);
    if (!value || !value->is_object()) return std::nullopt;
    // Returns a copy, so changing the result leaves data as it was.
    return *value;
}

std::optional<Json> JsonExtensions::GetArrayList(const Json& data, const std::string& key) {
    const Json* value = Member(data, key);
    if (!value || !value->is_array()) return std::nullopt;
    return *value;
}

std::optional<std::vector<int32_t>> JsonExtensions::GetIntArray(const Json& data, const std::string& key) {
    const Json* value = Member(data, key);
    if (!value || !value->is_array()) return std::nullopt;
    std::vector<int32_t> out;
    out.reserve(value->size());
    for (const auto& element : *value) {
        auto v = ToInteger(element, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        // An element that does not convert becomes -1 instead of being dropped, so positions match
        // the source: [1, "2", "x", 2.5] gives 1, 2, -1, 2.
        out.push_back(v ? static_cast<int32_t>(*v) : -1);
    }
    return out;
}

}  // namespace framework
