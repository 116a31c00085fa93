// The cat's own layer over its character controller: the paw's slap volume and
// attack flag, the camera that turns only while the look region is shown, and
// the tutorials' joystick steps that the first full push of the stick
// completes.
#pragma once

#include "core/CatControls.h"
#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>

namespace platform {
class ContentRegistry;
class CharacterController;
class FollowCamera;
}  // namespace platform

namespace tabby {

class OurThirdPersonController : public CatControls {
  public:
    static void Register(platform::ContentRegistry& registry);
    // The paw's hit volume, switched on by the slap control.
    platform::Handle<platform::SceneObject> slapTrigger;
    // The player's orbit camera; it takes the player's look input only while the
    // look region is shown.
    platform::Handle<platform::FollowCamera> playerCamera;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Seconds the paw's hit volume stays on after a slap.
    static constexpr float kSlapSeconds = 0.3f;

    void DisableAttack() override { isAttacking = false; }
    bool PickWithButton() override { return PressPickButton(); }
    void ThrowWithPaw() override { ThrowFromPaw(); }
    void StartShownScratch() override;
    void EndShownScratch() override;
    PickableTypes CarriedKind() const override;
    void UseUpCarriedItem() override;
    // The slap control: the paw's hit volume comes on for a moment with the slap
    // animation. The first slap while the scratch tutorial's hand points at the
    // control ends that tutorial.
    void Slap();

    // The pick button's action, also when the button is not on screen (the first tutorial hides the
    // gameplay controls while it points at the pick); false when nothing is on offer.
    static bool PressPickButton();
    // The throw button's action.
    static void ThrowFromPaw();

    // A stick pushed to its rim. The floating joystick limits its input to length
    // 1, so "full" allows for the rounding that leaves a rim push a hair short
    // of 1.
    static bool IsFullPush(const glm::vec2& stick);
    // The stick as the cat reads it this tick: the command's, or nothing while
    // its movement is locked.
    glm::vec2 MovementInput() const;

  private:
    void JoystickTutorialSteps();
    platform::CharacterController* Controller() const;
};

}  // namespace tabby
