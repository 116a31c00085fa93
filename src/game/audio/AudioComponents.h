// Registers the sound bank's, the music's and the voice-over player's component types with the content
// registry.
#pragma once

#include "core/GameLayer.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {
void RegisterAudioComponents(platform::ContentRegistry& registry);
}
