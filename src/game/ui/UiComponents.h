// Registers the screens' component types with the content registry.
#pragma once

#include "core/GameLayer.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {
void RegisterUiComponents(platform::ContentRegistry& registry);
}
