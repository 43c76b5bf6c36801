/*
 * Chooses the device back end, or the silent one when headless or when opening fails, so a back
 * end exists after construction, and passes it the real time elapsed between frames.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/Application.h"
#include "engine/PerEngine.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

AudioSystem* AudioSystem::Get() { return PerEngine<AudioSystem>::Get(); }

AudioSystem::AudioSystem() {
    if (!Application::IsHeadless()) backend = MixerAudioBackend::Open();
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    // Starts the clock now, so the first update does not count time from before this system
    // existed.
    if (Engine* engine = Engine::TryCurrent()) lastRealtime_ = engine->RealtimeNow();
}

void AudioSystem::RunStage() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    const double now = engine->RealtimeNow();
    backend->Update(now - lastRealtime_);
    lastRealtime_ = now;
}

}  // namespace engine
