// The voice-over player: one spoken line at a time, each starting a second after it is asked for.
#pragma once

#include "core/GameLayer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class BaseVoiceOverManager : public platform::Component {
  public:
    static inline platform::Handle<BaseVoiceOverManager> instance;

    // The object's own source when the scene sets none.
    platform::Handle<platform::AudioSource> audioSrc;

    // Seconds of scaled time between the request and the line.
    static constexpr float kLineDelay = 1.0f;

    void Awake() override;
    void OnDestroy() override;

    // Dropped, not queued, while a line is playing; otherwise `aClip` plays 1 s later.
    void PlayAudioClip(platform::AudioClipPtr aClip);
    // The current line again, 1 s later.
    void PlayBaseAudio();

    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
