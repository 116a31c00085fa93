// The props and roles that take over a step of a kid's or the bully's reaction (the emoji bubbles have
// their own joint, core/EmojiEvents.h): the bag-pack pair; the confetti launcher, the rocking horse and the
// soaped slide that throw a kid; the bully's own hit reaction. Until a scene has one, a reaction that
// reaches for it is logged once and goes on without it.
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

class KidReactions;

// The confetti castle as the kid taken into it sees it: a second after the kid is in, it goes off.
class ConfettiLauncherProp : public TaskDetector {
  public:
    bool DetectsTask(TaskKind kind) const override { return kind == TaskKind::ConfettiLauncher; }
    virtual void ThrowKid() = 0;
};

// The glued rocking horse as its rider sees it: the rider's tenth flail flings it off.
class RockingHorseProp : public TaskDetector {
  public:
    bool DetectsTask(TaskKind kind) const override { return kind == TaskKind::RockingHorse; }
    // Glued, and no kid caught on it yet: the next kid to reach the ride is held fast.
    bool isHorseWiggling = false;
    // The rider (a kid's model), chosen by the gather volume.
    platform::Handle<platform::SceneObject> kidOnHorse;
    virtual void ThrowKid() = 0;
};

// The play-area slide as a kid sliding down it sees it: soaped, it throws the next kid that slides.
class SoapSlideProp : public TaskDetector {
  public:
    bool DetectsTask(TaskKind kind) const override { return kind == TaskKind::SoapSlide; }
    bool isTampered = false;  // soaped, and nobody thrown off it yet
    // Gathered kids stand where they arrive unless this is set (scene data).
    bool shouldApplyOnBaseKid = false;
    // The kid that starts down the soaped chute: the one ThrowKid throws.
    virtual void RecordKidOnSlide(KidReactions& kid) = 0;
    virtual void ThrowKid() = 0;
};

// On the bully (or below it): an item thrown at the bully plays this; it counts the food fight, which a
// hit on him starts.
class BullyReactions : public TaskDetector {
  public:
    bool DetectsTask(TaskKind kind) const override { return kind == TaskKind::FoodFight; }
    virtual void OnHitReaction() = 0;
};

}  // namespace tabby
