// Puts every engine module into an engine, in the order their systems run within a phase.
#include "platform/setup/Modules.h"

#include "platform/anim/InstallAnimation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/character/CharacterModule.h"
#include "platform/graphics/GraphicsSystem.h"
#include "platform/nav/NavigationModule.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/scene/Engine.h"
#include "platform/services/DeviceInfo.h"
#include "platform/tween/InstallTweens.h"
#include "platform/ui/UiModule.h"

namespace platform {

void InstallEngineModules(Engine& engine) {
    (void)engine;
    // Each module adds one line here: Install<Module>(engine);
    InstallPhysics(engine);
    InstallCharacter(engine);
    InstallAudio(engine);
    InstallAnimation(engine);
    InstallTweens(engine);
    InstallUi(engine);
    InstallNavigation(engine);
    InstallGraphics(engine);
    InstallDevice(engine, engine.options().headless);
}

}  // namespace platform
