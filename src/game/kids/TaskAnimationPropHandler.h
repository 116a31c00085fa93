// A state behaviour of the kids' task animations: entering the state shows the task's prop in the kid's hand.
#pragma once

#include "core/GameLayer.h"

#include "core/TeacherTypes.h"
#include "platform/anim/StateBehaviour.h"

namespace tabby {

class TaskAnimationPropHandler : public platform::StateBehaviour {
  public:
    TaskProp propToOn = TaskProp::Nada;

    void ReadFields(const platform::json& fields, platform::LoadContext& ctx,
                    const std::string& pointer) override;
    void OnStateEnter(platform::Animator& animator) override;
    void OnStateExit(platform::Animator& animator) override;
};

}  // namespace tabby
