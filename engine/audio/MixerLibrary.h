#pragma once
// SDL2_mixer, loaded when a window first wants sound rather than linked into the program: the
// mixer pulls in some twenty codec and sound-server libraries whose start-up work every run
// would otherwise pay, headless runs and tools included. The header gives the functions'
// types; the library is opened with dlopen and its functions looked up by name.
#include <SDL_mixer.h>

namespace engine {

class MixerLibrary {
public:
    // The loaded library, or null (logged once) when it or one of its functions is missing.
    static const MixerLibrary* Load();

    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_ReserveChannels) ReserveChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_GroupOldest) GroupOldest = nullptr;

private:
    MixerLibrary() = default;
    bool Resolve(void* handle);
};

}  // namespace engine
