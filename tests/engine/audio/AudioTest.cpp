/*
 * Exercises the audio layer from clip lookup to playback, mostly on the silent back end, which
 * records requests in a history that the tests read back instead of listening. Clips come from a
 * file under the resource root or from synthesis by name, and then pass through the static Audio
 * interface or an AudioSource component. Volumes, mute flags, the history, the synthesis filter
 * and the resource root are shared by the whole program, so the tests rely on the fixture to start
 * from a known state. The last test opens the SDL mixer back end directly, on a dummy device.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/MixerAudioBackend.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
class AudioTest : public testing_support::EngineTest {
protected:
    // The synthesis filter and the resource root are static and outlive a single test. Without
    // this reset, a later test would load from a deleted temporary folder or find its clips
    // refused.
    void TearDown() override {
        AudioClip::SetSynthesisFilter({});
        EngineTest::TearDown();
        Resources::SetRoot({});
    }
};

// Writes a silent mono 16-bit PCM file at 8000 Hz, creating the parent folders first. The length
// in seconds is samples / 8000, so 4000 samples give 0.5 s and 8000 bytes of data.
void WriteWav(const std::filesystem::path& path, int samples) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // WAV numbers are little-endian whatever the host is, so the low byte goes out first: 8000
    // (0x1F40) in four bytes becomes 40 1F 00 00.
    auto le = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the fmt chunk and 8
    // of the data header make 36, plus two bytes a sample.
    le(36 + samples * 2, 4);
    out.write("WAVEfmt ", 8);
    le(16, 4);
    // Format 1 is uncompressed PCM, and the next field is the channel count.
    le(1, 2);
    le(1, 2);
    le(8000, 4);
    // Bytes per second and bytes per frame must agree with the rate and depth: 8000 x 2 = 16000,
    // and 2.
    le(16000, 4);
    le(2, 2);
    le(16, 2);
    out.write("data", 4);
    le(samples * 2, 4);
    for (int i = 0; i < samples; ++i) le(0, 2);
}
}  // namespace

TEST_F(AudioTest, HeadlessRunsUseTheSilentBackEndAndRecordEveryPlay) {
    EXPECT_EQ(Audio::BackendName(), "silent");
    auto click = Audio::Load("Audio/click");
    auto music = Audio::Load("Audio/bg_1");
    ASSERT_TRUE(click && music);
    // Set before the music starts, because the history entry checked below holds the volume in
    // force at the request.
    Audio::SetMusicVolume(0.8f);
    Audio::PlayMusic(music);
    const Audio::SoundId a = Audio::PlayEffect(click, 0.5f);
    const Audio::SoundId b = Audio::PlayEffect(click);
    EXPECT_NE(a, b);
    EXPECT_TRUE(Audio::IsEffectPlaying(a));
    EXPECT_TRUE(Audio::IsMusicPlaying());
    // Stops the test here if a play is missing, since the lines below index the entries in request
    // order.
    ASSERT_EQ(Audio::History().size(), 3u);
    EXPECT_EQ(Audio::History()[0].kind, AudioPlay::Kind::Music);
    EXPECT_EQ(Audio::History()[0].clip, "bg_1");
    EXPECT_FLOAT_EQ(Audio::History()[0].volume, 0.8f);
    EXPECT_EQ(Audio::History()[1].clip, "click");
    EXPECT_FLOAT_EQ(Audio::History()[1].volume, 0.5f);

    Audio::StopEffect(b);
    EXPECT_FALSE(Audio::IsEffectPlaying(b));
    Engine().Step(0.25);  // a click is far shorter: over
    EXPECT_FALSE(Audio::IsEffectPlaying(a));
    EXPECT_TRUE(Audio::IsMusicPlaying());  // looping
    Audio::StopMusic();
    EXPECT_FALSE(Audio::IsMusicPlaying());
    EXPECT_EQ(Audio::CurrentMusic(), nullptr);
}

TEST_F(AudioTest, MuteFlagsAndVolumesShapeWhatIsHeard) {
    auto daub = Audio::Load("Audio/daub");
    Audio::SetEffectsVolume(0.5f);
    // The recorded volume is the product of the global and the per-play volume: 0.5 x 0.8 = 0.4.
    Audio::PlayEffect(daub, 0.8f);
    Audio::SetEffectsMuted(true);
    // A muted play is still recorded, at volume 0, so the history counts three requests.
    Audio::PlayEffect(daub);
    Audio::SetEffectsMuted(false);
    Audio::SetMuted(true);
    Audio::PlayEffect(daub);
    const auto& h = Audio::History();
    ASSERT_EQ(h.size(), 3u);
    EXPECT_FLOAT_EQ(h[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(h[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(h[2].volume, 0.0f);
    EXPECT_TRUE(Audio::Muted());
    Audio::ClearHistory();
    EXPECT_TRUE(Audio::History().empty());
}

// The history kept every request of the run: about 150 a round, so a long session grew by
// some 6 KB a round without end.
TEST_F(AudioTest, TheHistoryKeepsTheLatestRequestsWithinItsLimit) {
    const auto click = Audio::Load("Audio/click");
    const auto daub = Audio::Load("Audio/daub");
    ASSERT_TRUE(click && daub);
    size_t capacity = 0;
    // Every third play is the other clip, which gives the sequence a pattern that shows whether
    // entries were lost or reordered.
    for (size_t n = 1; n <= 10 * Audio::kHistoryLimit; ++n) {
        Audio::PlayEffect(n % 3 == 0 ? daub : click);
        ASSERT_LE(Audio::History().size(), Audio::kHistoryLimit);
        // Size alone would not show memory that a vector keeps after its entries are removed, so
        // the largest capacity is followed too.
        capacity = std::max(capacity, Audio::History().capacity());
    }
    EXPECT_LE(capacity, Audio::kHistoryLimit) << "the memory held stays within the limit";
    const auto& h = Audio::History();
    ASSERT_GE(h.size(), Audio::kHistoryLimit / 2);
    // The newest requests are kept, in order: the last one is play 10 x limit.
    for (size_t i = 0; i < h.size(); ++i) {
        // Maps an index back to its play number: the last entry gives 10 x limit, the one before
        // it one less.
        const size_t n = 10 * Audio::kHistoryLimit - (h.size() - 1 - i);
        EXPECT_EQ(h[i].clip, n % 3 == 0 ? "daub" : "click") << i;
    }
}

TEST_F(AudioTest, StateStartsAfreshWithEachEngine) {
    Audio::SetMuted(true);
    Audio::PlayEffect(Audio::Load("Audio/click"));
    RestartEngine();
    EXPECT_FALSE(Audio::Muted());
    EXPECT_TRUE(Audio::History().empty());
}

TEST_F(AudioTest, FilesWinAndTheFilterDecidesWhatIsSynthesised) {
    testing_support::TempDir resources;
    WriteWav(resources.Path() / "Audio" / "Male" / "go.wav", 4000);
    Resources::SetRoot(resources.Path());
    auto go = Audio::Load("Audio/Male/go");
    ASSERT_TRUE(go);
    EXPECT_FALSE(go->IsSynthesised());
    EXPECT_NEAR(go->Length(), 0.5f, 1e-4f);

    // The filter returns true for paths that may be synthesised. Male/daub has no file and is
    // refused here, so it loads as null and is logged, while the plain daub passes.
    AudioClip::SetSynthesisFilter([](std::string_view path) { return path.find("Male/") == std::string_view::npos; });
    LogCapture logs;
    EXPECT_EQ(Audio::Load("Audio/Male/daub"), nullptr);
    EXPECT_TRUE(logs.Contains("Audio/Male/daub"));
    auto daub = Audio::Load("Audio/daub");
    ASSERT_TRUE(daub);
    EXPECT_TRUE(daub->IsSynthesised());
    EXPECT_EQ(Audio::Load("audio/DAUB"), daub);  // cached, case ignored
}

TEST_F(AudioTest, SynthesisedClipsFitTheirNames) {
    struct Case {
        const char* name;
        float minSeconds, maxSeconds;
        bool loops;
    };
    const Case cases[] = {
        {"click", 0.01f, 0.06f, false}, {"daub_wrong", 0.1f, 0.3f, false}, {"daub_coin", 0.2f, 0.35f, false},
        {"bingo2", 0.3f, 0.7f, false},  {"level_up", 0.3f, 0.7f, false},   {"42", 0.2f, 0.5f, false},
        {"bg_3", 7.9f, 8.1f, true},     {"cowboy_rope", 0.1f, 0.2f, false},
    };
    for (const Case& c : cases) {
        const AudioSynth::Sound sound = AudioSynth::ForName(c.name);
        // One sample is one moment in time, so the count over the sample rate is the length in
        // seconds.
        const float seconds = static_cast<float>(sound.samples.size()) / AudioClip::kSampleRate;
        EXPECT_GE(seconds, c.minSeconds) << c.name;
        EXPECT_LE(seconds, c.maxSeconds) << c.name;
        EXPECT_EQ(sound.loops, c.loops) << c.name;
        int peak = 0;
        // The magnitude is taken as an int because that of the lowest 16-bit sample, 32768, does
        // not fit in int16_t.
        for (int16_t s : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 2000) << c.name;  // audible
    }
    // Different names of the same kind still differ in sound.
    EXPECT_NE(AudioSynth::ForName("1").samples, AudioSynth::ForName("75").samples);
    EXPECT_NE(AudioSynth::ForName("poker").samples, AudioSynth::ForName("fire").samples);
}

TEST_F(AudioTest, LoopingSourceIsTheMusicAndOthersPlayEffects) {
    GameObject* manager = GameObject::Create("SoundManager");
    auto* bg = manager->AddComponent<AudioSource>();
    auto* fx = manager->AddComponent<AudioSource>();
    bg->ApplyProperties(nlohmann::json::parse(R"({"clip": "Audio/bg_2", "loop": true, "volume": 0.8})"));
    bg->Play();
    EXPECT_TRUE(bg->IsPlaying());
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.8f);
    bg->SetVolume(0.0f);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.0f);
    EXPECT_TRUE(bg->IsPlaying());

    fx->PlayOneShot(Audio::Load("Audio/bomb"));
    // Lowering the volume between the two shots shows that a recorded request keeps the volume it
    // started with.
    fx->SetVolume(0.0f);
    fx->PlayOneShot(Audio::Load("Audio/bomb"));
    // Entry 0 is the music started by bg, so the two shots are entries 1 and 2.
    ASSERT_EQ(Audio::History().size(), 3u);
    EXPECT_FLOAT_EQ(Audio::History()[1].volume, 1.0f);
    EXPECT_FLOAT_EQ(Audio::History()[2].volume, 0.0f);  // started, unheard

    // Destroying the object must also end the music its source started.
    Object::DestroyImmediate(manager);
    EXPECT_FALSE(Audio::IsMusicPlaying());
}

namespace {
// RTLD_NOLOAD yields a handle only if the library is already in the process, so asking does not
// load it. A successful call still takes a reference, which dlclose gives back.
bool MixerInProcess() {
    void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

TEST_F(AudioTest, TheMixerIsLoadedOnlyWhenSoundIsPlayedThroughIt) {
    // A headless run plays sound without the mixer ever being loaded.
    Audio::PlayEffect(Audio::Load("Audio/click"));
    Engine().StepFrames(2);
    // Once another test has brought the library in, its presence says nothing about the plays
    // above.
    if (MixerInProcess()) GTEST_SKIP() << "an earlier test of this program loaded the mixer";

    // The mixer's back end loads it at run time and plays through it (on SDL's dummy device
    // here, so no sound card is needed).
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = MixerAudioBackend::Open();
    // Cleared before the assertion, so that a failed open does not leave the variable set for
    // later tests.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(MixerInProcess());
    const uint64_t id = backend->PlayEffect(Audio::Load("Audio/click"), 0.5f);
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(backend->IsEffectPlaying(id));
    backend->StopEffect(id);
    EXPECT_FALSE(backend->IsEffectPlaying(id));
    backend->PlayMusic(Audio::Load("Audio/bg_1"), 0.5f, true);
    EXPECT_TRUE(backend->IsMusicPlaying());
    backend.reset();
}
}  // namespace
