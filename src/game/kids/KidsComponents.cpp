// The kids' walking loop and body, each registering its own fields and operations, their task animations'
// prop behaviour and their content check.
#include "kids/KidsComponents.h"

#include "kids/AINavigation.h"
#include "kids/AiLocomotionKid.h"
#include "kids/KidContentCheck.h"
#include "kids/KidHitReaction.h"
#include "kids/TaskAnimationPropHandler.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/content/Library.h"
#include "platform/scene/Engine.h"

namespace tabby {

void RegisterKidsComponents(platform::Engine& engine) {
    platform::ContentRegistry& registry = engine.registry();
    AiLocomotionKid::Register(registry);
    AINavigation::Register(registry);
    KidHitReaction::Register(registry);
    if (auto* animators = engine.system<platform::AnimatorSystem>()) {
        animators->RegisterBehaviour<TaskAnimationPropHandler>("TaskAnimationPropHandler");
        engine.content().AddCheck(
            [animators](platform::ContentLibrary& library, std::vector<std::string>& errors) {
                KidContentCheck::Run(*animators, library, errors);
            });
    }
}

}  // namespace tabby
