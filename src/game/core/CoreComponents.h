// Registers the game core's component types with the content registry.
#pragma once

#include "core/GameLayer.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {
void RegisterCoreComponents(platform::ContentRegistry& registry);
}
