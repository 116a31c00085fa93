// The voice-over player.
#include "audio/BaseVoiceOverManager.h"

#include "platform/scene/SceneObject.h"

namespace tabby {

void BaseVoiceOverManager::Awake() {
    // A second player waking later leaves the first one in charge.
    if (!instance) instance = this;
    if (!audioSrc) audioSrc = gameObject().GetComponent<platform::AudioSource>();
}

void BaseVoiceOverManager::OnDestroy() {
    // A player that never held the handle must not clear it for the one that does.
    if (instance.Get() == this) instance.Reset();
}

void BaseVoiceOverManager::PlayAudioClip(platform::AudioClipPtr aClip) {
    auto* source = audioSrc.Get();
    if (!source || source->isPlaying()) return;
    // The clip must be on the source before the delay starts, because PlayBaseAudio names no clip
    // and plays what the source holds.
    source->clip = std::move(aClip);
    PlayBaseAudio();
}

void BaseVoiceOverManager::PlayBaseAudio() {
    Invoke(
        [this] {
            // Looked up again after the delay, as the source may have gone meanwhile.
            if (auto* source = audioSrc.Get()) source->Play();
        },
        kLineDelay);
}

void BaseVoiceOverManager::Register(platform::ContentRegistry& registry) {
    registry.Register<BaseVoiceOverManager>("BaseVoiceOverManager")
        .Field("audioSrc", &BaseVoiceOverManager::audioSrc)
        .Op("PlayBaseAudio", &BaseVoiceOverManager::PlayBaseAudio);
}

}  // namespace tabby
