// The sound-clip tool: loudness measure and levelling, the composer's tunes, the recipes, and
// the clips committed under resources/Audio/ (decoded and measured with sox).
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>

#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioBackend.h"
#include "framework/sound/SoundCatalogue.h"
#include "tests/support/TestEngine.h"
#include "tools/audiogen/ClipMaker.h"
#include "tools/audiogen/ClipRecipes.h"
#include "tools/audiogen/Loudness.h"
#include "tools/audiogen/Manifest.h"
#include "tools/audiogen/ProgramRunner.h"

namespace fs = std::filesystem;
using namespace audiogen;

namespace {
const fs::path kAudio = fs::path(QUINDLE_SOURCE_DIR) / "resources" / "Audio";

Wave Sine(double freq, float amplitude, double seconds, int channels, int rate = 22050) {
    Wave w{rate, channels, {}};
    const size_t frames = static_cast<size_t>(seconds * rate);
    for (size_t i = 0; i < frames; ++i)
        for (int ch = 0; ch < channels; ++ch)
            w.samples.push_back(amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * freq * i / rate)));
    return w;
}

double Db(double linear) { return 20.0 * std::log10(std::max(linear, 1e-9)); }

bool InMajorScale(int midi, int tonic) {
    const int pc = ((midi - tonic) % 12 + 12) % 12;
    return pc == 0 || pc == 2 || pc == 4 || pc == 5 || pc == 7 || pc == 9 || pc == 11;
}
}  // namespace

TEST(Loudness, MeasuresTheReferenceToneAndLevelsUnderTheCeiling) {
    // A 1 kHz tone at -20 dBFS peak reads -23 LUFS on one channel and 3 LU more on two.
    // At 48 kHz exactly; lower rates bend the weighting curve a little.
    EXPECT_NEAR(Loudness::Integrated(Sine(1000, 0.1f, 3.0, 1, 48000)), -23.0, 0.05);
    EXPECT_NEAR(Loudness::Integrated(Sine(1000, 0.1f, 3.0, 2, 48000)), -20.0, 0.05);
    EXPECT_NEAR(Loudness::Integrated(Sine(1000, 0.1f, 3.0, 1)), -23.0, 0.4);
    EXPECT_NEAR(Loudness::Integrated(Sine(1000, 0.1f, 0.1, 1)), -23.0, 0.4) << "a clip shorter than a block";
    EXPECT_LE(Loudness::Integrated(Wave{22050, 1, std::vector<float>(22050, 0.0f)}), -70.0);

    Wave quiet = Sine(440, 0.01f, 1.0, 1);
    Loudness::Match(quiet, -18.0, 0.79f);
    EXPECT_NEAR(Loudness::Integrated(quiet), -18.0, 0.2);

    // A loud tone with one spike: the limiter holds the spike under the ceiling without
    // touching the level far from it, and its gain moves smoothly.
    Wave spiky = Sine(440, 0.3f, 1.0, 1);
    spiky.samples[11025] = 1.0f;
    Loudness::Limit(spiky, 0.5f);
    EXPECT_LE(spiky.Peak(), 0.5f + 1e-6f);
    const float far = *std::max_element(spiky.samples.begin(), spiky.samples.begin() + 5000);
    EXPECT_NEAR(far, 0.3f, 0.01f);
    float biggestStep = 0;
    for (size_t i = 1; i < spiky.samples.size(); ++i)
        if (i != 11025 && i != 11026) biggestStep = std::max(biggestStep, std::fabs(spiky.samples[i] - spiky.samples[i - 1]));
    EXPECT_LT(biggestStep, 0.08f) << "no click where the gain changes";
}

TEST(ClipMaker, TrimsSilenceAndFadesTheEnds) {
    Wave w{22050, 1, std::vector<float>(22050, 0.0f)};
    for (size_t i = 5000; i < 10000; ++i) w.samples[i] = 0.5f * static_cast<float>(std::sin(i * 0.1));
    ClipMaker::TrimSilence(w, -50.0);
    EXPECT_NEAR(w.Seconds(), 5000.0 / 22050 + 0.008, 0.002);
    EXPECT_LT(std::fabs(w.samples.front()), 1e-3f);
    EXPECT_LT(std::fabs(w.samples.back()), 1e-3f);
}

TEST(Composer, TunesStayInKeyAndLoopWithoutASeam) {
    for (const ClipRecipe& r : ClipRecipes::All()) {
        if (r.kind != ClipKind::Music) continue;
        SCOPED_TRACE(r.name);
        const TrackPlan& plan = r.music;
        EXPECT_GE(plan.Seconds(), ClipRecipes::kMinMusicSeconds);
        EXPECT_LE(plan.Seconds(), ClipRecipes::MaxSeconds(ClipKind::Music));
        int melodyNotes = 0;
        for (const ComposedNote& note : Composer::Compose(plan)) {
            if (note.instrument == Instrument::Kick || note.instrument == Instrument::Shaker) continue;
            EXPECT_TRUE(InMajorScale(note.midi, plan.tonic)) << "note " << note.midi << " at beat " << note.beat;
            EXPECT_LT(note.beat, plan.bars * 4.0);
            if (note.instrument != plan.lead || note.gain < 0.2f) continue;
            ++melodyNotes;
            // On the strong beats the tune sounds a note of the bar's chord.
            const double inBar = std::fmod(note.beat, 4.0);
            if (inBar == 0.0 || inBar == 2.0) {
                const int bar = static_cast<int>(note.beat / 4.0);
                const int root = plan.progression[static_cast<size_t>(bar) % plan.progression.size()];
                const int rootNote = Composer::ScaleNote(plan.tonic, root);
                std::set<int> chord;
                for (int k : {0, 2, 4}) chord.insert(((Composer::ScaleNote(plan.tonic, root + k) - rootNote) % 12 + 12) % 12);
                EXPECT_TRUE(chord.count(((note.midi - rootNote) % 12 + 12) % 12)) << "bar " << bar << " note " << note.midi;
            }
        }
        EXPECT_GE(melodyNotes, plan.bars * 2);

        const Wave loop = Composer::Render(plan, 8000);
        EXPECT_EQ(loop.Frames(), static_cast<size_t>(std::llround(plan.Seconds() * 8000)));
        // Rendered in a circle: the last frame runs into the first as any two neighbours do.
        float biggestStep = 0;
        for (size_t i = 2; i < loop.samples.size(); i += 2)
            biggestStep = std::max(biggestStep, std::fabs(loop.samples[i] - loop.samples[i - 2]));
        EXPECT_LE(std::fabs(loop.samples[0] - loop.samples[loop.samples.size() - 2]), biggestStep);
    }
}

TEST(ClipRecipes, EveryNameTheGamePlaysHasOneRecipePerFolder) {
    std::set<std::string> paths;
    std::map<std::string, std::set<std::string>> folders;
    for (const ClipRecipe& r : ClipRecipes::All()) {
        EXPECT_TRUE(paths.insert(r.RelativePath()).second) << r.RelativePath() << " twice";
        folders[r.name].insert(r.folder);
        EXPECT_EQ(ClipRecipes::Key(r), ClipRecipes::Key(r));
        const bool spoken = std::any_of(r.layers.begin(), r.layers.end(), [](const Layer& l) { return !l.speech.empty(); });
        EXPECT_EQ(spoken, !r.folder.empty()) << r.RelativePath() << ": spoken clips live in the voice folders";
    }
    for (const std::string& name : framework::SoundCatalogue::EffectNames()) {
        const auto& in = folders[name];
        EXPECT_TRUE(in.count("") || (in.count("Female") && in.count("Male"))) << name << " has no clip for every voice";
    }
    for (const std::string& name : framework::SoundCatalogue::MusicNames()) EXPECT_TRUE(folders[name].count("")) << name;
    // A number call says its column first.
    for (const ClipRecipe& r : ClipRecipes::All())
        if (r.name == "42" && r.folder == "Male") {
            EXPECT_EQ(r.layers.back().speech.substr(0, 2), "N ");
        }
}

TEST(CommittedClips, AreWhatTheRecipesMake) {
    const auto manifest = Manifest::Read(kAudio);
    ASSERT_FALSE(manifest.empty()) << "no manifest in " << kAudio;
    std::set<std::string> known;
    for (const ClipRecipe& r : ClipRecipes::All()) {
        known.insert(r.RelativePath());
        const auto it = manifest.find(r.RelativePath());
        EXPECT_TRUE(it != manifest.end() && it->second == ClipRecipes::Fingerprint(r))
            << r.RelativePath() << " is out of date: run scripts/make-audio.sh";
        EXPECT_TRUE(fs::exists(kAudio / r.RelativePath())) << r.RelativePath();
    }
    for (const auto& entry : fs::recursive_directory_iterator(kAudio))
        if (entry.path().extension() == ".ogg") {
            EXPECT_TRUE(known.count(fs::relative(entry.path(), kAudio).generic_string())) << entry.path() << " has no recipe";
        }
}

// Decodes every committed clip with sox and checks what a player would hear: sound (not
// silence), no clipping, a length that fits the clip's use, a level matched to its kind, and
// for music a loop point without a click.
TEST(CommittedClips, DecodeAndMeasureAsTheirUseNeeds) {
    ASSERT_TRUE(ProgramRunner::Available("sox")) << "sox is missing: run scripts/install-deps.sh";
    testing_support::TempDir work;
    std::map<ClipKind, std::vector<double>> levels;
    for (const ClipRecipe& r : ClipRecipes::All()) {
        SCOPED_TRACE(r.RelativePath());
        const fs::path wav = work.Path() / "clip.wav";
        std::string error;
        ASSERT_TRUE(ProgramRunner::Run({"sox", "-D", (kAudio / r.RelativePath()).string(), "-b", "16", wav.string()}, error))
            << error;
        auto wave = ReadWav(wav, error);
        ASSERT_TRUE(wave) << error;
        const double seconds = wave->Seconds();
        EXPECT_LT(wave->Peak(), 0.999f) << "clipped";
        EXPECT_GT(Db(wave->Peak()), -20.0) << "too quiet";
        EXPECT_GT(Loudness::Integrated(*wave), -40.0) << "silent";
        EXPECT_LE(seconds, ClipRecipes::MaxSeconds(r.kind));
        EXPECT_GT(seconds, 0.01);
        double sum = 0;
        for (float x : wave->samples) sum += x;
        EXPECT_LT(std::fabs(sum / static_cast<double>(wave->samples.size())), 0.005) << "a constant offset";
        const double level = Loudness::Integrated(*wave);
        EXPECT_NEAR(level, ClipRecipes::TargetLoudness(r.kind), r.kind == ClipKind::Effect ? 1.5 : 1.0) << "level";
        levels[r.kind].push_back(level);
        if (r.kind == ClipKind::Music) {
            EXPECT_GE(seconds, ClipRecipes::kMinMusicSeconds);
            EXPECT_NEAR(seconds, r.music.Seconds(), 0.01) << "the loop keeps its length through the encoder";
            EXPECT_EQ(wave->channels, 2);
            // The seam: a click is a break in the wave's slope. The slope change from the last
            // frame into the first is no bigger than the track's own (its 99.9th percentile),
            // or than 0.5 % of full scale, far under the music.
            const auto& s = wave->samples;
            const size_t frames = wave->Frames();
            for (size_t ch = 0; ch < 2; ++ch) {
                auto at = [&](size_t frame) { return s[(frame % frames) * 2 + ch]; };
                auto bend = [&](size_t frame) { return std::fabs(at(frame - 1) - 2 * at(frame) + at(frame + 1)); };
                std::vector<float> bends;
                for (size_t i = 1; i + 1 < frames; ++i) bends.push_back(bend(i));
                const auto nth = bends.begin() + static_cast<long>(bends.size() * 999 / 1000);
                std::nth_element(bends.begin(), nth, bends.end());
                const float allowed = std::max(*nth, 0.005f);
                EXPECT_LE(std::max(bend(frames - 1), bend(frames)), allowed) << "click at the seam, channel " << ch;
            }
        }
    }
    // Calls all at one level, effects a little lower, music lower again.
    auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v) sum += x;
        return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
    };
    EXPECT_GT(mean(levels[ClipKind::Call]), mean(levels[ClipKind::Effect]));
    EXPECT_GT(mean(levels[ClipKind::Effect]), mean(levels[ClipKind::Music]));
}

// The clips through the SDL2_mixer back end of a window run, on SDL's dummy audio driver (no
// sound card needed): each decodes and plays, at the length its file's headers give.
TEST(CommittedClips, PlayThroughTheMixerBackEnd) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Resources::SetRoot({});
    engine::AudioClip::RegisterLoader();
    auto backend = engine::MixerAudioBackend::Open();
    ASSERT_TRUE(backend) << "no mixer on the dummy driver";
    EXPECT_NE(Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG, 0) << "SDL2_mixer without Ogg Vorbis";
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    const double bytesPerSecond = static_cast<double>(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    for (const char* name : {"Audio/Female/42", "Audio/Male/7", "Audio/bomb", "Audio/click", "Audio/Female/bingo2"}) {
        SCOPED_TRACE(name);
        auto clip = engine::Resources::Load<engine::AudioClip>(name);
        ASSERT_TRUE(clip);
        ASSERT_FALSE(clip->IsSynthesised());
        const uint64_t id = backend->PlayEffect(clip, 1.0f);
        EXPECT_NE(id, 0u) << "not decoded";
        EXPECT_TRUE(backend->IsEffectPlaying(id));
        Mix_Chunk* chunk = Mix_LoadWAV(clip->File().string().c_str());
        ASSERT_TRUE(chunk);
        EXPECT_NEAR(chunk->alen / bytesPerSecond, clip->Length(), 0.01);
        Mix_FreeChunk(chunk);
    }
    auto track = engine::Resources::Load<engine::AudioClip>("Audio/bg_1");
    ASSERT_TRUE(track);
    EXPECT_GE(track->Length(), ClipRecipes::kMinMusicSeconds);
    backend->PlayMusic(track, 0.8f, true);
    EXPECT_TRUE(backend->IsMusicPlaying());
    backend.reset();
    engine::Resources::ClearCache();
    unsetenv("SDL_AUDIODRIVER");
}
