// The props and effects that take over a step of a kid's or the bully's reaction (the emoji bubbles have
// their own joint, core/EmojiEvents.h): the bag-pack pair, the confetti launcher and the rocking horse that throw a kid, the bully's own hit
// reaction. Props of later levels implement them; until a scene has one, a reaction that reaches for it is
// logged once and goes on without it.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace tabby {

// The pair of bag-pack kids: one that the teacher put down hands its part back to the other.
class BagPackKidsManager : public platform::Component {
  public:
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
class BullyHitReaction : public platform::Component {
  public:
    virtual void OnHitReaction() = 0;
};

}  // namespace tabby
