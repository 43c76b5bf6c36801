#pragma once
// The key of the text caches (laid-out text, text-run textures, measured sizes): the text and a
// few raw values (sizes, style, flags) compared and hashed by their bits, never formatted into a
// string. A look-up takes a View (the text as a string_view), so finding an entry copies nothing.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class TextCacheKey {
public:
    static constexpr size_t kValues = 8;
    using Values = std::array<uint32_t, kValues>;

    static uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }
    static uint32_t Bits(int value) { return static_cast<uint32_t>(value); }
    static uint32_t Bits(bool value) { return value ? 1u : 0u; }

    struct View {
        std::string_view text;
        Values values{};
    };
    struct Owned {
        std::string text;
        Values values{};
        explicit Owned(const View& view) : text(view.text), values(view.values) {}
        operator View() const { return {text, values}; }
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const View& key) const {
            size_t h = std::hash<std::string_view>{}(key.text);
            for (uint32_t v : key.values) h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            return h;
        }
        size_t operator()(const Owned& key) const { return (*this)(View(key)); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const View& a, const View& b) const { return a.values == b.values && a.text == b.text; }
        bool operator()(const Owned& a, const View& b) const { return (*this)(View(a), b); }
        bool operator()(const View& a, const Owned& b) const { return (*this)(a, View(b)); }
        bool operator()(const Owned& a, const Owned& b) const { return (*this)(View(a), View(b)); }
    };
    template <typename V>
    using Map = std::unordered_map<Owned, V, Hash, Equal>;
};

}  // namespace engine
