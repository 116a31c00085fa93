// Places the cat's items of the level being played.
#include "player/LevelItems.h"

#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "platform/content/Library.h"
#include "platform/scene/Engine.h"

namespace tabby {

void LevelItems::Start() {
    LevelManager* loader = LevelManager::Instance.Get();
    if (loader && loader->loadedLevel >= 0) PlaceFor(loader->loadedLevel);
}

platform::SceneObject* LevelItems::PlaceFor(int level) {
    LevelManager* loader = LevelManager::Instance.Get();
    LevelData* placed = loader ? loader->currentLevel.Get() : nullptr;
    if (!placed || level < 0 || level >= static_cast<int>(sets.size())) return nullptr;
    const platform::TemplateRef& set = sets[static_cast<size_t>(level)];
    if (set.empty() || !engine().content().HasResource(set.name)) return nullptr;
    // A level template that brings the set itself keeps its own.
    if (placed->gameObject().FindInChildren(set.name)) return nullptr;
    // Under the level, so the set goes with it; sets are authored in world coordinates like the level.
    return engine().content().Instantiate(set.name, &placed->gameObject());
}

void LevelItems::Register(platform::ContentRegistry& registry) {
    registry.Register<LevelItems>("LevelItems").Field("sets", &LevelItems::sets);
}

}  // namespace tabby
