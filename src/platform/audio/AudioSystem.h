// The audio module's engine system: the audio clock, the engine's clips, the sources that are playing,
// and the device it feeds once a tick, after everything else in the tick has had its say.
#pragma once

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"

#include <memory>
#include <vector>

namespace platform {

class AudioSystem : public EngineSystem {
  public:
    // The sound cache's folder inside the data folder.
    static constexpr const char* kSoundCacheFolder = "sound-cache";

    AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device);

    void OnPhase(Engine& engine, TickPhase phase) override;

    AudioClips& clips() { return clips_; }
    AudioDevice& device() { return *device_; }
    // Microseconds of real time the audio clock has run.
    Micros now() const { return now_; }

    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume) { masterVolume_ = volume < 0 ? 0 : volume > 1 ? 1 : volume; }
    bool listenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }

    // Sources with something to play report here; they leave the list once silent.
    void Attach(AudioSource& source) { sources_.emplace_back(&source); }
    uint64_t NextVoiceId() { return ++lastVoiceId_; }

  private:
    AudioClips clips_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<Handle<AudioSource>> sources_;  // in the order they started playing
    std::vector<AudioVoice> voices_;            // reused every tick
    Micros now_ = 0;
    float masterVolume_ = 1.0f;
    bool listenerPaused_ = false;
    uint64_t lastVoiceId_ = 0;
};

// Adds the audio system and its component types to an engine. Headless engines get the silent device;
// a windowed one opens the SDL device, or falls back to the silent one with a warning.
void InstallAudio(Engine& engine);
// With a device of the caller's choosing (tests).
void InstallAudio(Engine& engine, std::unique_ptr<AudioDevice> device);

}  // namespace platform
