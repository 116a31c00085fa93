// The audio clock, the tick's hand-over to the device, and the module's installation.
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/services/Services.h"

#include <algorithm>

namespace platform {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device)
    : clips_(engine.options().contentDir), device_(std::move(device)) {
    if (!device_) device_ = std::make_unique<NullAudioDevice>();
    if (!engine.options().dataDir.empty()) {
        DebugLog& log = engine.log();
        clips_.UseCache(std::make_shared<SoundCache>(engine.options().dataDir / kSoundCacheFolder,
                                                     [&log](const std::string& text) { log.Warning(text); }));
    }
}

void AudioSystem::OnPhase(Engine& engine, TickPhase phase) {
    // The tick's last phase: a clip started anywhere in a tick has played that tick's length once it
    // ends, so a one-second clip is over sixty ticks after Play.
    if (phase != TickPhase::LateTick) return;
    const Micros delta = engine.clock().realDelta();
    now_ += delta;
    voices_.clear();
    for (const auto& h : sources_) {
        if (AudioSource* source = h.Get()) {
            source->Advance(delta, listenerPaused_);
            source->CollectVoices(voices_, listenerPaused_);
        }
    }
    // A clip's samples are made the first time a device that sounds is handed it, here on the game
    // thread rather than in the device's callback.
    if (device_->playsSamples())
        for (const AudioVoice& voice : voices_)
            if (voice.clip && !voice.clip->HasSamples()) clips_.Prepare(*voice.clip);
    std::erase_if(sources_, [](const Handle<AudioSource>& h) {
        AudioSource* source = h.Get();
        if (source && source->HasVoices()) return false;
        if (source) source->reported_ = false;
        return true;
    });
    device_->Submit(voices_, masterVolume_);
}

void InstallAudio(Engine& engine) {
    std::unique_ptr<AudioDevice> device;
    // A headless engine never touches the sound hardware.
    if (!engine.options().headless) {
        std::string error;
        device = SdlAudioDevice::Open(error);
        if (!device) engine.log().Warning("audio: " + error + "; the game runs without sound");
    }
    InstallAudio(engine, std::move(device));
}

void InstallAudio(Engine& engine, std::unique_ptr<AudioDevice> device) {
    engine.AddSystem(std::make_unique<AudioSystem>(engine, std::move(device)));
    ContentRegistry& registry = engine.registry();
    registry.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop)
        .Op("Pause", &AudioSource::Pause)
        .Op("UnPause", &AudioSource::UnPause);
    registry.Register<AudioListener>("AudioListener");
    // Every clip field is checked where it is loaded; this also reads each sound of the folder, so a
    // broken description no scene uses yet is caught too.
    engine.content().AddCheck([&engine](ContentLibrary&, std::vector<std::string>& errors) {
        if (AudioClips* clips = AudioClips::Of(engine))
            for (std::string& e : clips->CheckAll()) errors.push_back(std::move(e));
    });
}

}  // namespace platform
