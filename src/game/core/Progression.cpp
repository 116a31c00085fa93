// The level-to-level progression, on the player's store.
#include "core/Progression.h"

#include "core/Constant.h"
#include "core/LevelTable.h"
#include "core/PrefManager.h"
#include "platform/time/Random.h"

namespace tabby {

int Progression::NextLevel(int completed, platform::Random& random) {
    const int next = completed + 1;
    if (next <= LevelTable::AuthoredLevels()) return next;
    return random.RangeInt(1, LevelTable::AuthoredLevels() + 1);
}

void Progression::CompleteLevel(int levelNumber, platform::Random& random) {
    PrefManager::SetCompletedLevels(PrefManager::CompletedLevels() + 1);
    if (PrefManager::IsTutorialLevel()) {
        PrefManager::SetLevelNumber(NextLevel(levelNumber, random));
    } else {
        PrefManager::SetLevelNumber(1);
        PrefManager::SetIsTutorialLevel(true);
        Constant::LogDesignEvent("Tutorial1:End");
    }
    PrefManager::SetCurrentLevelForProgression(PrefManager::GetCurrentLevelForProgression() + 1);
}

}  // namespace tabby
