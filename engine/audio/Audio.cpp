/*
 * Forwards static sound calls to the running engine's AudioSystem, which holds the volumes, mutes,
 * current track and history, and to its back end, which plays. Each call fetches the system anew
 * through System and does nothing, or returns a neutral value, when there is none. Music volume is
 * pushed to the back end on every change, while effect volume is worked out once, when an effect
 * starts.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

AudioSystem* System() {
    AudioSystem* s = AudioSystem::Get();
    if (!s) Log::Warning("Audio used with no engine running; ignored");
    return s;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Must follow every change to the music volume or to a mute that affects it, since the back end is
// only given the resulting value.
void ApplyMusicVolume(AudioSystem& s) { s.backend->SetMusicVolume(s.HeardMusicVolume()); }

// Records a request; a full history first drops its older half, so it stays within its limit
// at a constant cost per request.
void Record(AudioSystem& s, AudioPlay play) {
    // At 1024 entries the oldest 512 go, so the new request becomes the 513th.
    if (s.history.size() >= Audio::kHistoryLimit)
        s.history.erase(s.history.begin(), s.history.begin() + Audio::kHistoryLimit / 2);
    s.history.push_back(std::move(play));
}

}  // namespace

std::shared_ptr<const AudioClip> Audio::Load(std::string_view path) {
    AudioClip::RegisterLoader();
    return Resources::Load<AudioClip>(path);
}

void Audio::PlayMusic(std::shared_ptr<const AudioClip> clip, bool loop) {
    AudioSystem* s = System();
    if (!s) return;
    if (!clip) {
        StopMusic();
        return;
    }
    // State is stored before the back end is called. The request is recorded even when muted, with
    // the volume actually heard.
    s->music = clip;
    s->musicLoops = loop;
    Record(*s, {AudioPlay::Kind::Music, clip->Name(), s->HeardMusicVolume()});
    s->backend->PlayMusic(clip, s->HeardMusicVolume(), loop);
}

void Audio::StopMusic() {
    AudioSystem* s = System();
    if (!s) return;
    s->music.reset();
    s->backend->StopMusic();
}

bool Audio::IsMusicPlaying() {
    AudioSystem* s = System();
    // Both tests matter: a track that does not loop can run out while s->music still holds it.
    return s && s->music && s->backend->IsMusicPlaying();
}

// The track last asked for, as kept until StopMusic, without asking the back end whether it still
// sounds.
std::shared_ptr<const AudioClip> Audio::CurrentMusic() {
    AudioSystem* s = System();
    return s ? s->music : nullptr;
}

// The volume as set; mutes do not lower it.
float Audio::MusicVolume() {
    AudioSystem* s = System();
    return s ? s->musicVolume : 0.0f;
}

void Audio::SetMusicVolume(float volume) {
    if (AudioSystem* s = System()) {
        s->musicVolume = Clamp01(volume);
        ApplyMusicVolume(*s);
    }
}

bool Audio::MusicMuted() {
    AudioSystem* s = System();
    return s && s->musicMuted;
}

void Audio::SetMusicMuted(bool muted) {
    if (AudioSystem* s = System()) {
        s->musicMuted = muted;
        ApplyMusicVolume(*s);
    }
}

Audio::SoundId Audio::PlayEffect(std::shared_ptr<const AudioClip> clip, float volume) {
    AudioSystem* s = System();
    // Returns before recording, so a null clip leaves no trace in the history.
    if (!s || !clip) return 0;
    const float heard = s->HeardEffectsVolume(Clamp01(volume));
    Record(*s, {AudioPlay::Kind::Effect, clip->Name(), heard});
    return s->backend->PlayEffect(clip, heard);
}

void Audio::StopEffect(SoundId id) {
    if (AudioSystem* s = System()) s->backend->StopEffect(id);
}

void Audio::StopAllEffects() {
    if (AudioSystem* s = System()) s->backend->StopAllEffects();
}

bool Audio::IsEffectPlaying(SoundId id) {
    AudioSystem* s = System();
    return s && s->backend->IsEffectPlaying(id);
}

float Audio::EffectsVolume() {
    AudioSystem* s = System();
    return s ? s->effectsVolume : 0.0f;
}

// Nothing is sent to the back end, so effects already playing keep their volume and the next
// PlayEffect uses the new one.
void Audio::SetEffectsVolume(float volume) {
    if (AudioSystem* s = System()) s->effectsVolume = Clamp01(volume);
}

bool Audio::EffectsMuted() {
    AudioSystem* s = System();
    return s && s->effectsMuted;
}

void Audio::SetEffectsMuted(bool muted) {
    if (AudioSystem* s = System()) s->effectsMuted = muted;
}

bool Audio::Muted() {
    AudioSystem* s = System();
    return s && s->muted;
}

void Audio::SetMuted(bool muted) {
    if (AudioSystem* s = System()) {
        s->muted = muted;
        // Only music is updated at once; effects already playing get no call from here.
        ApplyMusicVolume(*s);
    }
}

std::string Audio::BackendName() {
    AudioSystem* s = System();
    return s ? s->backend->Name() : std::string();
}

// Returns the live list, not a copy: later requests or ClearHistory change it and can invalidate
// iterators. The static empty list gives the reference something lasting when no engine runs.
const std::vector<AudioPlay>& Audio::History() {
    static const std::vector<AudioPlay> none;
    AudioSystem* s = System();
    return s ? s->history : none;
}

void Audio::ClearHistory() {
    if (AudioSystem* s = System()) s->history.clear();
}

}  // namespace engine
