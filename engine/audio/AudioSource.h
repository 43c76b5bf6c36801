#pragma once
// A sound player on an object. A looping source plays its clip as the music track (its volume
// and mute are the music's while it plays); any other source plays one-shot effects. Playing
// sound stops when the source is destroyed. Layout properties:
//   {"type": "AudioSource", "clip": "Audio/bg_1", "loop": false, "volume": 1, "mute": false,
//    "playOnAwake": false}
#include <memory>

#include "engine/Component.h"
#include "engine/audio/Audio.h"

namespace engine {

class AudioSource : public Component {
public:
    void ApplyProperties(const nlohmann::json& properties) override;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    // Plays the clip (restarting it); nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // An extra effect over whatever plays, at this source's volume times `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool OwnsMusic() const;

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool playingMusic_ = false;
    Audio::SoundId effect_ = 0;
};

}  // namespace engine
