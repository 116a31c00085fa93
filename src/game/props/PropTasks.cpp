// The props' door into the task counting.
#include "props/PropTasks.h"

#include "core/TaskProtocol.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

// Passes the prank on to TaskProtocol for the current level and returns its answer; with no level,
// it logs a warning and returns false.
bool PropTasks::Count(platform::Engine& engine, TaskKind kind) {
    if (LevelData* level = TaskProtocol::CurrentLevel()) return TaskProtocol::Advance(*level, kind);
    engine.log().Warning(std::string("a prop counted ") + Tasks::FlagName(kind) + " with no level in play");
    return false;
}

}  // namespace tabby
