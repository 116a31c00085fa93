// Puts the tween module into an engine.
#include "platform/tween/InstallTweens.h"

#include "platform/scene/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace platform {

void InstallTweens(Engine& engine) {
    if (engine.system<TweenSystem>()) return;
    engine.AddSystem(std::make_unique<TweenSystem>(engine));
}

}  // namespace platform
