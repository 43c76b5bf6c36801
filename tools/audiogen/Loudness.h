#pragma once
// Loudness of a clip as a listener hears it (integrated loudness, K-weighted and gated over
// 400 ms blocks, in LUFS) and the levelling that brings clips of one kind to one loudness.
#include "tools/audiogen/Wave.h"

namespace audiogen {

class Loudness {
public:
    // Integrated loudness in LUFS; clips shorter than one block are measured as one block.
    // -70 for silence.
    static double Integrated(const Wave& wave);
    // Brings the clip to `targetLufs` while keeping every sample under `ceiling` (linear),
    // with the limiter below for the peaks.
    static void Match(Wave& wave, double targetLufs, float ceiling);
    // Keeps every sample under `ceiling` with a look-ahead limiter whose gain ramps in and out
    // over a few milliseconds around each peak (no clicks).
    static void Limit(Wave& wave, float ceiling);
};

}  // namespace audiogen
