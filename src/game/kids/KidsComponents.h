// Registers the kids' component types and the content check of their animator with an engine.
#pragma once

#include "core/GameLayer.h"

namespace platform {
class Engine;
}

namespace tabby {
void RegisterKidsComponents(platform::Engine& engine);
}
