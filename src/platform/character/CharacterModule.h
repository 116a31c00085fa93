// Puts the character module into an engine.
#pragma once

namespace platform {
class Engine;
// Registers the character controller and its fields with the content registry (after InstallPhysics).
void InstallCharacter(Engine& engine);
}  // namespace platform
