/*
 * Turns members of a JSON object into typed values without throwing on a wrong type. Every getter
 * looks its key up through Member, checks the type before converting, and on a mismatch reports
 * through Bad and returns the fallback. The reader holds a reference to the JSON, so that JSON
 * must outlive the reader and any list obtained from Array.
 */
#include "engine/anim/PropertyReader.h"

#include <cmath>

#include "engine/Log.h"

namespace engine {
namespace {
// A static, so that Array can return a reference that stays valid after the call.
const nlohmann::json& EmptyArray() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}
// The type test comes first because get<double> throws on anything that is not a number.
bool Finite(const nlohmann::json& j) { return j.is_number() && std::isfinite(j.get<double>()); }
}  // namespace

// Treats an explicit null like a missing member, so null in a layout silently selects the default.
const nlohmann::json* PropertyReader::Member(std::string_view key) const {
    if (!json_.is_object()) return nullptr;
    auto it = json_.find(key);
    return it == json_.end() || it->is_null() ? nullptr : &*it;
}

void PropertyReader::Bad(std::string_view key, const char* wanted) const {
    Log::Warning(context_ + ": property \"" + std::string(key) + "\" should be " + wanted + "; default used");
}

bool PropertyReader::Has(std::string_view key) const { return Member(key) != nullptr; }

float PropertyReader::Float(std::string_view key, float fallback) const {
    const auto* m = Member(key);
    if (!m) return fallback;
    if (!Finite(*m)) {
        Bad(key, "a number");
        return fallback;
    }
    return m->get<float>();
}

int PropertyReader::Int(std::string_view key, int fallback) const {
    const auto* m = Member(key);
    if (!m) return fallback;
    // The limit keeps the rounded value inside a 32-bit int, whose maximum is 2147483647.
    // Fractions are accepted and rounded half away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (!Finite(*m) || std::fabs(m->get<double>()) > 2e9) {
        Bad(key, "a whole number");
        return fallback;
    }
    return static_cast<int>(std::lround(m->get<double>()));
}

bool PropertyReader::Bool(std::string_view key, bool fallback) const {
    const auto* m = Member(key);
    if (!m) return fallback;
    // Numbers are not converted, so 0 or 1 is logged and the fallback returned.
    if (!m->is_boolean()) {
        Bad(key, "true or false");
        return fallback;
    }
    return m->get<bool>();
}

std::string PropertyReader::String(std::string_view key, const std::string& fallback) const {
    const auto* m = Member(key);
    if (!m) return fallback;
    if (!m->is_string()) {
        Bad(key, "a text");
        return fallback;
    }
    return m->get<std::string>();
}

Vector2 PropertyReader::Vec2(std::string_view key, Vector2 fallback) const {
    const auto* m = Member(key);
    if (!m) return fallback;
    if (Finite(*m)) return {m->get<float>(), m->get<float>()};
    // The size is tested before the elements are indexed; an array of any other length is
    // reported.
    if (m->is_array() && m->size() == 2 && Finite((*m)[0]) && Finite((*m)[1]))
        return {(*m)[0].get<float>(), (*m)[1].get<float>()};
    Bad(key, "[x, y]");
    return fallback;
}

Color PropertyReader::ColorValue(std::string_view key, Color fallback) const {
    const auto* m = Member(key);
    if (!m) return fallback;
    if (m->is_string()) {
        const std::string text = m->get<std::string>();
        // The fallback of -1 marks text that could not be parsed; such text drops through to the
        // warning below.
        const Color parsed = Color::FromHex(text.c_str(), Color{-1, -1, -1, -1});
        if (parsed.r >= 0) return parsed;
    } else if (m->is_array() && (m->size() == 3 || m->size() == 4)) {
        bool ok = true;
        for (const auto& v : *m) ok = ok && Finite(v);
        if (ok) {
            // Components are taken as written, without clamping; three of them give an alpha of 1.
            return {(*m)[0].get<float>(), (*m)[1].get<float>(), (*m)[2].get<float>(),
                    m->size() == 4 ? (*m)[3].get<float>() : 1.0f};
        }
    }
    Bad(key, "a colour (\"#RRGGBB\" or [r, g, b, a])");
    return fallback;
}

const nlohmann::json& PropertyReader::Array(std::string_view key) const {
    const auto* m = Member(key);
    if (!m) return EmptyArray();
    if (!m->is_array()) {
        Bad(key, "a list");
        return EmptyArray();
    }
    return *m;
}

}  // namespace engine
