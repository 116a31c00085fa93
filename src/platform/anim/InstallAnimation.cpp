// Puts the animator module into an engine: its system, its component type and its content check.
#include "platform/anim/InstallAnimation.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"

namespace platform {

// Sets up animation in an engine once; if the system is already present it returns at once, so
// repeated calls register nothing twice.
void InstallAnimation(Engine& engine) {
    if (engine.system<AnimatorSystem>()) return;
    AnimatorSystem& system = engine.AddSystem(std::make_unique<AnimatorSystem>(engine));
    // The quoted names are the keys used in content, so changing one breaks the files that use it.
    engine.registry()
        .Register<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("overrideController", &Animator::overrideController)
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime)
        .Field("keepStateOnDisable", &Animator::keepStateOnDisable)
        .Field("applyRootMotion", &Animator::applyRootMotion);
    // The check captures the system by reference, so the system must outlive it.
    engine.content().AddCheck([&system](ContentLibrary& library, std::vector<std::string>& errors) {
        system.CheckContent(library, errors);
    });
}

}  // namespace platform
