// The player's way through the levels: which level follows the one completed (the next, or any authored
// level drawn at random once the last is behind), the count of completed levels, the tutorial's end and
// the analytics mission counter, all stored at the level's end.
#pragma once

#include "core/GameLayer.h"

namespace platform {
class Random;
}

namespace tabby {

struct Progression {
    // The level after `completed`: the next one, or past the last authored level one of them all, drawn
    // from the run's random stream.
    static int NextLevel(int completed, platform::Random& random);
    // Stores the completion of level `levelNumber` (or of the tutorial level that stood before it, when the
    // tutorial was not done yet, which leads to level 1): the completed count, the level to play next, the
    // tutorial done, and the mission counter moved on after the level's own complete event.
    static void CompleteLevel(int levelNumber, platform::Random& random);
};

}  // namespace tabby
