// Puts the physics module into an engine.
#pragma once

namespace platform {
class Engine;
// Adds the physics world (run in the physics-step phase) and registers the physics components and their
// fields with the content registry.
void InstallPhysics(Engine& engine);
}  // namespace platform
