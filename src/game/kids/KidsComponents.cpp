// The kids' walking loop and body, the lines at the counters, the bully and the kids' roles and the
// cafeteria's hitters, each registering its own fields and operations, their task animations' prop
// behaviour and their content check.
#include "kids/KidsComponents.h"

#include "kids/AIKidTalkingManager.h"
#include "kids/AINavigation.h"
#include "kids/AiLocomotionKid.h"
#include "kids/BagPackKidsManager.h"
#include "kids/BullyGirlHandler.h"
#include "kids/BullyHitReaction.h"
#include "kids/FoodCounterQueueManager.h"
#include "kids/FoodHItReaction.h"
#include "kids/KetchupSlapReactions.h"
#include "kids/KidContentCheck.h"
#include "kids/KidHitReaction.h"
#include "kids/QueueManager.h"
#include "kids/QueuePoints.h"
#include "kids/SlideLineCaller.h"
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
    QueueManager::Register(registry);
    FoodCounterQueueManager::Register(registry);
    QueuePoints::Register(registry);
    SlideLineCaller::Register(registry);
    BullyHitReaction::Register(registry);
    BullyGirlHandler::Register(registry);
    BagPackKidsManager::Register(registry);
    BagPackKidSyncer::Register(registry);
    AIKidTalkingManager::Register(registry);
    FoodHItReaction::Register(registry);
    KetchupSlapReactions::Register(registry);
    if (auto* animators = engine.system<platform::AnimatorSystem>()) {
        animators->RegisterBehaviour<TaskAnimationPropHandler>("TaskAnimationPropHandler");
        engine.content().AddCheck(
            [animators](platform::ContentLibrary& library, std::vector<std::string>& errors) {
                KidContentCheck::Run(*animators, library, errors);
            });
    }
}

}  // namespace tabby
