#pragma once
// Stand-in sounds made from a clip's name, so every sound the game names is heard even without
// audio files: clicks ("click", "close", "menu", "tap", "button", "type"), daubs, wrong daubs
// ("wrong", "fail", "error"), coins ("coin", "chip", "cash", "collect", "diamond"), rising
// arpeggios for rewards ("bingo", "level", "win", "achieve", "reward", "award", "prize", "chest"),
// number calls ("1" .. "75": a tone pitched by the number), a quiet looping chord pattern for
// music (names starting "bg" or holding "music" or "background") and, for any other name, a
// short blip pitched from the name. Samples are mono 16-bit at AudioClip::kSampleRate.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class AudioSynth {
public:
    struct Sound {
        std::vector<int16_t> samples;
        bool loops = false;
    };
    // `name` is the clip's name (the last part of its path); case does not matter.
    static Sound ForName(std::string_view name);
};

}  // namespace engine
