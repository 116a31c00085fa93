// Puts the tween module into an engine.
#pragma once

namespace platform {
class Engine;
// Adds the tween system (run in the tween phase).
void InstallTweens(Engine& engine);
}  // namespace platform
