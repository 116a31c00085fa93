// The props' door into the task counting.
#include "props/PropTasks.h"

#include "core/GameManager.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

bool PropTasks::Count(platform::Engine& engine, TaskKind kind) {
    if (GameManager* gm = GameManager::instance.Get()) return gm->AdvanceTask(kind);
    engine.log().Warning(std::string("a prop counted ") + Tasks::FlagName(kind) + " with no level controller");
    return false;
}

}  // namespace tabby
