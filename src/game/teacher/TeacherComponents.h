// Registers the teacher's component types, her animator behaviour and her content check with an engine.
#pragma once

#include "core/GameLayer.h"

namespace platform {
class Engine;
}

namespace tabby {
void RegisterTeacherComponents(platform::Engine& engine);
}
