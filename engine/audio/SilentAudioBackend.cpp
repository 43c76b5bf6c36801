/*
 * Imitates playback without a device by counting down the seconds left for the music and for each
 * effect, so callers see sounds start and end as time passes through Update.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
// A clip of unknown length counts as one second, so its effect neither vanishes at once nor stays
// forever.
double LengthOf(const AudioClip& clip) { return clip.Length() > 0.0f ? clip.Length() : 1.0; }
}  // namespace

void SilentAudioBackend::PlayMusic(const std::shared_ptr<const AudioClip>& clip, float, bool loop) {
    // Infinity stays infinite however much Update subtracts, so looping music runs until replaced
    // or stopped.
    musicLeft_ = !clip ? 0.0 : (loop ? std::numeric_limits<double>::infinity() : LengthOf(*clip));
}

uint64_t SilentAudioBackend::PlayEffect(const std::shared_ptr<const AudioClip>& clip, float) {
    if (!clip) return 0;
    effects_.push_back({nextId_, LengthOf(*clip)});
    return nextId_++;
}

void SilentAudioBackend::StopEffect(uint64_t id) {
    std::erase_if(effects_, [id](const Effect& e) { return e.id == id; });
}

bool SilentAudioBackend::IsEffectPlaying(uint64_t id) const {
    return std::any_of(effects_.begin(), effects_.end(), [id](const Effect& e) { return e.id == id; });
}

void SilentAudioBackend::Update(double seconds) {
    for (Effect& e : effects_) e.left -= seconds;
    // An effect of 0.14 s survives one update of 0.1 s and is removed by the next.
    std::erase_if(effects_, [](const Effect& e) { return e.left <= 0.0; });
    if (musicLeft_ > 0.0) musicLeft_ -= seconds;
}

}  // namespace engine
