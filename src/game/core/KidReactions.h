// A kid's reactions as the rest of the game sees them: what the level controller's blasts, dances and food
// fight, the cat's thrown items and the teacher's catch ask of a kid. The kids subsystem implements them on
// each kid's model.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace tabby {

class KidReactions : public platform::Component {
  public:
    // A thrown item hit the kid (a disco ball or a bee hive play their own reaction).
    virtual void OnHitReactionKid(bool isDiscoBall, bool isBeeHive) = 0;
    // The level controller's crowd scenes.
    virtual void DanceIndiaDance() = 0;
    virtual void OnMicrowaveBlastReaction() = 0;
    virtual void OnSodaBlast() = 0;
    virtual void OnSandTubBlastReaction() = 0;
    virtual void StartFoodFight() = 0;
    virtual void RestartAfterRagDollEffect() = 0;
    // Back to the kid's own round after the teacher put it down.
    virtual void RestartKidAI() = 0;
};

}  // namespace tabby
