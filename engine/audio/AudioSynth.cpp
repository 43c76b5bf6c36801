/*
 * Synthesises sounds from names by adding decaying notes into a float buffer and converting the
 * sum to 16-bit samples. ForName lowercases the name, picks a recipe by the first matching rule,
 * and has AddNote mix each note in at its start time. Only the music recipe is marked as looping.
 */
#include "engine/audio/AudioSynth.h"
#include "engine/TextUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);

enum class Wave { Sine, Square, Triangle };

float Oscillator(Wave wave, float phase) {
    switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Square: return phase - std::floor(phase) < 0.5f ? 0.6f : -0.6f;
    case Wave::Triangle: {
        const float p = phase - std::floor(phase);
        // Phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1, then the wave climbs back.
        return 4.0f * std::fabs(p - 0.5f) - 1.0f;
    }
    }
    return 0.0f;
}

// Adds one note (a frequency sweep from f0 to f1) with a short attack and exponential decay.
void AddNote(std::vector<float>& out, float start, float seconds, float f0, float f1, Wave wave, float gain,
             float decay = 6.0f) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(seconds * kRate);
    // The buffer only grows, and notes are added to what it holds, so overlapping notes sound
    // together.
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float f = f0 + (f1 - f0) * (t / seconds);
        // Phase is summed step by step so that the wave stays continuous while the frequency
        // sweeps.
        phase += f / kRate;
        // A 4 ms rise here and a 10 ms fall below keep the note from starting or ending with a
        // click.
        const float attack = std::min(1.0f, t / 0.004f);
        const float release = std::min(1.0f, (seconds - t) / 0.01f);
        // Decay is relative to the note's length: with decay 6 the factor falls to about 0.0025 at
        // the end, whether the note is short or long.
        const float envelope = attack * release * std::exp(-decay * t / seconds);
        out[first + i] += Oscillator(wave, phase) * envelope * gain;
    }
}

// Summed notes can pass 1, so each value is clamped first; otherwise the conversion could wrap
// around. Full scale becomes 32000, just inside the 16-bit limit of 32767.
std::vector<int16_t> ToPcm(const std::vector<float>& in) {
    std::vector<int16_t> out(in.size());
    for (size_t i = 0; i < in.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(in[i], -1.0f, 1.0f) * 32000.0f));
    return out;
}

// Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880 Hz and 3 about 523 Hz.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

bool Has(const std::string& name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (name.find(w) != std::string::npos) return true;
    return false;
}

std::vector<float> Music() {
    // C, A minor, F, G: two seconds each, soft pads with a plucked top note, eight seconds.
    const int chords[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
    std::vector<float> out(static_cast<size_t>(8.0f * kRate), 0.0f);
    for (int c = 0; c < 4; ++c) {
        const float start = 2.0f * static_cast<float>(c);
        for (int n : chords[c]) AddNote(out, start, 2.0f, Note(n), Note(n), Wave::Sine, 0.07f, 1.2f);
        // The four beats pluck chord notes 0, 1, 2 and 0 again, one octave above the pad.
        for (int beat = 0; beat < 4; ++beat)
            AddNote(out, start + 0.5f * static_cast<float>(beat), 0.45f, Note(chords[c][beat % 3] + 12),
                    Note(chords[c][beat % 3] + 12), Wave::Triangle, 0.05f, 5.0f);
    }
    // Holds the loop at exactly 176400 samples, so each repeat starts on the beat.
    out.resize(static_cast<size_t>(8.0f * kRate));
    return out;
}

// The two-character limit keeps stoi within range. "7" and "07" both give 7, while "0" and "76"
// are refused.
bool NumberCall(const std::string& name, int& number) {
    if (name.empty() || name.size() > 2 || !std::all_of(name.begin(), name.end(), ::isdigit)) return false;
    number = std::stoi(name);
    return number >= 1 && number <= 75;
}

}  // namespace

AudioSynth::Sound AudioSynth::ForName(std::string_view rawName) {
    const std::string name = ToLowerAscii(rawName);
    std::vector<float> out;
    int number = 0;
    // The order of the tests decides names that fit several rules: "wrong_bingo" gets the error
    // sound because that test comes before the reward one.
    if (name.rfind("bg", 0) == 0 || Has(name, {"music", "background"})) {
        return {ToPcm(Music()), true};
    } else if (Has(name, {"wrong", "fail", "error"})) {
        AddNote(out, 0.0f, 0.18f, 220.0f, 140.0f, Wave::Square, 0.35f, 3.0f);
    } else if (NumberCall(name, number)) {
        // Two short tones: the column (B I N G O) then the number within it.
        const int column = (number - 1) / 15;
        AddNote(out, 0.0f, 0.12f, Note(column * 2), Note(column * 2), Wave::Sine, 0.5f, 3.0f);
        // For 20 the column is 1, so the first tone is Note(2); the second is Note(2 + 7 + 4 / 3),
        // which is Note(10). Integer division gives three neighbouring numbers the same second
        // tone.
        AddNote(out, 0.14f, 0.2f, Note(column * 2 + 7 + (number - 1) % 15 / 3), Note(column * 2 + 7 + (number - 1) % 15 / 3),
                Wave::Sine, 0.5f, 4.0f);
    } else if (Has(name, {"bingo", "level", "win", "achieve", "reward", "award", "prize", "chest"})) {
        const int steps[] = {3, 7, 10, 15};
        // Notes start 0.09 s apart but last 0.3 s, so they ring into each other.
        for (int i = 0; i < 4; ++i)
            AddNote(out, 0.09f * static_cast<float>(i), 0.3f, Note(steps[i]), Note(steps[i]), Wave::Triangle, 0.35f, 4.0f);
    } else if (Has(name, {"coin", "chip", "cash", "collect", "diamond"})) {
        AddNote(out, 0.0f, 0.07f, 988.0f, 988.0f, Wave::Square, 0.25f, 1.0f);
        AddNote(out, 0.07f, 0.2f, 1319.0f, 1319.0f, Wave::Square, 0.25f, 4.0f);
    } else if (Has(name, {"daub"})) {
        AddNote(out, 0.0f, 0.09f, 660.0f, 990.0f, Wave::Sine, 0.55f, 4.0f);
    } else if (Has(name, {"click", "close", "menu", "tap", "button", "type"})) {
        AddNote(out, 0.0f, 0.03f, 1500.0f, 1200.0f, Wave::Square, 0.3f, 5.0f);
    } else {
        // The hash gives a name the same pitch each time in a run, from 300 to 1199 Hz.
        const float f = 300.0f + static_cast<float>(std::hash<std::string>{}(name) % 900);
        AddNote(out, 0.0f, 0.14f, f, f * 1.25f, Wave::Triangle, 0.4f, 4.0f);
    }
    return {ToPcm(out), false};
}

}  // namespace engine
