// The long run: the bot plays level after level in one process and one data folder, the way a player
// goes on through the level end's Next (the random levels after the last one included), and the run
// reports each level, the process's memory and whatever went wrong.
#pragma once

#include "app/Options.h"

#include <cstddef>
#include <vector>

namespace tabby {

// One level of the run: what was played and how the process stood after it.
struct SoakLevel {
    int level = 0;  // 0: the tutorial
    bool completed = false;
    bool stuck = false;
    double gameSeconds = 0;
    int catches = 0;
    long residentKiB = 0;
};

// The verdict on memory: the resident size after `baselineLevels` levels (by then every level and its
// kids have been loaded once), against the largest after it. Flat when it grew by no more than
// `allowedGrowth` (0.10 is ten percent). A run too short to have a baseline has no verdict.
struct MemoryVerdict {
    bool judged = false;
    bool flat = true;
    long baselineKiB = 0;
    long largestKiB = 0;
    double growth = 0;
};
MemoryVerdict JudgeMemory(const std::vector<SoakLevel>& levels, size_t baselineLevels = 20,
                          double allowedGrowth = 0.10);

// --autoplay --soak N: 0 when every level completed, nothing stuck, the store stayed readable and the
// memory stayed flat; 1 otherwise.
int RunSoak(const Options& options);

}  // namespace tabby
