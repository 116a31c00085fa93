// An ability item in the school (balloon, cake, fire burger, iron): it sparkles while it waits, is taken into
// the paw for a rewarded advert from the ability button, and thrown at Miss Krumb freezes her in its
// ability's reaction. It goes a moment after it lands.
#pragma once

#include "core/GameLayer.h"
#include "core/GameTypes.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class ContentRegistry;
struct Collision;
}  // namespace platform

namespace tabby {

class LevelManager;
class PickableItem;

class PowerupTrigger : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    static constexpr float kDestroyAfterTeacherHit = 1.0f;  // seconds
    static constexpr float kDestroyAfterOtherHit = 2.0f;    // seconds

    AbilityType abilityType = AbilityType::None;
    platform::Handle<platform::SceneObject> ShinyVFX;  // the sparkle while it waits
    platform::Handle<platform::SceneObject> Mesh;      // what it looks like
    platform::Handle<LevelManager> levelManager;

    void Start() override;
    void Update() override;
    // Listed before the item's own contact handler, so the throw is still marked when it is judged here.
    void OnCollisionEnter(const platform::Collision& collision) override;

    void AddButtonListener();
    // The ability button's tap: reported, then the rewarded advert whose reward is RewardUser.
    void PickUpObj();
    void RewardUser();
    void OnAdShown();
    void OnAdNotShown() {}
    void AbilityActivate();

  private:
    PickableItem* Item() const;
    void LevelDoneByThisHit();
    bool listening_ = false;
    bool spent_ = false;
};

}  // namespace tabby
