/*
 * Builds the list of clip recipes as plain data and makes no sound itself: layers carry sox
 * arguments or text to be spoken, and music carries a TrackPlan. BuildRecipes flattens three
 * sources in turn: the effect table, the spoken lines repeated for each voice, and the music
 * plans. ClipRecipes::All caches the result on first use. Key writes a recipe out as text and
 * Fingerprint hashes that text, so a changed tone, word or voice setting shows in the fingerprints
 * of the clips that use it.
 */
#include "tools/audiogen/ClipRecipes.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "framework/sound/SoundCatalogue.h"

namespace audiogen {
namespace {
// Raised when the way clips are made changes (mixing, trimming, levels, encoding).
constexpr int kPipelineVersion = 5;

// Splits on white space, and a run of blanks counts as one, so an empty text gives an empty list.
// There is no quoting: an argument that itself holds a space would come out as two.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A sox layer: `chain` is what follows "sox -n out.wav" (a synth and its effects).
Layer Sx(double at, float gain, const std::string& chain) { return Layer{at, gain, "", Words(chain)}; }
// A spoken layer.
Layer Say(double at, float gain, const std::string& words) { return Layer{at, gain, words, {}}; }

// A plucked or bell-like note: a tone that rings out.
Layer Note(double at, float gain, const std::string& pitch, double length, const std::string& wave = "pluck") {
    // snprintf cuts a longer text off at 159 characters instead of writing past the end, so a very
    // long `wave` or `pitch` would cost the chain its fade.
    char chain[160];
    // A plucked string dies away by itself, so its fade-out covers just the last half. Other waves
    // keep a constant level, so their fade-out takes 92% of the length and makes the decay.
    // Note(0.08, 0.7f, "G5", 0.5) gives "synth 0.500 pluck G5 fade q 0.002 0.500 0.250".
    if (wave == "pluck")
        std::snprintf(chain, sizeof chain, "synth %.3f pluck %s fade q 0.002 %.3f %.3f", length, pitch.c_str(), length, length * 0.5);
    else
        std::snprintf(chain, sizeof chain, "synth %.3f %s %s fade q 0.003 %.3f %.3f", length, wave.c_str(), pitch.c_str(), length,
                      length * 0.92);
    return Sx(at, gain, chain);
}

// The same layer at each of the start times.
std::vector<Layer> Repeat(const std::string& chain, float gain, const std::vector<double>& times) {
    std::vector<Layer> out;
    for (double at : times) out.push_back(Sx(at, gain, chain));
    return out;
}

std::vector<Layer> Join(std::vector<Layer> a, const std::vector<Layer>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The pad comes first because the reverb's tail needs silence to ring into: sox would otherwise
// cut it where the layers end. kRoom adds 0.25 s, and kHall, with its longer reverb, 0.4 s.
const std::string kRoom = "pad 0 0.25 reverb 35 50 60";
const std::string kHall = "pad 0 0.4 reverb 50 50 80";

// One row of the effect table. The name becomes the file name, so it has to be unique among the
// shared clips, music included. `post` stays one string until BuildRecipes splits it; an empty one
// leaves the mix without effects.
struct EffectSpec {
    std::string name;
    std::vector<Layer> layers;
    std::string post;
};

// In the chains, "380/980" glides by equal musical intervals per second and "196:131" by equal
// steps in hertz. The fade's numbers are fade-in, end and fade-out, and the end repeats the
// synth's length, so the two must be changed together. A second "synth ... amod 18" multiplies the
// tone by an 18 Hz sine, which makes it flutter. The first layer of "daub" rises from 380 to 980
// Hz in 0.11 s and fades over the last 0.09 s.
std::vector<EffectSpec> EffectSpecs() {
    return {
        // Interface ticks.
        {"click", {Sx(0, 1, "synth 0.035 sine 2400/1400 fade q 0.001 0.035 0.03"),
                   Sx(0, 0.3f, "synth 0.012 whitenoise highpass 3000 fade q 0.001 0.012 0.01")}, ""},
        {"close_menu", {Sx(0, 1, "synth 0.09 sine 1400/700 fade q 0.002 0.09 0.07"),
                        Sx(0, 0.25f, "synth 0.02 whitenoise highpass 2500 fade q 0.001 0.02 0.018")}, ""},
        {"type", {Sx(0, 1, "synth 0.018 whitenoise highpass 2500 lowpass 7000 fade q 0.001 0.018 0.016"),
                  Sx(0, 0.5f, "synth 0.015 sine 3200 fade q 0.001 0.015 0.013")}, ""},
        // Daubs and the round's power-ups.
        {"daub", {Sx(0, 1, "synth 0.11 sine 380/980 fade q 0.004 0.11 0.09"),
                  Sx(0, 0.35f, "synth 0.11 triangle 760/1960 fade q 0.004 0.11 0.1")}, ""},
        {"daub_xp", {Sx(0, 1, "synth 0.11 sine 380/980 fade q 0.004 0.11 0.09"),
                     Sx(0.06, 0.6f, "synth 0.4 sine 1760 synth 0.4 sine amod 18 fade q 0.005 0.4 0.34"),
                     Sx(0.12, 0.45f, "synth 0.35 sine 2637 fade q 0.005 0.35 0.32")}, kRoom},
        {"daub_coin", {Sx(0, 1, "synth 0.085 square 988 lowpass 4500 fade q 0.002 0.085 0.02"),
                       Sx(0.08, 1, "synth 0.45 square 1319 lowpass 4500 fade q 0.002 0.45 0.4")}, ""},
        {"daub_chest", {Sx(0, 1, "synth 0.12 brownnoise lowpass 600 fade q 0.002 0.12 0.1"),
                        Sx(0, 0.8f, "synth 0.15 sine 220/110 fade q 0.002 0.15 0.12"), Note(0.08, 0.7f, "G5", 0.5),
                        Note(0.16, 0.7f, "C6", 0.6)}, kRoom},
        {"daub_wrong", {Sx(0, 1, "synth 0.32 sawtooth 196:131 lowpass 1400 tremolo 22 40 fade q 0.01 0.32 0.12"),
                        Sx(0, 0.6f, "synth 0.32 square 98:65 lowpass 900 fade q 0.01 0.32 0.12")}, ""},
        {"add_balls", {Sx(0, 1, "synth 0.08 sine 500/1100 fade q 0.003 0.08 0.06"),
                       Sx(0.07, 1, "synth 0.08 sine 600/1300 fade q 0.003 0.08 0.06"),
                       Sx(0.14, 1, "synth 0.08 sine 700/1500 fade q 0.003 0.08 0.06"),
                       Sx(0.21, 1, "synth 0.08 sine 800/1800 fade q 0.003 0.08 0.06"), Note(0.3, 0.8f, "E6", 0.5)}, kRoom},
        {"rocket", {Sx(0, 1, "synth 1.1 pinknoise highpass 300 lowpass 5000 synth 1.1 sine amod 6/30 fade q 0.6 1.1 0.35"),
                    Sx(0, 0.5f, "synth 1.1 sine 150/1800 fade q 0.5 1.1 0.3")}, ""},
        {"powerup_use", {Sx(0, 1, "synth 0.7 sine 440/1760 synth 0.7 sine amod 14 fade q 0.02 0.7 0.3"),
                         Sx(0.1, 0.5f, "synth 0.6 triangle 880/3520 fade q 0.02 0.6 0.4")}, "pad 0 0.3 echo 0.8 0.8 90 0.3"},
        {"powerup_change", {Sx(0, 1, "synth 0.08 sine 880 fade q 0.003 0.08 0.06"),
                            Sx(0.09, 1, "synth 0.12 sine 1320 fade q 0.003 0.12 0.1"),
                            Sx(0, 0.3f, "synth 0.2 whitenoise highpass 4000 fade q 0.01 0.2 0.18")}, ""},
        {"card_flip", {Sx(0, 1, "synth 0.14 pinknoise highpass 1500 lowpass 6000 fade q 0.05 0.14 0.08"),
                       Sx(0.12, 0.8f, "synth 0.03 sine 1500/800 fade q 0.001 0.03 0.025")}, ""},
        {"draw_change", {Sx(0, 1, "synth 0.08 pinknoise highpass 2000 fade q 0.02 0.08 0.05"),
                         Sx(0.09, 1, "synth 0.08 pinknoise highpass 2000 fade q 0.02 0.08 0.05"),
                         Sx(0.18, 1, "synth 0.08 pinknoise highpass 2000 fade q 0.02 0.08 0.05"),
                         Sx(0.28, 0.9f, "synth 0.14 sine 1046/1568 fade q 0.003 0.14 0.1")}, ""},
        {"collect_now", {Note(0, 1, "1319", 0.35, "triangle"), Note(0.06, 1, "1568", 0.35, "triangle"),
                         Note(0.12, 1, "1760", 0.35, "triangle"), Note(0.18, 1, "2093", 0.35, "triangle"),
                         Note(0.24, 1, "2637", 0.45, "triangle")}, kRoom},
        {"collect_fly", {Sx(0, 1, "synth 0.45 pinknoise highpass 800 lowpass 7000 fade q 0.15 0.45 0.25"),
                         Sx(0.05, 0.5f, "synth 0.4 sine 1200/2400 fade q 0.05 0.4 0.3")}, ""},
        {"open_chest", {Sx(0, 0.7f, "synth 0.35 sawtooth 110:160 lowpass 900 tremolo 30 60 fade q 0.02 0.35 0.1"),
                        Note(0.3, 0.9f, "C5", 0.8), Note(0.38, 0.9f, "E5", 0.8), Note(0.46, 0.9f, "G5", 0.8),
                        Note(0.54, 1, "C6", 0.9)}, kRoom},
        {"level_up", {Note(0, 1, "C5", 0.3, "triangle"), Note(0.11, 1, "E5", 0.3, "triangle"),
                      Note(0.22, 1, "G5", 0.3, "triangle"), Note(0.33, 1, "C6", 0.9, "triangle"), Note(0.33, 0.8f, "E5", 0.9),
                      Note(0.33, 0.8f, "G5", 0.9), Sx(0.4, 0.3f, "synth 0.7 sine 2093/4186 synth 0.7 sine amod 20 fade q 0.01 0.7 0.6")},
         kHall},
        {"achieve", {Note(0, 1, "G5", 1.0), Note(0.03, 1, "B5", 1.0), Note(0.06, 1, "D6", 1.0), Note(0.09, 0.8f, "G6", 0.9),
                     Sx(0.15, 0.35f, "synth 0.8 sine 3136 synth 0.8 sine amod 16 fade q 0.01 0.8 0.7")}, kHall},
        // The special modes.
        {"slot_win", {Note(0, 1, "E6", 0.16, "triangle"), Note(0.1, 1, "G6", 0.16, "triangle"), Note(0.2, 1, "E6", 0.16, "triangle"),
                      Note(0.3, 1, "G6", 0.16, "triangle"), Note(0.4, 1, "E6", 0.16, "triangle"), Note(0.5, 1, "G6", 0.16, "triangle"),
                      Note(0.6, 1, "C7", 0.6, "triangle"), Note(0.6, 0.8f, "C6", 0.8), Note(0.6, 0.8f, "E6", 0.8),
                      Note(0.6, 0.8f, "G6", 0.8)}, kRoom},
        {"slot_spin", Join({Sx(0, 0.25f, "synth 1.2 sawtooth 90 lowpass 400 tremolo 16 80 fade q 0.1 1.2 0.4")},
                           Repeat("synth 0.015 square 1800 lowpass 4000 fade q 0.001 0.015 0.012", 1.0f,
                                  {0.0, 0.07, 0.14, 0.21, 0.28, 0.35, 0.42, 0.49, 0.57, 0.66, 0.76, 0.88, 1.02})), ""},
        {"florida_boat", {Sx(0, 1, "synth 1.0 sawtooth 110 synth 1.0 sawtooth mix 165 lowpass 700 fade q 0.08 1.0 0.35"),
                          Sx(0, 0.3f, "synth 1.3 pinknoise lowpass 1200 tremolo 3 50 fade q 0.2 1.3 0.5")}, ""},
        {"florida_fail", {Sx(0, 1, "synth 0.3 sawtooth 196 lowpass 1200 fade q 0.02 0.3 0.05"),
                          Sx(0.3, 1, "synth 0.3 sawtooth 185 lowpass 1200 fade q 0.02 0.3 0.05"),
                          Sx(0.6, 1, "synth 0.3 sawtooth 175 lowpass 1200 fade q 0.02 0.3 0.05"),
                          Sx(0.9, 1, "synth 0.75 sawtooth 165 lowpass 1200 tremolo 6 30 fade q 0.02 0.75 0.4")}, ""},
        {"balloon_fly", {Sx(0, 1, "synth 0.9 sine 520/1150 tremolo 7 30 fade q 0.05 0.9 0.3"),
                         Sx(0, 0.25f, "synth 0.9 pinknoise highpass 2000 fade q 0.3 0.9 0.4")}, ""},
        {"monster_arrow", {Sx(0, 1, "synth 0.4 pluck A2 fade q 0.002 0.4 0.2"),
                           Sx(0, 0.6f, "synth 0.25 pinknoise highpass 1500 fade q 0.03 0.25 0.2"),
                           Sx(0.05, 0.5f, "synth 0.2 sine 900/300 fade q 0.005 0.2 0.15")}, ""},
        {"poker", {Sx(0, 1, "synth 0.03 whitenoise highpass 2500 fade q 0.001 0.03 0.028"),
                   Sx(0, 0.6f, "synth 0.06 sine 2900 fade q 0.001 0.06 0.055"),
                   Sx(0.07, 0.9f, "synth 0.03 whitenoise highpass 2500 fade q 0.001 0.03 0.028"),
                   Sx(0.07, 0.5f, "synth 0.06 sine 3300 fade q 0.001 0.06 0.055")}, ""},
        {"fire", Join({Sx(0, 1, "synth 1.2 brownnoise lowpass 1500 tremolo 9 70 fade q 0.2 1.2 0.5")},
                      Repeat("synth 0.02 whitenoise highpass 1500 fade q 0.001 0.02 0.018", 0.55f,
                             {0.1, 0.27, 0.41, 0.63, 0.8, 0.95})), ""},
        {"fire_launch", {Sx(0, 1, "synth 0.5 pinknoise highpass 500 fade q 0.3 0.5 0.15"),
                         Sx(0.45, 1, "synth 0.7 sine 90/35 fade q 0.005 0.7 0.6"),
                         Sx(0.45, 0.6f, "synth 0.6 brownnoise lowpass 700 fade q 0.005 0.6 0.55")}, ""},
        {"appletree_water", {Sx(0, 1, "synth 0.9 pinknoise highpass 700 lowpass 6000 tremolo 11 50 fade q 0.05 0.9 0.5"),
                             Sx(0.1, 0.5f, "synth 0.06 sine 500/1400 fade q 0.003 0.06 0.05"),
                             Sx(0.25, 0.5f, "synth 0.06 sine 600/1500 fade q 0.003 0.06 0.05"),
                             Sx(0.38, 0.5f, "synth 0.06 sine 450/1300 fade q 0.003 0.06 0.05"),
                             Sx(0.55, 0.5f, "synth 0.06 sine 650/1600 fade q 0.003 0.06 0.05")}, ""},
        {"vegas_step", {Note(0, 1, "1319", 0.1, "triangle"), Note(0.07, 1, "1976", 0.2, "triangle")}, "pad 0 0.3 echo 0.8 0.7 110 0.3"},
        {"hollywood_fly", {Sx(0, 1, "synth 0.7 pinknoise highpass 1000 lowpass 8000 synth 0.7 sine amod 3/9 fade q 0.25 0.7 0.35"),
                           Sx(0.3, 0.3f, "synth 0.4 sine 2637/3520 fade q 0.01 0.4 0.35")}, ""},
        {"bomb", {Sx(0, 1, "synth 1.5 brownnoise lowpass 800 overdrive 10 fade q 0.005 1.5 1.4"),
                  Sx(0, 1, "synth 0.8 sine 110/30 fade q 0.003 0.8 0.75"),
                  Sx(0, 0.5f, "synth 0.15 whitenoise fade q 0.001 0.15 0.14")}, ""},
        {"mole_hit", {Sx(0, 1, "synth 0.15 sine 520/180 fade q 0.002 0.15 0.13"),
                      Sx(0, 0.6f, "synth 0.05 brownnoise lowpass 1000 fade q 0.001 0.05 0.045"),
                      Sx(0, 0.5f, "synth 0.12 square 260:90 lowpass 1500 fade q 0.002 0.12 0.1")}, ""},
        {"mole_appear", {Sx(0, 1, "synth 0.14 sine 220/760 fade q 0.005 0.14 0.08"),
                         Sx(0.12, 0.4f, "synth 0.05 whitenoise highpass 3000 fade q 0.002 0.05 0.045")}, ""},
        {"diamond_collect", {Note(0, 1, "2093", 0.9, "sine"), Note(0.05, 0.8f, "2637", 0.85, "sine"),
                             Note(0.1, 0.7f, "3136", 0.8, "sine"), Note(0.15, 0.5f, "4186", 0.7, "sine")}, kRoom},
        {"yosemite_ice", {Sx(0, 1, "synth 0.05 whitenoise highpass 2500 fade q 0.001 0.05 0.045"),
                          Sx(0.03, 0.7f, "synth 0.08 whitenoise highpass 4000 fade q 0.001 0.08 0.075"),
                          Note(0.05, 0.6f, "3520", 0.6, "sine"), Note(0.12, 0.5f, "4186", 0.5, "sine")}, kRoom},
        {"yosemite_raise", {Sx(0, 1, "synth 0.9 sine 330/990 synth 0.9 sine amod 10 fade q 0.2 0.9 0.3"),
                            Sx(0, 0.4f, "synth 0.9 triangle 660/1980 fade q 0.2 0.9 0.3")}, ""},
        {"climb_ladder", {Sx(0, 1, "synth 0.07 sine 300/200 fade q 0.001 0.07 0.065"),
                          Sx(0, 0.4f, "synth 0.03 brownnoise lowpass 2000 fade q 0.001 0.03 0.028"),
                          Sx(0.15, 1, "synth 0.07 sine 360/240 fade q 0.001 0.07 0.065"),
                          Sx(0.15, 0.4f, "synth 0.03 brownnoise lowpass 2000 fade q 0.001 0.03 0.028"),
                          Sx(0.3, 1, "synth 0.07 sine 420/280 fade q 0.001 0.07 0.065"),
                          Sx(0.3, 0.4f, "synth 0.03 brownnoise lowpass 2000 fade q 0.001 0.03 0.028")}, ""},
        {"cowboy_catch", {Sx(0, 1, "synth 0.06 whitenoise highpass 2000 fade q 0.001 0.06 0.055"),
                          Sx(0, 0.6f, "synth 0.08 sine 2500/400 fade q 0.001 0.08 0.07"), Note(0.1, 0.7f, "E5", 0.6)}, ""},
        {"cowboy_rope", {Sx(0, 1, "synth 0.9 pinknoise highpass 800 lowpass 5000 synth 0.9 sine amod 4 fade q 0.1 0.9 0.3")}, ""},
        {"virus_clear", {Sx(0, 1, "synth 0.5 sine 1800/400 fade q 0.002 0.5 0.45"),
                         Sx(0, 0.5f, "synth 0.4 whitenoise highpass 3000 tremolo 30 80 fade q 0.01 0.4 0.38"),
                         Note(0.15, 0.5f, "2637", 0.4, "sine")}, ""},
        {"virus_spread", {Sx(0, 1, "synth 0.5 sawtooth 220:110 lowpass 1200 tremolo 14 60 fade q 0.02 0.5 0.2"),
                          Sx(0, 0.4f, "synth 0.5 pinknoise lowpass 900 fade q 0.02 0.5 0.3")}, ""},
        {"niagarafalls_rush", {Sx(0, 1, "synth 1.8 pinknoise lowpass 2500 fade q 0.4 1.8 0.7"),
                               Sx(0, 0.6f, "synth 1.8 brownnoise fade q 0.4 1.8 0.7")}, ""},
        // The goose screens.
        {"egg_open", {Sx(0, 1, "synth 0.04 whitenoise highpass 2000 fade q 0.001 0.04 0.035"),
                      Sx(0.05, 0.8f, "synth 0.03 whitenoise highpass 2500 fade q 0.001 0.03 0.028"), Note(0.12, 0.8f, "C6", 0.7),
                      Note(0.2, 0.8f, "E6", 0.7), Note(0.28, 0.8f, "G6", 0.8)}, kRoom},
        {"egg_close", {Sx(0, 1, "synth 0.2 sine 420/140 fade q 0.003 0.2 0.17"),
                       Sx(0, 0.5f, "synth 0.08 brownnoise lowpass 700 fade q 0.002 0.08 0.07")}, ""},
    };
}

// A rising sparkle under a spoken "bingo".
std::vector<Layer> BingoJingle() {
    // The four notes start 0.06 s apart, and the last rings until 0.18 + 0.9 = 1.08 s. Gains are
    // relative to each layer's own peak, so values of 0.2 to 0.55 keep the jingle behind a voice
    // at 1.0.
    return {Note(0, 0.5f, "C5", 0.5), Note(0.06, 0.5f, "E5", 0.5), Note(0.12, 0.5f, "G5", 0.5), Note(0.18, 0.55f, "C6", 0.9),
            Sx(0.2, 0.2f, "synth 0.8 sine 2093/4186 synth 0.8 sine amod 20 fade q 0.01 0.8 0.7")};
}

struct SpokenSpec {
    std::string name;
    std::string words;
    // Decides more than the grouping: a Call is brought to -16 LUFS and may last 1.5 s, an Effect
    // to -18 LUFS and 2 s.
    ClipKind kind;
    std::vector<Layer> under;  // sounds under the voice
    // Seconds from the clip's start to the voice. At 0.05 the jingle's first note is struck just
    // before the word.
    double voiceAt;
};

// Nothing here depends on who speaks, because BuildRecipes asks for the list once per voice. It
// holds 75 numbers, 5 short calls and 6 effects, 86 lines in all, so two voices make 172 clips.
std::vector<SpokenSpec> SpokenSpecs() {
    std::vector<SpokenSpec> specs;
    // Both ends count. The name is the bare number, while the spoken text is the column letter, a
    // 70 ms SSML pause that keeps letter and number apart, and the number.
    for (int n = 1; n <= 75; ++n)
        specs.push_back({std::to_string(n),
                         std::string(1, framework::SoundCatalogue::ColumnLetter(n)) + " <break time=\"70ms\"/> " + std::to_string(n),
                         ClipKind::Call, {}, 0});
    specs.push_back({"ready", "Ready?", ClipKind::Call, {}, 0});
    specs.push_back({"go", "Go!", ClipKind::Call, {}, 0});
    specs.push_back({"321go3", "Three!", ClipKind::Call, {}, 0});
    specs.push_back({"321go2", "Two!", ClipKind::Call, {}, 0});
    specs.push_back({"321go1", "One!", ClipKind::Call, {}, 0});
    // As a Call this would be too long: the notes fall from G5 to C5 starting at 0.8 s, and the
    // last ends at 1.04 + 0.8 = 1.84 s, past a Call's 1.5 s.
    specs.push_back({"round_over", "Round over!", ClipKind::Effect,
                     {Note(0.8, 0.6f, "G5", 0.6), Note(0.92, 0.6f, "E5", 0.6), Note(1.04, 0.6f, "C5", 0.8)}, 0});
    // "bingo" and "bingo1" say the same word over the same jingle. They are still two clips with
    // two keys, because the name is part of the path and the path is part of the key.
    specs.push_back({"bingo", "Bingo!", ClipKind::Effect, BingoJingle(), 0.05});
    specs.push_back({"bingo1", "Bingo!", ClipKind::Effect, BingoJingle(), 0.05});
    specs.push_back({"bingo2", "Double bingo!", ClipKind::Effect, BingoJingle(), 0.05});
    specs.push_back({"bingo3", "Triple bingo!", ClipKind::Effect, BingoJingle(), 0.05});
    specs.push_back({"bingo4", "Quadruple bingo!", ClipKind::Effect, BingoJingle(), 0.05});
    return specs;
}

std::vector<TrackPlan> MusicPlans() {
    // Arguments are matched by position: in the first plan 60, 100 and 16 are tonic, tempo and
    // bars, and the closing true, true, 11 are pad, percussion and seed. Swapped integers or bools
    // still compile.
    auto plan = [](std::string name, int tonic, double bpm, int bars, std::vector<int> progression, bool sevenths,
                   Instrument chords, Accompaniment accompaniment, Instrument lead, bool pad, bool percussion, uint32_t seed) {
        TrackPlan p;
        p.name = std::move(name);
        p.tonic = tonic;
        p.bpm = bpm;
        p.bars = bars;
        p.progression = std::move(progression);
        p.sevenths = sevenths;
        p.chords = chords;
        p.accompaniment = accompaniment;
        p.lead = lead;
        p.pad = pad;
        p.percussion = percussion;
        p.seed = seed;
        return p;
    };
    using I = Instrument;
    using A = Accompaniment;
    return {
        // A bright morning in C: I vi IV V, piano arpeggios and a bell tune.
        plan("bg_1", 60, 100, 16, {0, 5, 3, 4}, false, I::EPiano, A::Arpeggio, I::Bell, true, true, 11),
        // A lazy afternoon in F: soft seventh chords and a flute.
        plan("bg_2", 65, 80, 12, {0, 2, 3, 4}, true, I::EPiano, A::Sustained, I::Flute, true, false, 23),
        // A bouncy game in G: plucked off-beat chords and a marimba.
        plan("bg_3", 55, 116, 16, {0, 3, 5, 4}, false, I::Pluck, A::Offbeat, I::Marimba, false, true, 37),
        // An evening in D, starting on the relative minor: harp arpeggios and a flute.
        plan("bg_4", 62, 88, 12, {5, 3, 0, 4}, false, I::Pluck, A::Arpeggio, I::Flute, true, false, 41),
        // A calm pad in E flat with a music-box tune.
        plan("background", 63, 72, 12, {0, 3, 1, 4}, true, I::Pad, A::Sustained, I::Bell, false, false, 53),
    };
}

std::vector<ClipRecipe> BuildRecipes() {
    std::vector<ClipRecipe> all;
    for (const EffectSpec& spec : EffectSpecs()) {
        ClipRecipe r;
        r.name = spec.name;
        r.kind = ClipKind::Effect;
        r.layers = spec.layers;
        r.post = Words(spec.post);
        all.push_back(std::move(r));
    }
    // The voice loop is the outer one, so the clips of one voice stay together in the list. Both
    // voices use the same names, and the folder alone keeps "Female/17.ogg" and "Male/17.ogg"
    // apart.
    for (const VoiceSpec& voice : ClipRecipes::Voices())
        for (const SpokenSpec& spec : SpokenSpecs()) {
            ClipRecipe r;
            r.name = spec.name;
            r.folder = voice.folder;
            r.kind = spec.kind;
            r.voice = voice;
            r.layers = spec.under;
            // The voice goes after the sounds under it. Key lists layers in this order, so moving
            // it would change the keys of lines that have such sounds.
            r.layers.push_back(Say(spec.voiceAt, 1.0f, spec.words));
            // Silence for the tail, then a lighter reverb than kRoom's: reverberance 15, room
            // scale 40 and the wet sound turned down by 6 dB, which keeps the words clear.
            r.post = Words("pad 0 0.2 reverb 15 50 40 100 0 -6");
            all.push_back(std::move(r));
        }
    for (TrackPlan& plan : MusicPlans()) {
        ClipRecipe r;
        // Has to come before the move below, which takes the plan's name along with it.
        r.name = plan.name;
        r.kind = ClipKind::Music;
        r.music = std::move(plan);
        all.push_back(std::move(r));
    }
    return all;
}
}  // namespace

std::string ClipRecipe::RelativePath() const { return (folder.empty() ? "" : folder + "/") + name + ".ogg"; }

const std::vector<ClipRecipe>& ClipRecipes::All() {
    // Built on the first call and kept to the end of the program, so references into the list stay
    // valid. That call must come after this file's constants are set up, since the recipes use
    // kRoom and kHall.
    static const std::vector<ClipRecipe> all = BuildRecipes();
    return all;
}

const std::vector<VoiceSpec>& ClipRecipes::Voices() {
    static const std::vector<VoiceSpec> voices = {{"Female", "en-us+steph", 165, 55}, {"Male", "en-us+m3", 160, 42}};
    return voices;
}

// MaxSeconds and kCeiling are not written into the key, so a change to either needs a higher
// kPipelineVersion to be noticed. The key of "click" begins "pipeline 5 path click.ogg kind 1
// target -18 rate 22050 | at 0 gain 1 synth 0.035 sine 2400/1400".
std::string ClipRecipes::Key(const ClipRecipe& r) {
    std::ostringstream out;
    // The kind goes in as its number, so reordering ClipKind changes keys. The stream keeps six
    // significant digits: 0.3f is written as 0.3, and a change beyond the sixth digit leaves the
    // key as it was.
    out << "pipeline " << kPipelineVersion << " path " << r.RelativePath() << " kind " << static_cast<int>(r.kind)
        << " target " << TargetLoudness(r.kind);
    // Music has no layers or post effects; its plan takes their place. Describe adds the
    // composer's own version, so raising that leaves the keys of other clips alone.
    if (r.kind == ClipKind::Music) {
        out << " rate " << kMusicRate << " | " << Composer::Describe(r.music);
        return out.str();
    }
    out << " rate " << kClipRate;
    for (const Layer& layer : r.layers) {
        out << " | at " << layer.at << " gain " << layer.gain;
        if (!layer.speech.empty())
            out << " say " << r.voice.name << ' ' << r.voice.speed << ' ' << r.voice.pitch << " \"" << layer.speech << '"';
        for (const std::string& w : layer.sox) out << ' ' << w;
    }
    // Written even when no effects follow. It marks where the layers end: without it, moving an
    // effect from the last layer to the mix would give the same key.
    out << " | post";
    for (const std::string& w : r.post) out << ' ' << w;
    return out.str();
}

std::string ClipRecipes::Fingerprint(const ClipRecipe& recipe) {
    uint64_t h = 1469598103934665603ull;
    // Bytes are taken as unsigned. A plain char can be negative, and widening it to 64 bits would
    // set the upper bits too.
    for (unsigned char c : Key(recipe)) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen hexadecimal digits and the closing zero. Leading zeros are kept, so fingerprints
    // have one length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

double ClipRecipes::TargetLoudness(ClipKind kind) {
    // Calls sit 2 dB above effects and 6 dB above music, which helps the numbers carry over both.
    // There is no default case, so a compiler can warn about a kind added without a level; the
    // return below covers values outside the enumeration.
    switch (kind) {
        case ClipKind::Call: return -16.0;
        case ClipKind::Effect: return -18.0;
        case ClipKind::Music: return -22.0;
    }
    return -18.0;
}

double ClipRecipes::MaxSeconds(ClipKind kind) {
    switch (kind) {
        case ClipKind::Call: return 1.5;
        case ClipKind::Effect: return 2.0;
        case ClipKind::Music: return 60.0;
    }
    return 2.0;
}

}  // namespace audiogen
