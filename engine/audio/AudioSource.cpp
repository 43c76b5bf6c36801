/*
 * Plays a component's clip through Audio, as the shared music track when it loops and as an effect
 * otherwise. Play records which of the two it started, and Stop and IsPlaying act on that record.
 * Since another source can take over the music, ownership is checked before the track is touched.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/ui/PropertyReader.h"

namespace engine {

void AudioSource::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader reader(properties, *this);
    const std::string clip = reader.String("clip", {});
    if (!clip.empty()) clip_ = Audio::Load(clip);
    loop_ = reader.Bool("loop", loop_);
    volume_ = std::clamp(reader.Float("volume", volume_), 0.0f, 1.0f);
    mute_ = reader.Bool("mute", mute_);
    playOnAwake_ = reader.Bool("playOnAwake", playOnAwake_);
}

void AudioSource::Awake() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDestroy() { Stop(); }

bool AudioSource::OwnsMusic() const { return playingMusic_ && clip_ && Audio::CurrentMusic() == clip_; }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (OwnsMusic()) Audio::SetMusicVolume(volume_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (OwnsMusic()) Audio::SetMusicMuted(mute_);
}

void AudioSource::Play() {
    if (!clip_) return;
    // Ends the earlier sound while its effect id is still known; the id is overwritten below.
    Stop();
    if (loop_) {
        Audio::SetMusicVolume(volume_);
        Audio::SetMusicMuted(mute_);
        Audio::PlayMusic(clip_, true);
        playingMusic_ = true;
    } else {
        effect_ = Audio::PlayEffect(clip_, mute_ ? 0.0f : volume_);
    }
}

void AudioSource::Stop() {
    if (OwnsMusic()) Audio::StopMusic();
    // Cleared even when another clip has taken over the track, which then plays on.
    playingMusic_ = false;
    if (effect_ != 0) Audio::StopEffect(effect_);
    effect_ = 0;
}

bool AudioSource::IsPlaying() const {
    if (playingMusic_) return OwnsMusic() && Audio::IsMusicPlaying();
    return effect_ != 0 && Audio::IsEffectPlaying(effect_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    // The id is not kept, so Stop leaves this sound running. Volume 0.5 with scale 0.5 plays at
    // 0.25.
    Audio::PlayEffect(std::move(clip), mute_ ? 0.0f : volume_ * std::clamp(volumeScale, 0.0f, 1.0f));
}

}  // namespace engine
