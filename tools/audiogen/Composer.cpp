/*
 * Turns a TrackPlan into a stereo loop in two stages. Compose writes notes timed in beats:
 * WriteMelody makes the tune first, then bar by bar the chords, bass, percussion and that tune are
 * laid down. Render turns each note into samples, and LoopMixer adds them into a buffer one loop
 * long, where tails running past the end carry on at the start. Chance comes from Dice seeded by
 * the plan, so an added or reordered draw changes what follows it.
 */
#include "tools/audiogen/Composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>

namespace audiogen {
namespace {
// Raised when the composing or the instruments change, so that every track is made anew.
constexpr int kComposerVersion = 2;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};

// A small deterministic generator, so that a plan always gives the same tune.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    // A xorshift step. The state must not be zero, since zero would give nothing but zeros from
    // then on.
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    // 24 bits fit a float's precision exactly, so the result starts at 0 and never rounds up to 1.
    float Unit() { return static_cast<float>(Next() & 0xffffff) / static_cast<float>(0x1000000); }

private:
    uint32_t state_;
};

// C++ keeps the sign in a remainder, so -1 % 7 is -1; adding 7 and reducing again gives 6, the
// seventh degree of the octave below.
int Mod7(int d) { return ((d % 7) + 7) % 7; }

// --- Composing -------------------------------------------------------------------------

struct Slot {
    double offset;  // beats into the bar
    double length;
};
using Rhythm = std::vector<Slot>;

const std::vector<Rhythm>& Rhythms() {
    // Each rhythm runs to beat 4, and the fourth one opens with a half-beat rest. Offsets are
    // multiples of a half and exact in binary, so tests such as `offset == 2` are reliable.
    static const std::vector<Rhythm> rhythms = {
        {{0, 1}, {1, 1}, {2, 1.5}, {3.5, 0.5}},
        {{0, 1.5}, {1.5, 0.5}, {2, 1}, {3, 1}},
        {{0, 0.5}, {0.5, 0.5}, {1, 1}, {2, 2}},
        {{0.5, 0.5}, {1, 1}, {2, 0.5}, {2.5, 0.5}, {3, 1}},
        {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 2}},
    };
    return rhythms;
}
const Rhythm kCadence = {{0, 1}, {1, 3}};

// One bar of melody: its rhythm and a scale degree per note (relative to the lead's tonic).
struct MelodyBar {
    Rhythm rhythm;
    std::vector<int> degrees;
};

bool IsChordTone(int degree, int root) {
    // Counts root, third and fifth in any octave: degree 7 over root 5 gives Mod7(2) = 2, the
    // third. A seventh does not count, even when the plan has seventh chords.
    const int d = Mod7(degree - root);
    return d == 0 || d == 2 || d == 4;
}

// The chord tone nearest to `from` (ties: the lower), within the melody's range.
int NearestChordTone(int from, int root) {
    // The lower side is tried first at each distance. From 3 over root 0, both 2 and 4 are one
    // step off, and 2 wins. Neighbouring chord tones are at most three degrees apart (0, 2, 4, 7),
    // so few distances are needed.
    for (int distance = 0; distance < 4; ++distance) {
        if (IsChordTone(from - distance, root) && from - distance >= -2) return from - distance;
        if (IsChordTone(from + distance, root) && from + distance <= 9) return from + distance;
    }
    return from;
}

// `pos_` holds the last degree written and each new bar goes on from it, so bars must be asked for
// in playing order. The plan and the dice are held by reference and must outlive the writer.
class MelodyWriter {
public:
    MelodyWriter(const TrackPlan& plan, Dice& dice) : plan_(plan), dice_(dice) {}

    int RootOf(int bar) const {
        // The progression repeats as often as needed, and an empty one means the tonic chord.
        // Compose picks its chords by the same rule; if the two differed, the tune would be fitted
        // to chords that are not played.
        return plan_.progression.empty() ? 0 : plan_.progression[static_cast<size_t>(bar) % plan_.progression.size()];
    }

    // A fresh bar over the chord of `bar`: chord tones on the strong beats, steps between.
    MelodyBar Write(int bar, const Rhythm& rhythm, int centre) {
        MelodyBar out{rhythm, {}};
        const int root = RootOf(bar);
        for (const Slot& slot : rhythm) {
            const bool strong = slot.offset == 0 || slot.offset == 2;
            // The second test makes the bar's first note a chord tone even in the rhythm that
            // starts on the half beat.
            if (strong || out.degrees.empty()) {
                // Up to two degrees either way, pulled one back once the tune is more than two
                // from `centre`, then snapped to the chord. With centre 2 and pos_ 5 the wish is 2
                // to 6 instead of 3 to 7.
                int wish = pos_ + dice_.Below(5) - 2;
                if (pos_ > centre + 2) wish -= 1;
                if (pos_ < centre - 2) wish += 1;
                pos_ = NearestChordTone(wish, root);
            } else {
                int step = dice_.Below(4) < 3 ? 1 : 2;
                if (dice_.Below(2) == 0) step = -step;
                // The step is turned round at the edge, not shortened: with centre 2, a step from
                // 5 to 6 becomes one from 5 to 4. The lower limit is tested second and sees the
                // step already turned.
                if (pos_ + step > centre + 3 || pos_ + step > 9) step = -std::abs(step);
                if (pos_ + step < centre - 3 || pos_ + step < -2) step = std::abs(step);
                pos_ += step;
            }
            out.degrees.push_back(pos_);
        }
        return out;
    }

    // A repeated bar over a possibly different chord: strong beats move to the nearest tone.
    MelodyBar Repeat(int bar, const MelodyBar& source) {
        MelodyBar out = source;
        const int root = RootOf(bar);
        // No dice are thrown here, so a repeat leaves later draws alone. With four chords in the
        // progression, a four-bar phrase meets the same chords again and nothing moves. Otherwise
        // clashing strong beats shift, such as 3 to 2 over root 0.
        for (size_t i = 0; i < out.rhythm.size(); ++i) {
            const double offset = out.rhythm[i].offset;
            if ((offset == 0 || offset == 2) && !IsChordTone(out.degrees[i], root))
                out.degrees[i] = NearestChordTone(out.degrees[i], root);
        }
        if (!out.degrees.empty()) pos_ = out.degrees.back();
        return out;
    }

    // A closing bar: a short note and a long one, both chord tones, the last near `towards`.
    MelodyBar Cadence(int bar, int towards) {
        MelodyBar out{kCadence, {}};
        const int root = RootOf(bar);
        out.degrees.push_back(NearestChordTone(pos_ + (dice_.Below(2) ? 1 : -1), root));
        // The target is snapped to this bar's chord, so the end may lie beside it: aiming at 2
        // over root 4 lands on 1, one step from the target.
        pos_ = NearestChordTone(towards, root);
        out.degrees.push_back(pos_);
        return out;
    }

    void StartAt(int degree) { pos_ = degree; }

private:
    const TrackPlan& plan_;
    Dice& dice_;
    int pos_ = 2;
};

// Phrases of four bars: A, a variant of A, a contrasting B, and A again closing towards the
// loop's first note (loops shorter than 16 bars drop the middle phrases).
std::vector<MelodyBar> WriteMelody(const TrackPlan& plan, Dice& dice) {
    MelodyWriter writer(plan, dice);
    const auto& rhythms = Rhythms();
    auto pick = [&] { return rhythms[static_cast<size_t>(dice.Below(static_cast<int>(rhythms.size())))]; };
    // All four are drawn up front in this order, though r3 is first used in loops of 12 bars and
    // r4 in loops of 16. The number of draws before the first note thus does not depend on the
    // length.
    const Rhythm r1 = pick(), r2 = pick(), r3 = pick(), r4 = pick();
    // Bars left over get no tune: 10 bars make two phrases, and the last two bars have
    // accompaniment alone.
    const int phrases = std::max(1, plan.bars / 4);
    std::vector<MelodyBar> a;
    writer.StartAt(2);
    a.push_back(writer.Write(0, r1, 2));
    a.push_back(writer.Write(1, r2, 2));
    a.push_back(writer.Write(2, r1, 3));
    a.push_back(writer.Cadence(3, 4));
    const int firstDegree = a.front().degrees.front();

    std::vector<MelodyBar> melody;
    // Each round adds exactly four bars, so melody[i] belongs to bar i. Sixteen bars run A,
    // variant, contrast, A; twelve run A, variant, A.
    for (int p = 0; p < phrases; ++p) {
        const int base = p * 4;
        const bool last = p == phrases - 1;
        if (p == 0) {
            // When this is the only phrase its own cadence is left out, and the closing one at the
            // end of the loop takes its place.
            melody.insert(melody.end(), a.begin(), a.end() - (last ? 1 : 0));
        } else if (last) {
            for (int i = 0; i < 3; ++i) melody.push_back(writer.Repeat(base + i, a[static_cast<size_t>(i)]));
        } else if (p % 2 == 1) {
            melody.push_back(writer.Repeat(base, a[0]));
            melody.push_back(writer.Repeat(base + 1, a[1]));
            melody.push_back(writer.Write(base + 2, r3, 3));
            melody.push_back(writer.Cadence(base + 3, 2));
        } else {
            melody.push_back(writer.Write(base, r4, 5));
            melody.push_back(writer.Write(base + 1, r3, 5));
            melody.push_back(writer.Write(base + 2, r4, 4));
            melody.push_back(writer.Cadence(base + 3, 4));
        }
        if (last) melody.push_back(writer.Cadence(base + 3, firstDegree));
    }
    return melody;
}

// The chord's notes, packed into the octave from F#3 so that chords move by small steps.
std::vector<int> Voicing(const TrackPlan& plan, int root) {
    std::vector<int> notes;
    const int count = plan.sevenths ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        // Thirds stacked on the root, each moved by octaves into 54 to 65, where a pitch class has
        // just one place. In C, chord I (60, 64, 67) becomes 55, 60, 64 and chord V becomes 55,
        // 59, 62.
        int note = Composer::ScaleNote(plan.tonic, root + 2 * i);
        while (note < 54) note += 12;
        while (note >= 66) note -= 12;
        notes.push_back(note);
    }
    // Folding upsets the order, and the arpeggio and the stereo spread both count from the lowest
    // note up.
    std::sort(notes.begin(), notes.end());
    return notes;
}

int BassNote(const TrackPlan& plan, int degree) {
    // Folded into 36 to 47, so a chord's fifth can end up below its root: in C, chord IV has its
    // root at 41 and its fifth at 36.
    int note = Composer::ScaleNote(plan.tonic, degree);
    while (note < 36) note += 12;
    while (note >= 48) note -= 12;
    return note;
}

void AddAccompaniment(const TrackPlan& plan, int bar, int root, std::vector<ComposedNote>& out) {
    const double at = bar * 4.0;
    const std::vector<int> chord = Voicing(plan, root);
    const Instrument inst = plan.chords;
    auto spread = [&](size_t i) { return chord.size() > 1 ? -0.35f + 0.7f * static_cast<float>(i) / static_cast<float>(chord.size() - 1) : 0.0f; };
    switch (plan.accompaniment) {
        case Accompaniment::Sustained:
            for (size_t i = 0; i < chord.size(); ++i) out.push_back({inst, at, 3.9, chord[i], 0.15f, spread(i)});
            break;
        case Accompaniment::Arpeggio: {
            static constexpr std::array<int, 8> order = {0, 1, 2, 3, 2, 1, 2, 1};
            for (size_t k = 0; k < order.size(); ++k) {
                const int idx = order[k];
                // Index 3 means the lowest note an octave up, for seventh chords too. The chord
                // 55, 60, 64 plays 55, 60, 64, 67, 64, 60, 64, 60.
                const int note = idx < static_cast<int>(chord.size()) && idx < 3 ? chord[static_cast<size_t>(idx)] : chord[0] + 12;
                out.push_back({inst, at + 0.5 * static_cast<double>(k), 1.0, note, k % 2 ? 0.11f : 0.14f, k % 2 ? 0.3f : -0.3f});
            }
            break;
        }
        case Accompaniment::Offbeat:
            for (const auto& [offset, length, gain] : {std::tuple{0.0, 1.0, 0.13f}, {1.5, 1.0, 0.10f}, {3.0, 0.8, 0.10f}})
                for (size_t i = 0; i < chord.size(); ++i) out.push_back({inst, at + offset, length, chord[i], gain, spread(i)});
            break;
    }
    if (plan.pad)
        for (size_t i = 0; i < chord.size(); ++i) out.push_back({Instrument::Pad, at, 3.9, chord[i] + 12, 0.05f, -spread(i)});
}

void AddBass(const TrackPlan& plan, int bar, int root, std::vector<ComposedNote>& out) {
    const double at = bar * 4.0;
    const int low = BassNote(plan, root), fifth = BassNote(plan, root + 4);
    // Keeps to the rhythm of the chords: with Offbeat, the bass strikes at beats 0, 1.5 and 3,
    // just where AddAccompaniment puts the chords.
    switch (plan.accompaniment) {
        case Accompaniment::Sustained:
            out.push_back({Instrument::Bass, at, 3.8, low, 0.30f, 0.0f});
            break;
        case Accompaniment::Arpeggio:
            out.push_back({Instrument::Bass, at, 1.8, low, 0.30f, 0.0f});
            out.push_back({Instrument::Bass, at + 2, 1.8, fifth, 0.24f, 0.0f});
            break;
        case Accompaniment::Offbeat:
            out.push_back({Instrument::Bass, at, 1.2, low, 0.30f, 0.0f});
            out.push_back({Instrument::Bass, at + 1.5, 1.2, low, 0.24f, 0.0f});
            out.push_back({Instrument::Bass, at + 3, 0.8, fifth, 0.24f, 0.0f});
            break;
    }
}

void AddPercussion(int bar, std::vector<ComposedNote>& out) {
    const double at = bar * 4.0;
    for (double beat : {0.0, 2.0}) out.push_back({Instrument::Kick, at + beat, 0.3, 0, 0.25f, 0.0f});
    for (int k = 0; k < 8; ++k) out.push_back({Instrument::Shaker, at + 0.5 * k, 0.1, 0, k % 2 ? 0.07f : 0.04f, 0.25f});
}

// --- Rendering -------------------------------------------------------------------------

double Ramp(double x) { return x <= 0 ? 0.0 : x >= 1 ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * x); }

double Frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Shape {
    double attack;
    double release;
};

Shape ShapeOf(Instrument inst) {
    switch (inst) {
        case Instrument::EPiano: return {0.005, 0.35};
        case Instrument::Pad: return {0.45, 1.2};
        case Instrument::Bell: return {0.003, 0.6};
        case Instrument::Pluck: return {0.003, 0.25};
        case Instrument::Flute: return {0.07, 0.2};
        case Instrument::Marimba: return {0.002, 0.2};
        case Instrument::Bass: return {0.012, 0.15};
        case Instrument::Kick:
        case Instrument::Shaker: break;
    }
    return {0.01, 0.2};
}

// One sample of a tonal instrument at t seconds into the note; `phase` is the fundamental's
// phase in cycles (kept by the caller, so that vibrato stays smooth).
double Tone(Instrument inst, double phase, double t) {
    const double p = kTwoPi * phase;
    switch (inst) {
        case Instrument::EPiano: {
            // Frequency modulation whose index falls from 1.75 towards 0.15, so the note starts
            // bright and mellows to nearly a pure sine.
            const double index = 1.6 * std::exp(-t / 0.25) + 0.15;
            return std::sin(p + index * std::sin(p)) * std::exp(-t / 1.6);
        }
        case Instrument::Pad:
            return (std::sin(p) + 0.35 * std::sin(2 * p) + 0.12 * std::sin(3 * p)) * 0.8;
        case Instrument::Bell: {
            const double index = 1.1 * std::exp(-t / 0.22) + 0.05;
            return std::sin(p + index * std::sin(4 * p)) * std::exp(-t / 1.2);
        }
        case Instrument::Pluck: {
            double sum = 0;
            // Higher partials start weaker and die sooner, the first at a rate of 2.2 per second
            // and the sixth at 7.2, so the note darkens as it rings.
            for (int k = 1; k <= 6; ++k) sum += std::sin(k * p) * std::pow(k, -1.5) * std::exp(-t * (1.2 + 1.0 * k));
            return sum;
        }
        case Instrument::Flute:
            return (std::sin(p) + 0.18 * std::sin(2 * p) + 0.07 * std::sin(3 * p)) * (0.9 + 0.1 * Ramp(t / 0.3));
        case Instrument::Marimba:
            return std::sin(p) * std::exp(-t / 0.45) + 0.25 * std::sin(4 * p) * std::exp(-t / 0.06);
        case Instrument::Bass:
            return (std::sin(p) + 0.3 * std::sin(2 * p) + 0.12 * std::sin(3 * p)) * (0.6 + 0.4 * std::exp(-t / 0.4));
        case Instrument::Kick:
        case Instrument::Shaker: break;
    }
    return 0.0;
}

class LoopMixer {
public:
    LoopMixer(size_t frames, int rate) : rate_(rate), left_(frames, 0.0), right_(frames, 0.0) {}

    void Add(size_t start, const std::vector<double>& mono, float pan) {
        // Constant-power panning: -1 is fully left, 1 fully right, and 0 gives each side 0.707, so
        // moving a note does not change its total power.
        const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
        const double gl = std::cos(angle), gr = std::sin(angle);
        const size_t n = left_.size();
        for (size_t i = 0; i < mono.size(); ++i) {
            // In a loop of 1000 frames, a 300-frame note starting at 900 ends on frame 199, so its
            // tail is not cut where the loop repeats. The loop must have at least one frame.
            const size_t at = (start + i) % n;
            left_[at] += mono[i] * gl;
            right_[at] += mono[i] * gr;
        }
    }

    Wave Take() const {
        Wave wave;
        wave.rate = rate_;
        wave.channels = 2;
        wave.samples.resize(left_.size() * 2);
        for (size_t i = 0; i < left_.size(); ++i) {
            wave.samples[2 * i] = static_cast<float>(left_[i]);
            wave.samples[2 * i + 1] = static_cast<float>(right_[i]);
        }
        return wave;
    }

private:
    int rate_;
    std::vector<double> left_, right_;
};

std::vector<double> RenderPercussion(Instrument kind, double gain, int rate, uint32_t seed) {
    std::vector<double> out;
    if (kind == Instrument::Kick) {  // a soft kick: a falling sine
        const size_t n = static_cast<size_t>(0.35 * rate);
        double phase = 0;
        for (size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate;
            // Adding up the phase keeps the wave continuous while the pitch falls from 115 Hz
            // towards 45 Hz.
            phase += (45.0 + 70.0 * std::exp(-t / 0.04)) / rate;
            // The last factor fades the sound out from 0.3 to 0.35 s. Without it the decay would
            // still be at about 11% when the samples end, which would click.
            out.push_back(gain * std::sin(kTwoPi * phase) * std::exp(-t / 0.16) * Ramp(t / 0.003) * (1 - Ramp((t - 0.3) / 0.05)));
        }
    } else {  // a shaker: short bright noise
        Dice dice(seed);
        const size_t n = static_cast<size_t>(0.12 * rate);
        double previous = 0;
        for (size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate;
            const double noise = dice.Unit() * 2.0 - 1.0;
            const double bright = noise - previous;
            previous = noise;
            out.push_back(gain * 0.5 * bright * std::exp(-t / 0.03) * Ramp(t / 0.004) * (1 - Ramp((t - 0.1) / 0.02)));
        }
    }
    return out;
}

std::vector<double> RenderNote(const ComposedNote& note, double gateSeconds, int rate, Dice& dice) {
    if (note.instrument == Instrument::Kick || note.instrument == Instrument::Shaker)
        return RenderPercussion(note.instrument, note.gain, rate, dice.Next());
    const Shape shape = ShapeOf(note.instrument);
    const double freq = Frequency(note.midi);
    // The release comes after the gate, so a note sounds longer than its written beats and
    // overlaps the next one.
    const double total = gateSeconds + shape.release;
    const size_t n = static_cast<size_t>(total * rate);
    const double velocity = note.gain * (0.92 + 0.08 * dice.Unit());
    std::vector<double> out(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        double f = freq;
        // A 5 Hz vibrato of 0.4% either way, which sets in at 0.15 s and is at full depth by 0.45
        // s. Because f varies, the phase is summed below; f * t would make it jump.
        if (note.instrument == Instrument::Flute) f *= 1.0 + 0.004 * Ramp((t - 0.15) / 0.3) * std::sin(kTwoPi * 5.0 * t);
        if (note.instrument == Instrument::Pad) f *= 1.0 + 0.002 * std::sin(kTwoPi * 0.4 * t);
        phase += f / rate;
        // Attack and release are multiplied, so a note shorter than its attack fades from the
        // level it has reached.
        const double envelope = Ramp(t / shape.attack) * (1.0 - Ramp((t - gateSeconds) / shape.release));
        out[i] = velocity * envelope * Tone(note.instrument, phase, t);
    }
    return out;
}
}  // namespace

int Composer::ScaleNote(int tonic, int degree) {
    // Rounds down for negative degrees, where plain division would round towards zero and pick the
    // wrong octave. ScaleNote(60, -1) is 60 - 12 + 11 = 59.
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return tonic + 12 * octave + kMajor[static_cast<size_t>(Mod7(degree))];
}

std::vector<ComposedNote> Composer::Compose(const TrackPlan& plan) {
    Dice dice(plan.seed);
    std::vector<ComposedNote> notes;
    const std::vector<MelodyBar> melody = WriteMelody(plan, dice);
    // The melody sits above the chords, its tonic between E4 and D#5.
    int leadTonic = plan.tonic;
    while (leadTonic < 64) leadTonic += 12;
    while (leadTonic >= 76) leadTonic -= 12;
    // Struck leads fade fast and are given more level to carry the tune.
    const float leadGain = plan.lead == Instrument::Marimba || plan.lead == Instrument::Pluck ? 0.34f : 0.24f;
    for (int bar = 0; bar < plan.bars; ++bar) {
        const int root = plan.progression.empty() ? 0 : plan.progression[static_cast<size_t>(bar) % plan.progression.size()];
        AddAccompaniment(plan, bar, root, notes);
        AddBass(plan, bar, root, notes);
        if (plan.percussion) AddPercussion(bar, notes);
        if (static_cast<size_t>(bar) < melody.size()) {
            const MelodyBar& m = melody[static_cast<size_t>(bar)];
            for (size_t i = 0; i < m.rhythm.size(); ++i)
                notes.push_back({plan.lead, bar * 4.0 + m.rhythm[i].offset, m.rhythm[i].length * 0.95,
                                 ScaleNote(leadTonic, m.degrees[i]), leadGain, 0.1f});
        }
    }
    return notes;
}

Wave Composer::Render(const TrackPlan& plan, int rate) {
    const double secondsPerBeat = 60.0 / plan.bpm;
    const size_t frames = static_cast<size_t>(std::llround(plan.Seconds() * rate));
    LoopMixer mixer(frames, rate);
    // Velocity and noise have their own stream, apart from the one Compose uses, so extra draws
    // while rendering leave the tune as it is.
    Dice dice(plan.seed ^ 0x5bd1e995u);
    for (const ComposedNote& note : Compose(plan)) {
        // Each start is rounded from its position in the whole loop, so rounding errors do not add
        // up. At 100 bpm and 32000 Hz a beat is 19200 frames.
        const size_t start = static_cast<size_t>(std::llround(note.beat * secondsPerBeat * rate));
        mixer.Add(start, RenderNote(note, note.beats * secondsPerBeat, rate, dice), note.pan);
    }
    return mixer.Take();
}

std::string Composer::Describe(const TrackPlan& plan) {
    std::ostringstream out;
    // The plan's name is left out here; ClipRecipes::Key already has it in the path. Instruments
    // and accompaniment go in as numbers, so reordering those enumerations changes the text.
    out << "composer " << kComposerVersion << " tonic " << plan.tonic << " bpm " << plan.bpm << " bars " << plan.bars
        << " progression";
    for (int d : plan.progression) out << ' ' << d;
    out << " sevenths " << plan.sevenths << " chords " << static_cast<int>(plan.chords) << " accompaniment "
        << static_cast<int>(plan.accompaniment) << " lead " << static_cast<int>(plan.lead) << " pad " << plan.pad
        << " percussion " << plan.percussion << " seed " << plan.seed;
    return out.str();
}

}  // namespace audiogen
