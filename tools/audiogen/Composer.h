#pragma once
// Composes and renders the background tracks: a loop of diatonic chords (one per bar), a bass
// line, an accompaniment pattern and a melody in the key, with soft envelopes throughout. The
// loop is rendered circularly (notes that ring past the end sound again at the start), so it
// repeats without a seam.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/audiogen/Wave.h"

namespace audiogen {

enum class Instrument { EPiano, Pad, Bell, Pluck, Flute, Marimba, Bass, Kick, Shaker };
enum class Accompaniment { Sustained, Arpeggio, Offbeat };

struct TrackPlan {
    std::string name;
    int tonic = 60;                // MIDI note of the key's tonic (60: middle C)
    double bpm = 100;
    int bars = 16;                 // 4/4 bars in the loop
    std::vector<int> progression;  // scale degrees 0..6 of the major scale, one chord a bar, repeated
    bool sevenths = false;         // chords with their seventh (softer, jazzier)
    Instrument chords = Instrument::EPiano;
    Accompaniment accompaniment = Accompaniment::Sustained;
    Instrument lead = Instrument::Bell;
    bool pad = false;              // a soft sustained pad under the accompaniment
    bool percussion = false;       // a quiet kick and shaker
    uint32_t seed = 1;             // the melody's choices

    double Seconds() const { return bars * 4 * 60.0 / bpm; }
};

struct ComposedNote {
    Instrument instrument;
    double beat;    // start, in beats from the loop start
    double beats;   // held length
    int midi;       // pitch (MIDI number); unused by the kick and the shaker
    float gain;
    float pan;      // -1 left .. 1 right
};

class Composer {
public:
    // The notes of one loop: accompaniment, bass, melody and percussion.
    static std::vector<ComposedNote> Compose(const TrackPlan& plan);
    // The loop as stereo samples, exactly plan.Seconds() long.
    static Wave Render(const TrackPlan& plan, int rate);
    // Everything that decides the track's sound, as text (changes when the plan changes).
    static std::string Describe(const TrackPlan& plan);
    // The MIDI note of a scale degree (any integer, 7 = the tonic an octave up).
    static int ScaleNote(int tonic, int degree);
};

}  // namespace audiogen
