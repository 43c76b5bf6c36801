#pragma once
// Sound through SDL2_mixer (loaded at run time, see MixerLibrary): music on a reserved channel
// (so synthesised music can loop from memory), effects on the other channels (the oldest
// effect gives way when all are busy).
// Clips are turned into mixer chunks on first play and kept while the clip lives.
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerLibrary;

class MixerAudioBackend final : public AudioBackend {
public:
    // Loads the mixer and opens the device; null (with a log line) when either fails.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;

    std::string Name() const override { return "SDL2_mixer"; }
    void PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;
    uint64_t PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) override;
    void StopEffect(uint64_t id) override;
    void StopAllEffects() override;
    bool IsEffectPlaying(uint64_t id) const override;
    void Update(double seconds) override;

private:
    explicit MixerAudioBackend(const MixerLibrary& mix) : mix_(mix) {}
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);

    struct Cached {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    const MixerLibrary& mix_;
    std::map<const AudioClip*, Cached> chunks_;
    std::shared_ptr<const AudioClip> music_;
    std::vector<uint64_t> channelIds_;  // effect id playing on each channel
    uint64_t nextId_ = 1;
};

}  // namespace engine
