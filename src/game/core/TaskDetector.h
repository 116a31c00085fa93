// A prop that counts a kind of task when the cat sets it off (a balloon that bursts, a machine that
// blows): the content check finds the props a level's tasks need through it.
#pragma once

#include "core/GameLayer.h"

#include "core/Tasks.h"
#include "platform/scene/Component.h"

namespace tabby {

class TaskDetector : public platform::Component {
  public:
    // Whether setting this prop off counts for a task of `kind`.
    virtual bool DetectsTask(TaskKind kind) const = 0;
};

}  // namespace tabby
