// The level-to-level progression, on the player's store.
#include "core/Progression.h"

#include "core/Constant.h"
#include "core/LevelTable.h"
#include "core/PrefManager.h"
#include "platform/time/Random.h"

#include <limits>

namespace tabby {

namespace {
// Counters kept in the store stop at their largest value instead of wrapping to a negative one.
int Next(int n) { return n < std::numeric_limits<int>::max() ? n + 1 : n; }
}  // namespace

int Progression::NextLevel(int completed, platform::Random& random) {
    const int next = Next(completed);
    if (next <= LevelTable::AuthoredLevels()) return next;
    return random.RangeInt(1, LevelTable::AuthoredLevels() + 1);
}

void Progression::CompleteLevel(int levelNumber, platform::Random& random) {
    PrefManager::SetCompletedLevels(Next(PrefManager::CompletedLevels()));
    if (PrefManager::IsTutorialLevel()) {
        PrefManager::SetLevelNumber(NextLevel(levelNumber, random));
    } else {
        PrefManager::SetLevelNumber(1);
        PrefManager::SetIsTutorialLevel(true);
        Constant::LogDesignEvent("Tutorial1:End");
    }
    PrefManager::SetCurrentLevelForProgression(Next(PrefManager::GetCurrentLevelForProgression()));
}

}  // namespace tabby
