// A behaviour attached to an animator state by name in the controller (a kid's task state showing the prop
// in its hand). Each animator makes its own instance of each behaviour of each state; the game registers
// its types with AnimatorSystem::RegisterBehaviour.
#pragma once

#include "platform/content/Registry.h"

#include <string>

namespace platform {

class Animator;

class StateBehaviour {
  public:
    virtual ~StateBehaviour() = default;

    // Reads the behaviour's settings ("fields" in the controller) once, when an animator makes it.
    // The default accepts none.
    virtual void ReadFields(const json& fields, LoadContext& ctx, const std::string& pointer);

    // In the animator phase: when its state is entered, on every tick it stays, and when it is left.
    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

}  // namespace platform
