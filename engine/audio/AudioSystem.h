#pragma once
// The running engine's audio state behind Audio: the back end, the track, volumes, mutes and
// the request history. Made on first use; its stage keeps the back end's time each frame.
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSystem {
public:
    static constexpr FrameStage kStage = FrameStage::Render;
    // The running engine's system; null when no engine runs.
    static AudioSystem* Get();

    AudioSystem();
    void RunStage();

    std::unique_ptr<AudioBackend> backend;
    std::shared_ptr<const AudioClip> music;
    bool musicLoops = true;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    bool musicMuted = false;
    bool effectsMuted = false;
    bool muted = false;
    std::vector<AudioPlay> history;

    float HeardMusicVolume() const { return muted || musicMuted ? 0.0f : musicVolume; }
    float HeardEffectsVolume(float volume) const { return muted || effectsMuted ? 0.0f : volume * effectsVolume; }

private:
    double lastRealtime_ = 0.0;
};

}  // namespace engine
