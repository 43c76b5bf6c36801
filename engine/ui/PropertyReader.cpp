/*
 * Turns JSON values into typed settings, with the caller's fallback as the answer whenever a value
 * cannot be used. The getters fetch through Value, which makes a missing key, a null and a
 * non-object look the same: absent, and not logged. A value that is present but unsuitable goes
 * through Warn before the fallback is returned. Callers usually pass the current setting as the
 * fallback, so applying a partial set of properties changes only what it names.
 */
#include "engine/ui/PropertyReader.h"

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TextUtil.h"

namespace engine {

// Keeps references to both arguments, so the JSON and the component must outlive the reader.
PropertyReader::PropertyReader(const nlohmann::json& properties, const Component& owner)
    : properties_(properties), owner_(owner) {}

// The pointer leads into the caller's JSON and holds only while that is unchanged.
const nlohmann::json* PropertyReader::Value(std::string_view key) const {
    if (!properties_.is_object()) return nullptr;
    auto it = properties_.find(key);
    if (it == properties_.end() || it->is_null()) return nullptr;
    return &*it;
}

// A number is a position in the list of names, not the enumerator's own value. A number outside
// the list and an unknown name are both logged and give nothing.
std::optional<size_t> PropertyReader::EnumIndex(std::string_view key, size_t count,
                                                const std::function<std::string_view(size_t)>& nameAt) const {
    const nlohmann::json* v = Value(key);
    if (!v) return std::nullopt;
    if (v->is_number_integer()) {
        const auto i = v->get<long long>();
        // The sign is tested before the cast, as a negative number would turn into a huge size_t.
        if (i >= 0 && static_cast<size_t>(i) < count) return static_cast<size_t>(i);
    } else if (v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        for (size_t i = 0; i < count; ++i) {
            const std::string_view n = nameAt(i);
            if (EqualsIgnoreCaseAscii(n, s)) return i;
        }
    }
    Warn(key, "is not one of the known names");
    return std::nullopt;
}

bool PropertyReader::Has(std::string_view key) const { return Value(key) != nullptr; }

void PropertyReader::Warn(std::string_view key, std::string_view problem) const {
    // A component not yet on an object can still be reported, with "?" as its place.
    const std::string where = owner_.gameObject() ? owner_.gameObject()->Path() : std::string("?");
    Log::Warning("Layout property \"" + std::string(key) + "\" of " + owner_.TypeName() + " on " + where + " " +
                 std::string(problem) + "; default kept");
}

float PropertyReader::Float(std::string_view key, float fallback) const {
    const nlohmann::json* v = Value(key);
    if (!v) return fallback;
    // Whole numbers pass as well: 5 is read as 5.0.
    if (v->is_number()) return v->get<float>();
    Warn(key, "is not a number");
    return fallback;
}

int PropertyReader::Int(std::string_view key, int fallback) const {
    const nlohmann::json* v = Value(key);
    if (!v) return fallback;
    // 3.0 is stored as a floating-point number and is refused here, while 3 is accepted.
    if (v->is_number_integer()) {
        const auto i = v->get<long long>();
        // Read as 64 bits first so that a value too large for int is refused rather than cut down.
        // The range is symmetric, so -2147483648 is refused too.
        if (i >= -2147483647LL && i <= 2147483647LL) return static_cast<int>(i);
    }
    Warn(key, "is not a 32-bit integer");
    return fallback;
}

bool PropertyReader::Bool(std::string_view key, bool fallback) const {
    const nlohmann::json* v = Value(key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    Warn(key, "is not true or false");
    return fallback;
}

std::string PropertyReader::String(std::string_view key, const std::string& fallback) const {
    const nlohmann::json* v = Value(key);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    Warn(key, "is not a text");
    return fallback;
}

Vector2 PropertyReader::Vec2(std::string_view key, Vector2 fallback) const {
    const nlohmann::json* v = Value(key);
    if (!v) return fallback;
    if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number())
        return {(*v)[0].get<float>(), (*v)[1].get<float>()};
    Warn(key, "is not an array of two numbers");
    return fallback;
}

Color PropertyReader::Colour(std::string_view key, Color fallback) const {
    const nlohmann::json* v = Value(key);
    if (!v) return fallback;
    if (v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        // No readable colour has negative parts, so getting the probe back means the text was not
        // understood. Comparing with `fallback` instead would reject a text that happens to spell
        // the fallback colour.
        const Color probe{-1, -1, -1, -1};
        const Color c = Color::FromHex(s.c_str(), probe);
        if (!(c == probe)) return c;
    } else if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
        // Alpha stays 1 when only three numbers are given: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
        // Numbers outside 0-1 are clamped, not refused.
        float f[4] = {1, 1, 1, 1};
        bool ok = true;
        for (size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].is_number()) ok = false;
            else f[i] = std::clamp((*v)[i].get<float>(), 0.0f, 1.0f);
        }
        if (ok) return {f[0], f[1], f[2], f[3]};
    }
    Warn(key, "is not a colour");
    return fallback;
}

// Writes to `out` only on success, so the caller fills it with the defaults beforehand. A single
// number goes to all four sides: 8 gives 8, 8, 8, 8.
void PropertyReader::Padding(std::string_view key, float out[4]) const {
    const nlohmann::json* v = Value(key);
    if (!v) return;
    if (v->is_number()) {
        for (int i = 0; i < 4; ++i) out[i] = v->get<float>();
        return;
    }
    // All four elements are checked before the first is written, so a bad array cannot leave `out`
    // half changed.
    if (v->is_array() && v->size() == 4 &&
        std::all_of(v->begin(), v->end(), [](const nlohmann::json& e) { return e.is_number(); })) {
        for (int i = 0; i < 4; ++i) out[i] = (*v)[static_cast<size_t>(i)].get<float>();
        return;
    }
    Warn(key, "is not a number or [left, right, top, bottom]");
}

TextAnchor PropertyReader::Alignment(std::string_view key, TextAnchor fallback) const {
    // The order of this list is also the numbering: 0 is UpperLeft, 4 MiddleCenter and 8
    // LowerRight. Reordering it would change what numeric values mean.
    return Enum(key, fallback,
                {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
                 {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
                 {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                 {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
                 {"LowerRight", TextAnchor::LowerRight}});
}

// Gives null for an absent key, a value that is not text, an owner without an object, or a path
// that leads nowhere; the absent key and the missing object are not logged.
GameObject* PropertyReader::Node(std::string_view key) const {
    const nlohmann::json* v = Value(key);
    if (!v) return nullptr;
    if (!v->is_string()) {
        Warn(key, "is not a node path");
        return nullptr;
    }
    const std::string& path = v->get_ref<const std::string&>();
    GameObject* found = owner_.gameObject();
    if (!found) return nullptr;
    // Segments: a child's exact name, "." (this object) or ".." (the parent).
    size_t start = 0;
    // For "../Group" the first round takes ".." and moves to the parent, and the second starts at
    // index 3 and looks up "Group". Empty segments stay where they are, so "", a trailing slash
    // and a doubled slash are all accepted. The walk stops as soon as a step finds nothing.
    while (found && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (segment == "..") found = found->Parent();
        else if (!segment.empty() && segment != ".") found = found->Find(segment);
        // Must come before the next line: npos + 1 wraps to 0 and would start the path over
        // without end.
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (!found) Warn(key, "names no node \"" + path + "\"");
    return found;
}

}  // namespace engine
