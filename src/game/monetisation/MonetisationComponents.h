// Registers the advert, analytics and attribution component types with the content registry.
#pragma once

#include "core/GameLayer.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {
void RegisterMonetisationComponents(platform::ContentRegistry& registry);
}
