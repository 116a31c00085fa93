// The gameplay scene's level controller.
#include "core/GameManager.h"

#include "core/PrefManager.h"
#include "platform/scene/Engine.h"

namespace tabby {

void GameManager::Awake() {
    // The first manager to wake keeps the handle while it is alive.
    if (!instance) instance = this;
    // Clearing the flag makes this a one-time step for later launches.
    if (PrefManager::IsFirstGameLaunch()) {
        PrefManager::SetIsFirstGameLaunch(false);
        PrefManager::SetCanShowIntroCutScene(true);
    }
}

void GameManager::RestartAIScene() { engine().LoadScene(0); }

}  // namespace tabby
