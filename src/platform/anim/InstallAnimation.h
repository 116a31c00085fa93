// Puts the animator module into an engine.
#pragma once

namespace platform {
class Engine;
// Adds the animator system (run in the animator phase), registers the Animator component and adds the
// animator content check.
void InstallAnimation(Engine& engine);
}  // namespace platform
