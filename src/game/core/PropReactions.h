// The props and roles that take over a step of a kid's or the bully's reaction (the emoji bubbles have
// their own joint, core/EmojiEvents.h): the bag-pack pair, the confetti launcher and the rocking horse that
// throw a kid, the bully's own hit reaction. Until a scene has one, a reaction that reaches for it is logged
// once and goes on without it.
#pragma once

#include "core/GameLayer.h"

#include "core/TaskDetector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace tabby {

// The pair of bag-pack kids fighting over a bag: a hit on one lets the other go, and the one that is
// restarted takes its partner back to its round with it. Kids that are not of the pair are ignored.
class BagPackPair : public platform::Component {
  public:
    virtual void DisableOtherKid(platform::SceneObject& kidModel) = 0;
    virtual void EnablePassedKid(platform::SceneObject& kidModel) = 0;
};

class ConfettiLauncherReaction : public platform::Component {
  public:
    virtual void ThrowKid() = 0;
};

class RockingHorseReaction : public platform::Component {
  public:
    // The horse wiggles under its rider; the rider (a kid's model), chosen by the gather volume.
    bool isHorseWiggling = false;
    platform::Handle<platform::SceneObject> kidOnHorse;
    virtual void ThrowKid() = 0;
};

// The soaped slide: the gather volume at its foot holds the arriving kids unless the slide says the kid
// at the foot takes part.
class SoapSlideReaction : public platform::Component {
  public:
    bool shouldApplyOnBaseKid = false;
    virtual void ThrowKid() = 0;
};

// On the bully (or below it): an item thrown at the bully plays this.
// The bully counts the food fight: a hit on him starts it.
class BullyReactions : public TaskDetector {
  public:
    bool DetectsTask(TaskKind kind) const override { return kind == TaskKind::FoodFight; }
    virtual void OnHitReaction() = 0;
};

}  // namespace tabby
