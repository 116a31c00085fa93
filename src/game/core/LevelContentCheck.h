// The content checker's look at the level templates: every level the game can load exists, and every task
// can be counted and finished the way the game's detectors count it.
#pragma once

#include "core/GameLayer.h"

#include <string>
#include <vector>

namespace platform {
class ContentLibrary;
}

namespace tabby {

struct LevelContentCheck {
    // Appends one "file: /json/pointer: what is wrong" line per fault.
    static void Run(platform::ContentLibrary& library, std::vector<std::string>& errors);
};

}  // namespace tabby
