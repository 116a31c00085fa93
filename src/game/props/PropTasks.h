// The props' one door into the task counting: every prop counts its prank through here.
#pragma once

#include "core/GameLayer.h"

#include "core/Tasks.h"

namespace platform {
class Engine;
}

namespace tabby {

class PropTasks {
  public:
    // One prank of `kind` for the current task, when it is of that kind; true when it counted. The level
    // controller runs the change of task, so it outlives the prop that counted.
    static bool Count(platform::Engine& engine, TaskKind kind);
};

}  // namespace tabby
