// Registers the prank props' component types with the content registry.
#pragma once

#include "core/GameLayer.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {
void RegisterPropsComponents(platform::ContentRegistry& registry);
}
