// Background track rotation, the voice-folder fallback and the music and sound switches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/Seams.h"
#include "engine/audio/AudioClip.h"
#include "framework/sound/SoundCatalogue.h"
#include "framework/sound/SoundManager.h"
#include "tests/framework/TempResources.h"
#include "tests/support/TestEngine.h"

using namespace framework;

namespace {
// A minimal valid 16-bit mono WAV file.
std::string TinyWav() {
    std::string d;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) d += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](uint16_t v) { d += static_cast<char>(v & 0xFF); d += static_cast<char>(v >> 8); };
    d += "RIFF"; u32(36 + 4); d += "WAVEfmt "; u32(16); u16(1); u16(1); u32(22050); u32(44100); u16(2); u16(16);
    d += "data"; u32(4); u16(0); u16(0);
    return d;
}

class Sound : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* f : {"Audio/daub.wav", "Audio/Male/go.wav", "Audio/bg_1.wav"})
            Write(f, TinyWav());
        files_.Use();
        engine::Audio::ClearHistory();
    }
    void Write(const std::string& relative, const std::string& bytes) { files_.Write(relative, bytes); }
    // The clip file of the last effect request.
    std::string LastEffect() {
        for (auto it = engine::Audio::History().rbegin(); it != engine::Audio::History().rend(); ++it)
            if (it->kind == engine::AudioPlay::Kind::Effect) return it->clip;
        return "";
    }
    framework_test::TempResources files_;
};
}  // namespace

TEST_F(Sound, TrackNumberAdvancesEveryStart) {
    struct Case {
        int stored;
        std::string track;
        int next;
    };
    for (const Case& c : {Case{1, "bg_1", 2}, Case{4, "bg_4", 1}, Case{7, "bg_7", 1}}) {
        engine::PlayerPrefs::SetInt("BackgroundIndexkey", c.stored);
        RestartEngine();
        auto* sound = SoundManager::Instance();
        sound->Init();
        sound->SetBgOpenOrClose(false);  // music off still advances
        EXPECT_EQ(sound->Audio_BgMusic, c.track);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("BackgroundIndexkey"), c.next);
    }
}

TEST_F(Sound, VoiceFolderFirstThenTheCommonFolder) {
    // Without synthesised stand-ins, what is heard shows which file was found.
    engine::Seams::Current().synthesisFilter = [](std::string_view) { return false; };
    Write("Audio/Female/hi.wav", TinyWav());
    files_.Use();
    auto* sound = SoundManager::Instance();
    sound->Init();
    auto heard = [&](const std::string& name) {
        engine::Audio::ClearHistory();
        sound->PlayEffect(name);
        return !engine::Audio::History().empty();
    };
    engine::PlayerPrefs::SetInt("Option_VoiceType", 0);  // read anew on every call
    EXPECT_TRUE(heard("daub"));   // only Audio/daub
    EXPECT_TRUE(heard("go"));     // Audio/Male/go
    EXPECT_FALSE(heard("hi"));    // only the female voice has it
    engine::PlayerPrefs::SetInt("Option_VoiceType", 1);
    EXPECT_TRUE(heard("hi"));
    EXPECT_TRUE(heard("daub"));
}

TEST_F(Sound, AMissingVoiceFileFallsBackToTheCommonPathEvenWithStandIns) {
    // Stand-ins may be made for any path without a file; the voice folders never get one, so a
    // common file is not hidden and a stand-in is made only for the common path.
    std::vector<std::string> synthesised;
    engine::Seams::Current().synthesisFilter = [&](std::string_view path) {
        synthesised.emplace_back(path);
        return true;
    };
    auto* sound = SoundManager::Instance();
    sound->Init();
    for (int voice : {1, 0}) {
        engine::PlayerPrefs::SetInt("Option_VoiceType", voice);
        engine::Audio::ClearHistory();
        sound->PlayEffect("daub");  // a file under Audio/ only
        sound->PlayEffect("go");    // a file under Audio/Male/ only
        sound->PlayEffect("7");     // no file anywhere
        EXPECT_EQ(engine::Audio::History().size(), 3u);
    }
    ASSERT_FALSE(synthesised.empty());
    for (const std::string& path : synthesised) EXPECT_TRUE(path == "Audio/7" || path == "Audio/go") << path;
}

TEST_F(Sound, SwitchesActOnVolumesAndTheLoadedTrack) {
    auto* sound = SoundManager::Instance();
    sound->Init();
    sound->SetBgOpenOrClose(true);  // already "open": nothing starts yet
    EXPECT_FALSE(sound->BgPlayer()->IsPlaying());
    EXPECT_FLOAT_EQ(sound->BgVolume(), 0.8f);
    sound->TryPlayBgMusic();
    EXPECT_TRUE(sound->BgPlayer()->IsPlaying());
    sound->BgPlayer()->Stop();
    sound->PlayBg("bg_1");  // the loaded track is not restarted
    EXPECT_FALSE(sound->BgPlayer()->IsPlaying());

    sound->SetBgOpenOrClose(false);
    EXPECT_FALSE(sound->BgPlayer()->Clip());
    EXPECT_FLOAT_EQ(sound->BgVolume(), 0.0f);
    EXPECT_FALSE(sound->IsBgMusicPlaying());

    sound->SetEffectOpenOrClose(false);
    engine::Audio::ClearHistory();
    sound->TryPlayEffect("bomb");  // still started, unheard
    ASSERT_EQ(engine::Audio::History().size(), 1u);
    EXPECT_FLOAT_EQ(engine::Audio::History()[0].volume, 0.0f);
    sound->TryPlayEffect("");
    EXPECT_EQ(engine::Audio::History().size(), 1u);
}

namespace {
// The game's own clips under resources/Audio/.
// The sound settings are hooks of the engine, so every test's new engine starts without them.
class ShippedSounds : public testing_support::EngineTest {};
}  // namespace

TEST_F(ShippedSounds, EveryNameTheGamePlaysIsAFileInBothVoices) {
    // Names with no file would be heard as synthesised stand-ins: this lists them (none).
    for (int voice : {1, 0}) {
        engine::PlayerPrefs::SetInt("Option_VoiceType", voice);
        std::string missing;
        for (const std::string& name : SoundCatalogue::EffectNames()) {
            auto clip = SoundManager::LoadEffectClip(name);
            if (!clip || clip->IsSynthesised()) missing += " " + name;
        }
        EXPECT_EQ(missing, "") << (voice ? "female" : "male") << " voice: no file for";
    }
    for (const std::string& name : SoundCatalogue::MusicNames()) {
        auto track = engine::Audio::Load("Audio/" + name);
        ASSERT_TRUE(track) << name;
        EXPECT_FALSE(track->IsSynthesised()) << name;
        EXPECT_GE(track->Length(), 30.0f) << name;
    }
}

TEST_F(ShippedSounds, TheVoiceSettingSwitchesTheCallerAtOnce) {
    auto folderOf = [](const std::string& name) {
        auto clip = SoundManager::LoadEffectClip(name);
        return clip ? clip->File().parent_path().filename().string() : std::string("none");
    };
    for (int voice : {1, 0, 1}) {
        engine::PlayerPrefs::SetInt("Option_VoiceType", voice);
        const std::string folder = voice ? "Female" : "Male";
        for (const char* spoken : {"42", "1", "75", "go", "ready", "321go3", "bingo", "bingo4", "round_over"})
            EXPECT_EQ(folderOf(spoken), folder) << spoken;
        EXPECT_EQ(folderOf("bomb"), "Audio") << "effects without words are shared";
    }
    // A call lasts what a caller takes to say it, read from the file.
    auto call = SoundManager::LoadEffectClip("42");
    ASSERT_TRUE(call);
    EXPECT_GT(call->Length(), 0.4f);
    EXPECT_LT(call->Length(), 1.5f);
}
