// Registers the audio component types with the content registry.
#include "audio/AudioComponents.h"

#include "audio/BaseVoiceOverManager.h"
#include "audio/GameplayBgMusic.h"
#include "audio/SoundManager.h"

namespace tabby {

void RegisterAudioComponents(platform::ContentRegistry& registry) {
    SoundManager::Register(registry);
    GameplayBgMusic::Register(registry);
    BaseVoiceOverManager::Register(registry);
}

}  // namespace tabby
