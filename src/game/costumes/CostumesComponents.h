// Registers the costumes' component types with the content registry.
#pragma once

#include "core/GameLayer.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {
void RegisterCostumesComponents(platform::ContentRegistry& registry);
}
