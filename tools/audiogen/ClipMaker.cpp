/*
 * Turns a recipe into an Ogg Vorbis file by running sox, espeak-ng and oggenc and working on the
 * samples between those runs. Speech and effects go through layers, mixing, optional effects,
 * offset removal and trimming; music is composed and looped instead. Both paths then meet for
 * levelling, the length check and encoding. Steps pass data through fixed file names in the work
 * folder, which later steps overwrite, so two clips must not be made in one folder at the same
 * time.
 */
#include "tools/audiogen/ClipMaker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/audiogen/Loudness.h"
#include "tools/audiogen/ProgramRunner.h"

namespace audiogen {
namespace {
// A raised cosine: 0 up to x = 0, 0.5 at x = 0.5 and 1 from x = 1 on. It is flat at both ends, so
// a fade starts and stops without a kink.
double Ramp(double x) { return x <= 0 ? 0.0 : x >= 1 ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * x); }

// Silence is left as it is, since its peak of 0 cannot be divided by.
void ScaleToPeak(Wave& wave, float peak) {
    const float now = wave.Peak();
    if (now > 0) wave.Scale(peak / now);
}

// The Vorbis quality: speech and effects are small mono clips, music is stereo and longer.
std::string Quality(ClipKind kind) { return kind == ClipKind::Music ? "2" : "1"; }

// A stable stream serial per clip, so that a clip made twice gives the same bytes.
std::string Serial(const std::string& path) {
    // A 32-bit FNV-1a hash of the path; the mask keeps 31 bits, so the number also fits a signed
    // 32-bit integer.
    uint32_t h = 2166136261u;
    for (unsigned char c : path) h = (h ^ c) * 16777619u;
    return std::to_string(h & 0x7fffffff);
}
}  // namespace

bool ClipMaker::Make(const ClipRecipe& recipe, const std::filesystem::path& file, std::string& error) {
    Wave wave;
    if (recipe.kind == ClipKind::Music) {
        if (!ComposeMusic(recipe, wave, error)) return false;
    } else {
        if (!MixLayers(recipe, wave, error)) return false;
        if (!recipe.post.empty() && !ApplySox(recipe.post, wave, error)) return false;
        // The offset goes before trimming, because a constant one above the silence floor would
        // make silent frames count as loud. Music skips both steps: cutting or fading its ends
        // would break the loop.
        RemoveOffset(wave);
        TrimSilence(wave, -50.0);
    }
    // Levelled only now, as the steps before it change the level. The length is checked on the
    // finished wave, after trimming has shortened it.
    Loudness::Match(wave, ClipRecipes::TargetLoudness(recipe.kind), ClipRecipes::kCeiling);
    const double seconds = wave.Seconds();
    if (seconds > ClipRecipes::MaxSeconds(recipe.kind) ||
        (recipe.kind == ClipKind::Music && seconds < ClipRecipes::kMinMusicSeconds)) {
        error = recipe.RelativePath() + " lasts " + std::to_string(seconds) + " s, outside what its kind allows";
        return false;
    }
    return Encode(wave, recipe, file, error);
}

bool ClipMaker::MixLayers(const ClipRecipe& recipe, Wave& mix, std::string& error) {
    mix = Wave{ClipRecipes::kClipRate, 1, {}};
    for (const Layer& layer : recipe.layers) {
        Wave part;
        if (!RenderLayer(recipe, layer, part, error)) return false;
        // The gain of a layer is thus its peak in the mix, however loud the program rendered it.
        ScaleToPeak(part, layer.gain);
        const size_t start = static_cast<size_t>(std::llround(layer.at * mix.rate));
        // The mix grows only when a layer ends beyond it: 1000 samples and a part of 600 starting
        // at 700 make 1300. Overlapping samples add up, and gaps stay at zero.
        if (mix.samples.size() < start + part.samples.size()) mix.samples.resize(start + part.samples.size(), 0.0f);
        for (size_t i = 0; i < part.samples.size(); ++i) mix.samples[start + i] += part.samples[i];
    }
    if (mix.samples.empty()) {
        error = recipe.RelativePath() + " has no sound";
        return false;
    }
    // Headroom for the sox effects; the level is set at the end.
    ScaleToPeak(mix, 0.5f);
    return true;
}

// Renders to a WAV file and reads it back. A layer with speech text ignores its sox arguments. The
// file is reused by the next layer, so it must be read before that one is rendered.
bool ClipMaker::RenderLayer(const ClipRecipe& recipe, const Layer& layer, Wave& out, std::string& error) {
    const std::filesystem::path wav = Temp("layer.wav");
    const std::string rate = std::to_string(ClipRecipes::kClipRate);
    // sox runs repeatably (its noise and dither seeded the same each time), so a remade clip
    // has the same bytes.
    if (!layer.speech.empty()) {
        const std::filesystem::path raw = Temp("speech.wav");
        // The "--" ends the options, so a text that begins with a dash is still spoken.
        const std::vector<std::string> speak = {"espeak-ng", "-v", recipe.voice.name, "-s", std::to_string(recipe.voice.speed),
                                                "-p", std::to_string(recipe.voice.pitch), "-m", "-w", raw.string(),
                                                "--", layer.speech};
        if (!ProgramRunner::Run(speak, error)) return false;
        // A gentle voice: no rumble, no hiss above 7.5 kHz.
        if (!ProgramRunner::Run({"sox", "-R", "-G", "-D", raw.string(), "-r", rate, "-c", "1", "-b", "16", wav.string(), "highpass", "80",
                                 "lowpass", "7500"},
                                error))
            return false;
    } else {
        // Synthesised at 44.1 kHz (sox's plucked strings need it), then brought to the clip rate.
        std::vector<std::string> args = {"sox", "-R", "-D", "-r", "44100", "-c", "1", "-n", "-b", "16", wav.string()};
        // Kept as an index because the insert below may move the vector's storage and make
        // iterators invalid. The search starts here, past the fixed arguments.
        const long chainStart = static_cast<long>(args.size());
        args.insert(args.end(), layer.sox.begin(), layer.sox.end());
        // synth makes full-scale sound: 6 dB down before the first effect after it, so that
        // the filters do not clip.
        const auto effect = std::find_if(args.begin() + chainStart, args.end(), [](const std::string& w) {
            return w == "fade" || w == "lowpass" || w == "highpass" || w == "tremolo" || w == "overdrive";
        });
        // For example, "synth 1 sine 440 fade 0.1" becomes "synth 1 sine 440 gain -6 fade 0.1".
        // With none of the listed effects present, the gain goes at the end, still ahead of the
        // rate change.
        args.insert(effect, {"gain", "-6"});
        args.insert(args.end(), {"rate", rate});
        if (!ProgramRunner::Run(args, error)) return false;
    }
    auto wave = ReadWav(wav, error);
    if (!wave) return false;
    out = std::move(*wave);
    return true;
}

bool ClipMaker::ApplySox(const std::vector<std::string>& effects, Wave& wave, std::string& error) {
    // Two files, because sox cannot write over the file it is reading. The wave is replaced only
    // once the result has been read, so a failure leaves it as it was.
    const std::filesystem::path in = Temp("mix.wav"), out = Temp("post.wav");
    if (!WriteWav(in, wave)) {
        error = "cannot write " + in.string();
        return false;
    }
    std::vector<std::string> args = {"sox", "-R", "-D", in.string(), "-b", "16", out.string()};
    args.insert(args.end(), effects.begin(), effects.end());
    if (!ProgramRunner::Run(args, error)) return false;
    auto result = ReadWav(out, error);
    if (!result) return false;
    wave = std::move(*result);
    return true;
}

// The loop is played twice through the reverb and the second pass kept: its start then holds
// the tail of its own end, so the track loops without a seam.
bool ClipMaker::ComposeMusic(const ClipRecipe& recipe, Wave& out, std::string& error) {
    Wave loop = Composer::Render(recipe.music, ClipRecipes::kMusicRate);
    // Leaves headroom for the reverb, which adds to the signal.
    ScaleToPeak(loop, 0.45f);
    Wave twice = loop;
    twice.samples.insert(twice.samples.end(), loop.samples.begin(), loop.samples.end());
    if (!ApplySox({"reverb", "40", "50", "70", "80", "8", "-5"}, twice, error)) return false;
    // The copy below reads up to twice the loop's samples, so a shorter result would take it past
    // the end.
    if (twice.Frames() < 2 * loop.Frames() || twice.channels != 2) {
        error = recipe.RelativePath() + ": the reverb changed the track's length";
        return false;
    }
    // The positions count samples, not frames: a stereo loop of 1000 frames has 2000 samples, so
    // samples 2000 to 3999 are kept, which are frames 1000 to 1999.
    out = Wave{loop.rate, 2, std::vector<float>(twice.samples.begin() + static_cast<long>(loop.samples.size()),
                                                 twice.samples.begin() + static_cast<long>(2 * loop.samples.size()))};
    return true;
}

void ClipMaker::RemoveOffset(Wave& wave) {
    // The share of the last output carried into the next, about 0.997 at 44100 Hz. A constant
    // input of 0.1 gives 0.1, then 0.0997, and so fades to nothing, because only changes of the
    // input add to it.
    const double keep = 1.0 - 2.0 * std::numbers::pi * 20.0 / wave.rate;
    for (int ch = 0; ch < wave.channels; ++ch) {
        // Channels are interleaved, so each one is filtered on its own with a fresh state.
        double previousIn = 0, previousOut = 0;
        for (size_t i = 0; i < wave.Frames(); ++i) {
            float& s = wave.samples[i * wave.channels + ch];
            const double out = s - previousIn + keep * previousOut;
            // The input must be remembered before the filtered value overwrites it in place.
            previousIn = s;
            previousOut = out;
            s = static_cast<float>(out);
        }
    }
}

void ClipMaker::TrimSilence(Wave& wave, double floorDb) {
    const size_t frames = wave.Frames();
    const float peak = wave.Peak();
    // Leaves an empty or silent wave alone; with no frames, the "frames - 1" below would wrap
    // round.
    if (frames == 0 || peak <= 0) return;
    // The floor is relative to the peak: -50 dB is a factor of about 0.0032, so a peak of 0.5
    // gives about 0.0016.
    const float floor = peak * static_cast<float>(std::pow(10.0, floorDb / 20.0));
    // One channel above the floor is enough to keep a frame.
    auto loud = [&](size_t frame) {
        for (int ch = 0; ch < wave.channels; ++ch)
            if (std::fabs(wave.samples[frame * wave.channels + ch]) > floor) return true;
        return false;
    };
    size_t first = 0, last = frames - 1;
    while (first < frames && !loud(first)) ++first;
    while (last > first && !loud(last)) --last;
    const size_t lead = static_cast<size_t>(0.004 * wave.rate);
    // Compared before subtracting, since an unsigned index would wrap below zero.
    first = first > lead ? first - lead : 0;
    last = std::min(frames - 1, last + lead);
    std::vector<float> kept(wave.samples.begin() + static_cast<long>(first * wave.channels),
                            wave.samples.begin() + static_cast<long>((last + 1) * wave.channels));
    wave.samples = std::move(kept);
    const size_t n = wave.Frames();
    // The 3 ms fade-in fits inside the 4 ms of lead kept above. The fade-out is at most a quarter
    // of the clip: at 24000 Hz it is 720 frames, but a clip of 2000 frames gets 500.
    const double fadeIn = 0.003 * wave.rate, fadeOut = std::min(0.03 * wave.rate, n / 4.0);
    for (size_t i = 0; i < n; ++i) {
        // Both factors are 0 at their own end, so the first and last frames become exactly zero
        // and the clip does not click.
        const double g = Ramp(static_cast<double>(i) / fadeIn) * Ramp(static_cast<double>(n - 1 - i) / fadeOut);
        for (int ch = 0; ch < wave.channels; ++ch) wave.samples[i * wave.channels + ch] *= static_cast<float>(g);
    }
}

bool ClipMaker::Encode(const Wave& wave, const ClipRecipe& recipe, const std::filesystem::path& file, std::string& error) {
    const std::filesystem::path wav = Temp("final.wav");
    if (!WriteWav(wav, wave)) {
        error = "cannot write " + wav.string();
        return false;
    }
    std::filesystem::create_directories(file.parent_path());
    // The serial comes from the recipe's relative path, not from the output file, so writing the
    // clip elsewhere does not change its bytes.
    return ProgramRunner::Run({"oggenc", "-Q", "-q", Quality(recipe.kind), "--serial", Serial(recipe.RelativePath()),
                               "-o", file.string(), wav.string()},
                              error);
}

}  // namespace audiogen
