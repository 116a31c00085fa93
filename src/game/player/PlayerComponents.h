// Registers the cat's verbs, the items, the tutorials and hints and the guide
// dog with the content registry.
#pragma once

#include "core/GameLayer.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {
// Call after the core and the screens: the level controller and the screen
// manager gain fields of the cat's.
void RegisterPlayerComponents(platform::ContentRegistry& registry);
}  // namespace tabby
