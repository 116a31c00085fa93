// The game-wide sound controls, kept by the audio system.
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"

#include <algorithm>

namespace platform {

// Forwards the game-wide volume and pause to the engine's AudioSystem, which holds the values and
// limits the volume to 0..1. Without an audio system, reads give full volume and not paused, and
// writes do nothing. The overloads without an engine argument check Engine::Current() first, then
// call the ones that take an engine, so both forms share one state.
float AudioListener::volume(Engine& engine) {
    auto* system = engine.system<AudioSystem>();
    return system ? system->masterVolume() : 1.0f;
}

void AudioListener::SetVolume(Engine& engine, float volume) {
    if (auto* system = engine.system<AudioSystem>()) system->SetMasterVolume(volume);
}

bool AudioListener::pause(Engine& engine) {
    auto* system = engine.system<AudioSystem>();
    return system && system->listenerPaused();
}

void AudioListener::SetPause(Engine& engine, bool paused) {
    if (auto* system = engine.system<AudioSystem>()) system->SetListenerPaused(paused);
}

float AudioListener::volume() {
    return Engine::Current() ? volume(*Engine::Current()) : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (Engine::Current()) SetVolume(*Engine::Current(), volume);
}

bool AudioListener::pause() {
    return Engine::Current() && pause(*Engine::Current());
}

void AudioListener::SetPause(bool paused) {
    if (Engine::Current()) SetPause(*Engine::Current(), paused);
}

}  // namespace platform
