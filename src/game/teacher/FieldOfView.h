// The teacher's catch volume: the chase loop that keeps sending her after the cat, the catch (she grabs the
// cat and holds it up), the cat put back into play and her respawn at the spawn place farthest from it.
#pragma once

#include "core/CatchVolume.h"
#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class ContentRegistry;
class AudioSource;
class BoxCollider;
class Collider;
}  // namespace platform

namespace tabby {

class AiLocomotion;

class FieldOfView : public CatchVolume {
  public:
    static void Register(platform::ContentRegistry& registry);
    bool canSeePlayer = false;  // set by a catch, cleared by each start of the teacher
    bool WasDistracted = false;
    platform::Handle<AiLocomotion> locomotion;
    platform::Handle<platform::AudioSource> BgSound;  // the gameplay music
    bool isAlert = false;
    // The cat is inside the volume after a catch; cleared when it leaves.
    bool PlayerIsInCollider = false;
    bool aIIsInCollider = false;  // a kid was caught
    platform::Handle<platform::AudioSource> _chaseAudioSource;
    std::vector<platform::Handle<platform::SceneObject>> spawnPostions;
    platform::Handle<platform::BoxCollider> boxCollider;  // the catch volume, a trigger

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // The chase loop and the end without a chase; both run as routines of the teacher, so her halt step
    // ends them.
    platform::Routine TeacherChaseCatOnPropHit();
    platform::Routine TeacherNoChaseCatOnPropHit();
    void ChasePlayer();

    void PlayerCaughtScenerio();
    void AICaughtScenerio();
    void AlertBehaviour(platform::SceneObject* target);
    // After the grab animation: a caught kid goes back to its walk, a caught cat back into play 2 s later.
    void EndOfHitAnimation();
    void EndOfAIAnimation();
    void LevelFailed() override;
    void RespawnMissKrumb();
    void AtiveParticle();
    void ShowRevivePanel();

  private:
    // No cause left: the music comes back and she patrols again.
    void EndChase();
    platform::Routine PlayAnimAndFailLevel();
    AiLocomotion* Teacher();
    // The cat this catch took out of play: searches do not see it while it is switched off.
    platform::SceneObject* CaughtCat();

    platform::Handle<platform::SceneObject> caughtCat_;
};

}  // namespace tabby
