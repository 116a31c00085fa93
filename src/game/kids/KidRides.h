// A kid taken for a ride by the level's props: the see-saw, the slide and the confetti blast, and the slips
// on a banana, a puddle or spilt pencils. The kid's hit reaction forwards its named events and the props'
// calls here.
#pragma once

#include "core/GameLayer.h"

#include <string_view>

namespace platform {
class SceneObject;
}

namespace tabby {

class KidHitReaction;

class KidRides {
  public:
    static void MoveKidToBananaSlipPosition(KidHitReaction& reaction);
    static void MoveKidToSeeSawPosition(KidHitReaction& reaction, platform::SceneObject* seesawPos,
                                        platform::SceneObject* rotatePos);
    static void MoveKidToSlide(KidHitReaction& reaction, platform::SceneObject* slidePos,
                               platform::SceneObject* rotatePos);
    static void MoveKidToConfettiBlastPosition(KidHitReaction& reaction);
    static void MoveKidToWaterSlipPosition(KidHitReaction& reaction, platform::SceneObject* slipPos);
    static void MoveKidToPencilSlipPosition(KidHitReaction& reaction, platform::SceneObject* slipPos);

  private:
    // The kid's root slides to `slipPos` as the slip `trigger` plays, and stands there.
    static void SlipTo(KidHitReaction& reaction, platform::SceneObject* slipPos, std::string_view trigger);
};

}  // namespace tabby
