// The cafeteria's vending machine: with the screwdriver the cat tampers with it; the cafeteria kids gather in
// front of it, it shakes for a while, then fires soda cans into them, and the kids are put back together
// afterwards.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Collider;
class ContentRegistry;
}  // namespace platform

namespace tabby {

class LevelManager;
class RedirectToMe;

class InteractionObject : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    platform::Handle<platform::Collider> objectCollider;  // the machine's interaction volume
    platform::TemplateRef sodaCanPrefab;
    platform::Handle<platform::SceneObject> spawnPoint;  // where the cans come out
    int numberOfCans = 10;
    float shootForce = 20.0f;  // N·s on each can
    float delayBetweenShots = 0.2f;
    float cycleDuration = 0.3f;  // seconds of one shot's shudder
    int totalLoops = 0;  // shots of a blast: the 7 s of firing over cycleDuration, set before the first frame
    platform::Handle<LevelManager> _levelManager;
    bool isAccessible = true;  // offers its action (false from the tampering to the blast's end)
    platform::Handle<RedirectToMe> redirectionScript;
    platform::Handle<platform::SceneObject> explosionParticle;  // the puff at the can's mouth
    bool itemApplied = false;

    // Seconds: the build-up, from the start of the firing to the task step, from its end to the kids'
    // restart, the puff of one shot.
    static constexpr float kBuildupSeconds = 5.0f;
    static constexpr float kFiringSeconds = 7.0f;
    static constexpr float kTaskDelaySeconds = 7.0f;
    static constexpr float kResetSeconds = 7.0f;
    static constexpr float kPuffSeconds = 0.25f;

    void Start() override;
    // The Home debug key presses the machine's button (only when the run allows debug keys).
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // The interaction button's action.
    void ButtonFunction();
    void AnimateBuildup();
    void StartSodaBlast();
    void ShootSodaCanWithParticle();
    void ShootOneSodaCan();
    void ResetAllKids();
    void TaskDelay();

    // Cans fired since the last tampering.
    int cansFired() const { return cansFired_; }

  private:
    platform::Routine StartSodaBlastAfterDelay(float delay);
    platform::Routine ShootWithParticle();
    platform::Routine ResetObjects();
    platform::SceneObject* SpawnCan();
    int cansFired_ = 0;
};

}  // namespace tabby
