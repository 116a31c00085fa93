// The content check's proof that every level can be finished: each level is set up as the game sets it up
// for a player who reached it, and each task is held against what its kind needs (who it lands on, the prop
// that counts it, enough of its items within the cat's walk from the spawn point).
#pragma once

#include "platform/scene/Engine.h"

#include <string>
#include <vector>

namespace tabby {

// One line per fault, naming the level's file, the task and what is missing; empty when every level of
// the content folder can be finished.
std::vector<std::string> CheckLevelsFinishable(const platform::EngineOptions& options);

}  // namespace tabby
