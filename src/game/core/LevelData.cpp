// The root of a level template and its run-time task progress.
#include "core/LevelData.h"

namespace tabby {

void LevelData::OnEnable() {
    totalTasks = static_cast<int>(tasks.size());
}

Tasks* LevelData::CurrentTask() {
    if (taskNo < 0 || taskNo >= totalTasks || taskNo >= static_cast<int>(tasks.size())) return nullptr;
    return &tasks[static_cast<size_t>(taskNo)];
}

const Tasks* LevelData::CurrentTask() const {
    return const_cast<LevelData*>(this)->CurrentTask();
}

}  // namespace tabby
