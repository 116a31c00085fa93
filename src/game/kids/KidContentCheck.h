// The content check of the kids' animator: every parameter and state the kids' code names exists, every
// reaction ends in the event that hands the kid back, and every run's lap event comes round again.
#pragma once

#include "core/GameLayer.h"

#include "core/AnimatorContentCheck.h"

namespace tabby {

class KidContentCheck {
  public:
    // content/animators/Kid.json, the controller of every kid model.
    static constexpr const char* kController = "Kid";

    static void Run(platform::AnimatorSystem& animators, platform::ContentLibrary& library,
                    std::vector<std::string>& errors);
};

}  // namespace tabby
