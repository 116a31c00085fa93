// The presentation utilities' component types: quality cuts, culling and clipping.
#pragma once

#include "core/GameLayer.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

void RegisterPresentationComponents(platform::ContentRegistry& registry);

}  // namespace tabby
