/*
 * Measures a clip's loudness and sets it by gain and peak limiting. Integrated filters each
 * channel, sums the squares into one power per frame, averages those over overlapping blocks and
 * gates the block means twice. Match loops over Integrated, Scale and Limit, because each limiting
 * pass changes the loudness just set. Limit works out one gain per frame for all channels before
 * it touches a sample.
 */
#include "tools/audiogen/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace audiogen {
namespace {
constexpr double kSilence = -70.0;

// A second-order filter whose coefficients are already divided by a0. z1 and z2 carry the past
// from sample to sample, so one instance must see one channel's samples in order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0.0, z2 = 0.0;
    double Step(double x) {
        const double y = b0 * x + z1;
        // z1 takes the old z2, so it has to be updated first.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting: a high shelf (+4 dB above ~1.7 kHz, the head's effect)
// and a high pass (~38 Hz), made for the clip's sample rate by the bilinear transform.
std::pair<Biquad, Biquad> KWeighting(int rate) {
    const double pi = std::numbers::pi;
    double k = std::tan(pi * 1681.974450955533 / rate);
    double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    k = std::tan(pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1.0 + k / q + k * k;
    Biquad highPass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    return {shelf, highPass};
}

// K-weighted squares summed over the channels, per frame.
std::vector<double> WeightedPower(const Wave& wave) {
    const size_t frames = wave.Frames();
    std::vector<double> power(frames, 0.0);
    for (int ch = 0; ch < wave.channels; ++ch) {
        // Fresh filters for each channel keep one channel's history out of the next.
        auto [shelf, highPass] = KWeighting(wave.rate);
        for (size_t i = 0; i < frames; ++i) {
            const double y = highPass.Step(shelf.Step(wave.samples[i * wave.channels + ch]));
            power[i] += y * y;
        }
    }
    return power;
}

// The mean square is a power, hence the factor 10: a mean of 1.0 gives -0.691. Zero is caught
// first because its logarithm is minus infinity.
double ToLufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : kSilence; }
}  // namespace

double Loudness::Integrated(const Wave& wave) {
    const std::vector<double> power = WeightedPower(wave);
    if (power.empty()) return kSilence;
    const size_t block = static_cast<size_t>(0.4 * wave.rate);
    // Blocks overlap by three quarters: at 22050 Hz a block is 8820 frames and a new one starts
    // every 2205.
    const size_t hop = std::max<size_t>(1, block / 4);
    std::vector<double> blocks;
    if (power.size() <= block) {
        double sum = 0;
        for (double p : power) sum += p;
        blocks.push_back(sum / static_cast<double>(power.size()));
    } else {
        for (size_t start = 0; start + block <= power.size(); start += hop) {
            double sum = 0;
            for (size_t i = start; i < start + block; ++i) sum += power[i];
            blocks.push_back(sum / static_cast<double>(block));
        }
    }
    // Averages the powers of the blocks strictly above the gate, not their decibel values; 0 when
    // no block passes.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double z : blocks)
            if (ToLufs(z) > gate) {
                sum += z;
                ++n;
            }
        return n ? sum / n : 0.0;
    };
    const double absolute = gatedMean(kSilence);
    if (absolute <= 0) return kSilence;
    // The second gate lies 10 below the mean of the first: if that mean is -20, blocks at -30 or
    // lower no longer count, so pauses don't pull the result down.
    return std::max(kSilence, ToLufs(gatedMean(ToLufs(absolute) - 10.0)));
}

void Loudness::Match(Wave& wave, double targetLufs, float ceiling) {
    // Limiting takes some loudness away; a few rounds of gain and limiting reach the target.
    for (int round = 0; round < 12; ++round) {
        const double now = Integrated(wave);
        // Silence has no gain that would reach the target, so it is left as it is.
        if (now <= kSilence || std::fabs(now - targetLufs) < 0.1) return;
        wave.Scale(static_cast<float>(std::pow(10.0, (targetLufs - now) / 20.0)));
        Limit(wave, ceiling);
    }
}

void Loudness::Limit(Wave& wave, float ceiling) {
    const size_t frames = wave.Frames();
    if (frames == 0 || wave.Peak() <= ceiling) return;
    std::vector<float> gain(frames, 1.0f);
    for (size_t i = 0; i < frames; ++i)
        for (int ch = 0; ch < wave.channels; ++ch) {
            const float s = std::fabs(wave.samples[i * wave.channels + ch]);
            // The channels share the lowest gain any of them needs, which keeps the stereo
            // balance. With a ceiling of 0.5, a sample of 0.8 asks for 0.625.
            if (s > ceiling) gain[i] = std::min(gain[i], ceiling / s);
        }
    // The gain falls linearly over 3 ms before a peak and recovers over 80 ms after it, so
    // it never rises above what any sample needs.
    const float attack = 1.0f / std::max(1.0f, 0.003f * wave.rate);
    const float release = 1.0f / std::max(1.0f, 0.08f * wave.rate);
    // Running backwards spreads each dip to the frames before it. At 22050 Hz the step is about
    // 0.015, so a dip to 0.625 begins some 25 frames early. Both passes only lower gains, so the
    // ceiling still holds.
    for (size_t i = frames - 1; i-- > 0;) gain[i] = std::min(gain[i], gain[i + 1] + attack);
    for (size_t i = 1; i < frames; ++i) gain[i] = std::min(gain[i], gain[i - 1] + release);
    for (size_t i = 0; i < frames; ++i)
        for (int ch = 0; ch < wave.channels; ++ch) wave.samples[i * wave.channels + ch] *= gain[i];
}

}  // namespace audiogen
