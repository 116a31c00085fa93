// The game core's component types, each registering its own fields and operations, and the level check of
// the content checker.
#include "core/CoreComponents.h"

#include "core/AreaFetcherScript.h"
#include "core/GameManager.h"
#include "core/LevelContentCheck.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/SceneLoader.h"
#include "core/WayPoint.h"
#include "platform/content/Library.h"
#include "platform/scene/Engine.h"

namespace tabby {

void RegisterCoreComponents(platform::ContentRegistry& registry) {
    SceneLoader::Register(registry);
    GameManager::Register(registry);
    WayPoint::Register(registry);
    LevelManager::Register(registry);
    LevelData::Register(registry);
    AreaFetcherScript::Register(registry);

    // The checker's engine is the one this registry belongs to.
    if (platform::Engine* engine = platform::Engine::Current(); engine && &engine->registry() == &registry)
        engine->content().AddCheck(LevelContentCheck::Run);
}

}  // namespace tabby
