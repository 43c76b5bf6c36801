/*
 * Opens SDL2_mixer at run time and fills a table of function pointers that callers use in place of
 * linked functions. Load does the work on its first call and hands out the same result afterwards;
 * the table is published only when each lookup in Resolve has succeeded.
 */
#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <memory>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {
constexpr const char* kLibraryNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};

// The pointer type is deduced from the member being filled, so the cast follows the header's
// declaration.
template <typename F>
bool Find(void* handle, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    if (!out) Log::Warning(std::string("SDL2_mixer has no ") + name + "; sound is silent");
    return out != nullptr;
}
}  // namespace

bool MixerLibrary::Resolve(void* handle) {
    // Stops at the first missing function, so one warning is logged.
    return Find(handle, "Mix_OpenAudio", OpenAudio) && Find(handle, "Mix_CloseAudio", CloseAudio) &&
           Find(handle, "Mix_Init", Init) && Find(handle, "Mix_Quit", Quit) &&
           Find(handle, "Mix_AllocateChannels", AllocateChannels) &&
           Find(handle, "Mix_ReserveChannels", ReserveChannels) && Find(handle, "Mix_LoadWAV_RW", LoadWAV_RW) &&
           Find(handle, "Mix_FreeChunk", FreeChunk) && Find(handle, "Mix_PlayChannelTimed", PlayChannelTimed) &&
           Find(handle, "Mix_HaltChannel", HaltChannel) && Find(handle, "Mix_Volume", Volume) &&
           Find(handle, "Mix_Playing", Playing) && Find(handle, "Mix_GroupOldest", GroupOldest);
}

const MixerLibrary* MixerLibrary::Load() {
    // Opened once and kept for the life of the program (a library with audio threads is not
    // safely unloaded).
    static const std::unique_ptr<const MixerLibrary> library = []() -> std::unique_ptr<const MixerLibrary> {
        void* handle = nullptr;
        // The versioned name is tried first, the plain one only if that fails.
        for (const char* name : kLibraryNames)
            if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
        if (!handle) {
            const char* error = dlerror();
            // dlerror can return null, which must not reach std::string.
            Log::Warning(std::string("SDL2_mixer could not be loaded (") + (error ? error : "not found") +
                         "); sound is silent");
            return nullptr;
        }
        std::unique_ptr<MixerLibrary> loaded(new MixerLibrary());
        if (!loaded->Resolve(handle)) return nullptr;
        return loaded;
    }();
    // Failure is remembered too: later calls return null without trying or logging again.
    return library.get();
}

}  // namespace engine
