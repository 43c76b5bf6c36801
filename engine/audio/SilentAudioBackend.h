#pragma once
// Plays nothing but keeps time: an effect counts as playing for its clip's length (1 s when
// unknown) of real frame time, music until stopped (or its length when it does not loop).
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
public:
    std::string Name() const override { return "silent"; }
    void PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void StopMusic() override { musicLeft_ = 0.0; }
    void SetMusicVolume(float) override {}
    bool IsMusicPlaying() const override { return musicLeft_ > 0.0; }
    uint64_t PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) override;
    void StopEffect(uint64_t id) override;
    void StopAllEffects() override { effects_.clear(); }
    bool IsEffectPlaying(uint64_t id) const override;
    void Update(double seconds) override;

private:
    struct Effect {
        uint64_t id;
        double left;
    };
    std::vector<Effect> effects_;
    double musicLeft_ = 0.0;
    uint64_t nextId_ = 1;
};

}  // namespace engine
