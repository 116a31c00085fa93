// Registers the audio component types with the content registry.
#include "audio/AudioComponents.h"

#include "audio/AnimatorSounds.h"
#include "audio/BaseVoiceOverManager.h"
#include "audio/GameplayBgMusic.h"
#include "audio/MissKrumbCustomAudios.h"
#include "audio/SoundManager.h"

namespace tabby {

void RegisterAudioComponents(platform::ContentRegistry& registry) {
    SoundManager::Register(registry);
    GameplayBgMusic::Register(registry);
    BaseVoiceOverManager::Register(registry);
    MissKrumbCustomAudios::Register(registry);
    AnimatorSounds::Register(registry);
}

}  // namespace tabby
