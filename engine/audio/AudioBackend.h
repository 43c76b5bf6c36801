#pragma once
// Where sound goes: the SDL2_mixer device or nowhere (headless runs, tests, no device). One
// music channel that may loop, and any number of overlapping effects, each with an id.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string Name() const = 0;

    virtual void PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsMusicPlaying() const = 0;

    // Returns the effect's id (0 when it could not play).
    virtual uint64_t PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) = 0;
    virtual void StopEffect(uint64_t id) = 0;
    virtual void StopAllEffects() = 0;
    virtual bool IsEffectPlaying(uint64_t id) const = 0;

    // Called once per frame with the real seconds passed.
    virtual void Update(double seconds) = 0;
};

}  // namespace engine
