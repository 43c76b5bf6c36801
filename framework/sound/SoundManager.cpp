/*
 * Plays music and effects through two audio sources that Init adds to the manager's object. Init
 * also picks this run's track but starts no music; that takes a call to PlayBg or TryPlayBgMusic.
 * Before Init the players are missing, so playing does nothing and volumes read as 0. The settings
 * come through replaceable functions, by default backed by the preference store.
 */
#include "framework/sound/SoundManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "framework/managers/Debuger.h"
#include "framework/startup/SysDefine.h"

namespace framework {
namespace {
SoundManager::RecordSettings DefaultSettings() {
    SoundManager::RecordSettings s;
    s.BackgroundIndex = [] { return engine::PlayerPrefs::GetInt("BackgroundIndexkey", 1); };
    s.SetBackgroundIndex = [](int n) {
        engine::PlayerPrefs::SetInt("BackgroundIndexkey", n);
        // Flushed at once, so the next run's track is stored as soon as this run's is chosen.
        engine::PlayerPrefs::Save();
    };
    // A missing key counts as 1, so voice, music and sound default to true; a stored value other
    // than 1 means false.
    s.VoiceType = [] { return engine::PlayerPrefs::GetInt("Option_VoiceType", 1) == 1; };
    s.OpenMusic = [] { return engine::PlayerPrefs::GetInt("Option_OpenMusic", 1) == 1; };
    s.OpenSound = [] { return engine::PlayerPrefs::GetInt("Option_OpenSound", 1) == 1; };
    return s;
}

// A clip that exists as a file; voice folders never fall back to synthesised stand-ins.
std::shared_ptr<const engine::AudioClip> LoadFileClip(const std::string& path) {
    if (!engine::Resources::Resolve(path, {".ogg", ".wav"})) return nullptr;
    return engine::Audio::Load(path);
}
}  // namespace

SoundManager::RecordSettings& SoundManager::Settings() {
    struct PerEngine {
        RecordSettings settings = DefaultSettings();
    };
    // Returned by reference so that accessors can be replaced. BackgroundIndex, SetBackgroundIndex
    // and VoiceType are called unchecked, and calling an empty std::function throws.
    return engine::Engine::Local<PerEngine>().settings;
}

void SoundManager::Init() {
    // A track already chosen is kept, so a repeated Init doesn't advance the rotation.
    if (Audio_BgMusic.empty()) ChooseBackgroundTrack();
    if (!m_bgSound) {
        m_bgSound = gameObject()->AddComponent<engine::AudioSource>();
        m_bgSound->SetLoop(true);
    }
    if (!m_effectSound) m_effectSound = gameObject()->AddComponent<engine::AudioSource>();
    OpenBg = true;
    OpenEffect = true;
}

// This run's track is the stored number; the next run's is stored (1 after 4 or beyond).
void SoundManager::ChooseBackgroundTrack() {
    const int n = Settings().BackgroundIndex();
    Audio_BgMusic = "bg_" + std::to_string(n);
    Settings().SetBackgroundIndex(n + 1 >= 5 ? 1 : n + 1);
}

void SoundManager::PlayBg(const std::string& audioName) {
    engine::AudioSource* player = m_bgSound.Get();
    if (!player) return;
    const std::string current = player->Clip() ? player->Clip()->Name() : std::string();
    // Asking for the track that is already set leaves it undisturbed instead of starting it over.
    if (current == audioName) return;
    auto clip = engine::Audio::Load(SysDefine::AudioResPrefix + audioName);
    // A name that can't be loaded leaves the current track playing.
    if (!clip) return;
    player->SetClip(std::move(clip));
    player->Play();
}

void SoundManager::StopBg() {
    if (engine::AudioSource* player = m_bgSound.Get()) {
        player->Stop();
        // Dropping the clip lets PlayBg start the same track again; otherwise its name comparison
        // would return early.
        player->SetClip(nullptr);
    }
}

void SoundManager::PlayEffect(const std::string& audioName) {
    if (audioName == SysDefine::Audio_Click) Debuger::Log("Friom");
    auto clip = LoadEffectClip(audioName);
    if (!clip) return;
    if (engine::AudioSource* player = m_effectSound.Get()) player->PlayOneShot(std::move(clip));
}

// The voice setting is read anew on every call, so switching it changes the next clip.
std::shared_ptr<const engine::AudioClip> SoundManager::LoadEffectClip(const std::string& audioName) {
    const std::string voice = Settings().VoiceType() ? "Female/" : "Male/";
    if (auto clip = LoadFileClip(SysDefine::AudioResPrefix + voice + audioName)) return clip;
    return engine::Audio::Load(SysDefine::AudioResPrefix + audioName);
}

void SoundManager::TryPlayEffect(const std::string& name) {
    // The OpenEffect switch is tested in the Try methods only; PlayEffect itself plays regardless.
    if (OpenEffect && !name.empty()) PlayEffect(name);
}

void SoundManager::TryPlayClickEffect() {
    if (OpenEffect) PlayEffect(SysDefine::Audio_Click);
}

void SoundManager::TryPlayCloseEffect() {
    if (OpenEffect) PlayEffect(SysDefine::Audio_Close);
}

void SoundManager::SetBgOpenOrClose(bool open) {
    if (open) {
        // Reads the old flag, so it must precede the assignment below. When music is already on,
        // only the volume is set; since Init leaves OpenBg true, this call doesn't start the first
        // track.
        if (!OpenBg) PlayBg(Audio_BgMusic);
        SetBgVolume(0.8f);
        OpenBg = true;
    } else {
        // Closing releases the clip rather than pausing it, so opening again loads the track anew.
        StopBg();
        SetBgVolume(0.0f);
        OpenBg = false;
    }
}

// Changes only the volume and leaves OpenEffect alone: a closed effect player still receives
// clips, at volume 0.
void SoundManager::SetEffectOpenOrClose(bool open) { SetEffectVolume(open ? 0.8f : 0.0f); }

float SoundManager::BgVolume() const { return m_bgSound ? m_bgSound->Volume() : 0.0f; }
void SoundManager::SetBgVolume(float volume) {
    if (m_bgSound) m_bgSound->SetVolume(volume);
}
float SoundManager::EffectVolume() const { return m_effectSound ? m_effectSound->Volume() : 0.0f; }
// A volume set before Init is dropped, not remembered for the player created later.
void SoundManager::SetEffectVolume(float volume) {
    if (m_effectSound) m_effectSound->SetVolume(volume);
}

}  // namespace framework
