// Registers the game core's component types with the content registry.
#include "core/CoreComponents.h"

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SceneLoader.h"
#include "platform/content/Registry.h"

namespace tabby {

void RegisterCoreComponents(platform::ContentRegistry& registry) {
    registry.Register<SceneLoader>("SceneLoader").Op("LoadSceneFunc", &SceneLoader::LoadSceneFunc);
    registry.Register<GameManager>("GameManager").Op("RestartAIScene", &GameManager::RestartAIScene);
    registry.Register<LevelManager>("LevelManager");
}

}  // namespace tabby
