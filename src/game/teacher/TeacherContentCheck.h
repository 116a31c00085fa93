// The content check of Miss Krumb's animator: every parameter and state her code names exists, and every
// reaction, in every costume, ends in the event that hands her back to her state machine.
#pragma once

#include "core/GameLayer.h"

#include "core/AnimatorContentCheck.h"

namespace tabby {

class TeacherContentCheck {
  public:
    // The teacher's controller (content/animators/teacher.json) and the costume overrides written for it.
    static constexpr const char* kController = "teacher";

    static void Run(platform::AnimatorSystem& animators, platform::ContentLibrary& library,
                    std::vector<std::string>& errors);
};

}  // namespace tabby
