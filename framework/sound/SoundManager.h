#pragma once
// The game's audio: one looping background track and overlapping one-shot effects, each from
// its own player on the manager object. Clips are loaded by name under "Audio/"; effects are
// looked for first in the voice folder ("Audio/Female/" or "Audio/Male/", by the voice setting
// read on every call) and then in "Audio/". The background track advances on every start
// (bg_1 to bg_4 in turn). The music and sound switches act on the players' volumes.
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/managers/SingleObject.h"

namespace framework {

class SoundManager : public SingleObject<SoundManager> {
public:
    // The player-record settings the sound manager reads, held per engine. The defaults read
    // and write the same preference keys as the record; the record may plug in its own
    // accessors.
    struct RecordSettings {
        std::function<int()> BackgroundIndex;
        std::function<void(int)> SetBackgroundIndex;
        std::function<bool()> VoiceType;  // true: the female voice
        std::function<bool()> OpenMusic;
        std::function<bool()> OpenSound;
    };
    static RecordSettings& Settings();

    std::string Audio_BgMusic;

    void Init() override;
    void PlayBg(const std::string& audioName);
    void StopBg();
    void TryPlayBgMusic() { PlayBg(Audio_BgMusic); }
    void PlayEffect(const std::string& audioName);
    // The clip PlayEffect plays for a name: the voice folder's file, else "Audio/" + name (a
    // file, or a synthesised stand-in when no file exists); null when there is none.
    static std::shared_ptr<const engine::AudioClip> LoadEffectClip(const std::string& audioName);
    void TryPlayEffect(const std::string& name);
    void TryPlayClickEffect();
    void TryPlayCloseEffect();
    void SetBgOpenOrClose(bool open);
    void SetEffectOpenOrClose(bool open);
    bool IsBgMusicPlaying() const { return OpenBg; }

    bool OpenBg = false;
    bool OpenEffect = false;
    float BgVolume() const;
    void SetBgVolume(float volume);
    float EffectVolume() const;
    void SetEffectVolume(float volume);

    engine::AudioSource* BgPlayer() const { return m_bgSound.Get(); }
    engine::AudioSource* EffectPlayer() const { return m_effectSound.Get(); }

private:
    void ChooseBackgroundTrack();

    engine::Ref<engine::AudioSource> m_bgSound;
    engine::Ref<engine::AudioSource> m_effectSound;
};

}  // namespace framework
