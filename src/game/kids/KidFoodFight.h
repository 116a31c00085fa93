// The cafeteria's food fight and the kids' laughter: kids fetched to laugh at a victim, the food handed
// out, thrown at a target and cleared again. The kid's hit reaction forwards its named events here.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace tabby {

class KidHitReaction;

class KidFoodFight {
  public:
    static void MakePassedKidsLaugh(KidHitReaction& reaction,
                                    const std::vector<platform::Handle<platform::SceneObject>>& kids);
    static void MakeKidsLaugh(KidHitReaction& reaction);
    static void MoveOtherKidsToPos(KidHitReaction& reaction);
    static void StartFoodFight(KidHitReaction& reaction);
    static void MoveBeforeRestarting(KidHitReaction& reaction);
    static void TurnOnFoodItem(KidHitReaction& reaction);
    static void PlayFoodThrowAnimation(KidHitReaction& reaction);
    static void TurnOffRootMotion(KidHitReaction& reaction);
};

}  // namespace tabby
