#pragma once
// The game's sound: one music track (looping by default) and any number of overlapping
// one-shot effects, with volumes and mute switches for music, effects and everything. Headless
// runs (and runs where no device opens) use a silent back end that still keeps time; the latest
// requests are recorded, so tests can see what would have been heard. State belongs to the running
// engine and starts afresh with each engine. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// One request, as recorded for tests.
struct AudioPlay {
    enum class Kind { Music, Effect };
    Kind kind = Kind::Effect;
    std::string clip;     // clip name
    float volume = 1.0f;  // the volume heard (group volume and mutes applied)
};

class Audio {
public:
    using SoundId = uint64_t;

    // Resources::Load<AudioClip>(path), with the clip loader registered first.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);

    // Music: replaces the track playing (null stops it).
    static void PlayMusic(std::shared_ptr<const AudioClip> clip, bool loop = true);
    static void StopMusic();  // stops and forgets the track
    static bool IsMusicPlaying();
    static std::shared_ptr<const AudioClip> CurrentMusic();
    static float MusicVolume();
    static void SetMusicVolume(float volume);  // 0..1
    static bool MusicMuted();
    static void SetMusicMuted(bool muted);     // keeps playing, unheard

    // Effects: each play overlaps the others. Returns 0 for no clip.
    static SoundId PlayEffect(std::shared_ptr<const AudioClip> clip, float volume = 1.0f);
    static void StopEffect(SoundId id);
    static void StopAllEffects();
    static bool IsEffectPlaying(SoundId id);
    static float EffectsVolume();
    static void SetEffectsVolume(float volume);
    static bool EffectsMuted();
    static void SetEffectsMuted(bool muted);

    // Everything.
    static bool Muted();
    static void SetMuted(bool muted);

    // "silent" or "SDL2_mixer".
    static std::string BackendName();
    // The latest music and effect requests since the engine started (or the last clear), oldest
    // first: at least the last kHistoryLimit / 2 and at most kHistoryLimit of them, so that a
    // long run (about 150 requests a round) does not keep every sound it ever played.
    static constexpr size_t kHistoryLimit = 1024;
    static const std::vector<AudioPlay>& History();
    static void ClearHistory();
};

}  // namespace engine
