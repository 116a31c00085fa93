// Puts every engine module (physics, navigation, animators, tweens, audio, canvas, ...) into an engine.
#pragma once

namespace platform {
class Engine;
// Adds each module's system and registers its component types and asset readers, in frame order.
void InstallEngineModules(Engine& engine);
}  // namespace platform
