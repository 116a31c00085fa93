// What the three slip traps share (the puddle, the pencils, the banana peel): the lure of a few kids when
// the trap appears, the trigger that sorts who stepped in, the slip count, and the lured kids handed back
// when the trap goes.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class Collider;
class ContentRegistry;
}  // namespace platform

namespace tabby {

class KidReactions;
class LevelManager;
class MissKrumb;
class PlayerKidReactions;

class SlipTrap : public platform::Component {
  public:
    platform::Handle<platform::Collider> puddleCollider;  // the trap's volume (for the scene's reference)
    platform::Handle<platform::SceneObject> slipPos;      // where a slipping character is moved to
    platform::Handle<LevelManager> _levelManager;         // taken before the first frame
    bool _firstTime = false;                              // the slip has been counted
    // The lured kids, by the object that carries their hit reaction; duplicates allowed.
    std::vector<platform::Handle<platform::Component>> kidsForPuddle;
    platform::Handle<platform::SceneObject> kid;  // the last kid that stepped in

    // How many times a trap draws a kid to lure, and how fast the lured kids walk (m/s).
    static constexpr int kLureDraws = 5;
    static constexpr float kLureSpeed = 0.75f;
    // Seconds from a slip to the trap's count (and the puddle's fade).
    static constexpr float kSlipDelaySeconds = 2.0f;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::Collider& other) override;

    // The lure: a few kids drawn at random leave their rounds for the trap.
    void RedirectToMe();
    // Every lured kid back on its round.
    void ResetKids();
    // The slip's count for the current task (once a trap).
    void CountSlip();

    // The fields and operations every trap inherits.
    static void RegisterShared(platform::ContentRegistry& registry);

  protected:
    // The trap's answers, by who stepped in.
    virtual bool LuresDuringFoodFight() const { return true; }
    virtual void OnTeacher(MissKrumb& teacher) = 0;
    virtual void OnCat(PlayerKidReactions& cat) = 0;
    virtual void OnKid(KidReactions& kid) = 0;
    // The object a trap takes with it when it goes: the object it was spawned as.
    platform::SceneObject& TrapRoot();
    // SlipDelay on this trap after kSlipDelaySeconds.
    void SlipDelayLater();
    virtual void SlipDelay() = 0;


  private:
    bool teacherSlipped_ = false;  // her hit box and her catch volume both step in
};

}  // namespace tabby
