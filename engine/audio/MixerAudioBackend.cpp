/*
 * Plays clips on SDL2_mixer channels, with channel 0 kept for music and the rest for effects. Both
 * kinds of playback go through ChunkFor, which decodes a clip once and caches the result. Each
 * effect gets an id recorded against its channel; stopping and querying search that table, and
 * Update clears the entries of finished effects. Open must succeed before an instance exists, and
 * the destructor undoes its steps.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"

namespace engine {
namespace {
constexpr int kMusicChannel = 0;
constexpr int kChannels = 24;

// Adding 0.5 rounds to the nearest step: with a maximum of 128, volume 0.3 gives 38.4 and becomes
// 38.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

void PutLe(std::vector<unsigned char>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
}

// A mono 16-bit wav image of the samples, for the mixer to convert to the device's format.
std::vector<unsigned char> WavImage(const std::vector<int16_t>& samples) {
    std::vector<unsigned char> out;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The size field counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header, then the samples.
    PutLe(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, AudioClip::kSampleRate, 4);
    // Bytes per second: each mono sample takes two bytes.
    PutLe(out, AudioClip::kSampleRate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, dataBytes, 4);
    const size_t at = out.size();
    out.resize(at + dataBytes);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Going through unsigned makes the split well defined for negative samples: -2 becomes
        // 0xFFFE and is stored as FE FF.
        const uint16_t s = static_cast<uint16_t>(samples[i]);
        out[at + 2 * i] = static_cast<unsigned char>(s & 0xff);
        out[at + 2 * i + 1] = static_cast<unsigned char>(s >> 8);
    }
    return out;
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    const MixerLibrary* mix = MixerLibrary::Load();
    if (!mix) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device (") + SDL_GetError() + "); sound is silent");
        return nullptr;
    }
    if (mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("The audio device did not open (") + SDL_GetError() + "); sound is silent");
        // Balances the subsystem start above, since no instance will exist to do it in its
        // destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->Init(MIX_INIT_OGG);
    mix->AllocateChannels(kChannels);
    // Keeps channel 0 out of the automatic choice, so an effect asking for a free channel cannot
    // land on the music.
    mix->ReserveChannels(1);
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(*mix));
    backend->channelIds_.assign(kChannels, 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops first, then chunks are freed while the mixer is still open, and only then are
    // the device and the subsystem closed.
    mix_.HaltChannel(-1);
    for (auto& [key, cached] : chunks_) mix_.FreeChunk(cached.chunk);
    mix_.CloseAudio();
    mix_.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The cache is keyed by address, and a new clip may be allocated where a dead one was. The weak
// pointer tells them apart: an expired entry is freed and decoded afresh instead of playing the
// old sound.
Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end() && !it->second.clip.expired()) return it->second.chunk;
    if (it != chunks_.end()) {
        mix_.FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    Mix_Chunk* chunk = nullptr;
    if (clip->IsSynthesised()) {
        const std::vector<unsigned char> image = WavImage(clip->Samples());
        // The mixer converts into a buffer of its own, so the local image may go afterwards. The
        // final 1 makes it close the stream.
        chunk = mix_.LoadWAV_RW(SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())), 1);
    } else {
        chunk = mix_.LoadWAV_RW(SDL_RWFromFile(clip->File().string().c_str(), "rb"), 1);
    }
    if (!chunk) {
        Log::Warning("Sound " + clip->Name() + " could not be decoded: " + SDL_GetError());
        return nullptr;
    }
    // Holds the clip weakly, so caching does not keep it alive.
    chunks_[clip.get()] = {clip, chunk};
    return chunk;
}

void MixerAudioBackend::PlayMusic(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    // Halting comes first, so a null clip or one that fails to decode leaves silence, not the old
    // track.
    mix_.HaltChannel(kMusicChannel);
    // Keeps the clip alive while it is the track, so its cached chunk does not expire.
    music_ = clip;
    if (!clip) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    mix_.Volume(kMusicChannel, MixVolume(volume));
    // A loop count of -1 repeats without end and 0 plays once; the last -1 sets no time limit.
    mix_.PlayChannelTimed(kMusicChannel, chunk, loop ? -1 : 0, -1);
}

void MixerAudioBackend::StopMusic() {
    mix_.HaltChannel(kMusicChannel);
    music_.reset();
}

void MixerAudioBackend::SetMusicVolume(float volume) { mix_.Volume(kMusicChannel, MixVolume(volume)); }

bool MixerAudioBackend::IsMusicPlaying() const { return mix_.Playing(kMusicChannel) != 0; }

uint64_t MixerAudioBackend::PlayEffect(const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (!clip) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int channel = mix_.PlayChannelTimed(-1, chunk, 0, -1);
    if (channel < 0) {
        // Every channel is busy: the effect playing longest gives way.
        int oldest = mix_.GroupOldest(-1);
        if (oldest < 0 || oldest == kMusicChannel) return 0;
        mix_.HaltChannel(oldest);
        channel = mix_.PlayChannelTimed(oldest, chunk, 0, -1);
        if (channel < 0) return 0;
    }
    // A channel keeps the volume of its previous sound, so it is set for each effect, once the
    // channel is known.
    mix_.Volume(channel, MixVolume(volume));
    const uint64_t id = nextId_++;
    // Replaces the id of any effect pushed off this channel, so that older id no longer stops or
    // reports the new sound.
    if (channel < static_cast<int>(channelIds_.size())) channelIds_[static_cast<size_t>(channel)] = id;
    return id;
}

// Idle channels hold 0, so id 0 must match nothing. An id whose effect has ended and been cleared
// is ignored.
void MixerAudioBackend::StopEffect(uint64_t id) {
    for (size_t c = 0; c < channelIds_.size(); ++c)
        if (channelIds_[c] == id && id != 0) {
            mix_.HaltChannel(static_cast<int>(c));
            channelIds_[c] = 0;
        }
}

void MixerAudioBackend::StopAllEffects() {
    // Starts at 1 to leave the music channel alone.
    for (size_t c = 1; c < channelIds_.size(); ++c) {
        mix_.HaltChannel(static_cast<int>(c));
        channelIds_[c] = 0;
    }
}

bool MixerAudioBackend::IsEffectPlaying(uint64_t id) const {
    // The table may still list an effect that ended since the last Update, so the mixer has the
    // final word.
    for (size_t c = 0; c < channelIds_.size(); ++c)
        if (channelIds_[c] == id && id != 0) return mix_.Playing(static_cast<int>(c)) != 0;
    return false;
}

// The mixer keeps its own time, so the seconds are unused.
void MixerAudioBackend::Update(double) {
    for (size_t c = 1; c < channelIds_.size(); ++c)
        if (channelIds_[c] != 0 && !mix_.Playing(static_cast<int>(c))) channelIds_[c] = 0;
}

}  // namespace engine
