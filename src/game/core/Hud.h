// The gameplay screens as the cat, the teacher and the level controller see them: the action buttons they
// switch, the tutorials' hands and prompt, the look region and the HUD, the catch's camera, veil and revive
// screen, and the food fight's card. The screens implement it.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <functional>
#include <string>

namespace tabby {

class Hud : public platform::Component {
  public:
    using ObjectHandle = platform::Handle<platform::SceneObject>;

    // The gameplay scene's screens, once they have woken.
    static inline platform::Handle<Hud> instance;

    // The power-up item on offer for an advert (its object), and whether the advert's pick-up is in progress:
    // an item paid for is taken whatever the paw says.
    ObjectHandle vgpPickable;
    bool VGPUsed = false;

    // The action buttons.
    virtual void PickBtn(bool show) = 0;
    virtual void ThrowBtn(bool show) = 0;
    virtual void EnableSlapButton() = 0;
    virtual void DisableSlapButton() = 0;
    virtual void ToggleSlapInteractability(bool on) = 0;
    virtual void ShowAbilityButton(bool show) = 0;
    // Removes every click listener of the ability button and adds one that runs `action` (when set).
    virtual void SetAbilityButtonListener(std::function<void()> action) = 0;
    // The flying inventory's button: shown with `sprite` as its icon (none when empty) and `label`, the
    // item's name, on its card; or hidden. And its one action.
    virtual void ToggleFlyingInventory(const std::string& sprite, std::string_view label, bool show) = 0;
    virtual void SetFlyingInventoryButtonListener(std::function<void()> action) = 0;
    // The advert button that hangs over the disco ball or the bee hive.
    virtual void ShowPowerUpAdvertButton(PickableTypes kind, bool show) = 0;
    // Removes every click listener of the pick button and adds one that runs `action` (when set).
    virtual void SetPickButtonListener(std::function<void()> action) = 0;
    // Adds a click listener to the throw or slap button, beside the ones it has.
    virtual void AddThrowButtonListener(std::function<void()> action) = 0;
    virtual void AddSlapButtonListener(std::function<void()> action) = 0;
    // Presses the pick button as a tap would; false when it is hidden, not interactable or offers nothing.
    virtual bool PressPickButton() = 0;
    // The interaction buttons a prop shows while the cat stands in its volume (F / pad Y press the shown
    // one): the prop's action (a machine, a chest, a blast prop) and the scene's (a hinged door). Each
    // listener call removes every earlier listener of its button and adds `action` (when set).
    virtual void InteractionBtn(bool show) = 0;
    virtual void EnvironmentInteractionBtn(bool show) = 0;
    virtual void SetInteractButtonListener(std::function<void()> action) = 0;
    virtual void SetEnvironmentInteractionButtonListener(std::function<void()> action) = 0;

    // The look region (the touch area that turns the camera), the gameplay controls and the HUD.
    // Whether the look region is shown in the scene (its parents shown too).
    virtual bool LookRegionShown() const = 0;
    virtual void ShowLookRegion(bool show) = 0;
    virtual void ShowGameplayUI(bool show) = 0;
    virtual void ShowHudPanel(bool show) = 0;
    // Hides the look region and the whole canvas at a catch; shows them with the objective overlay
    // afterwards.
    virtual void ShowPlayControls(bool on) = 0;
    // The whole canvas: its drawing and taps (the screens' own routines run on while it is hidden).
    virtual void SetCanvasActive(bool on) = 0;

    // The tutorials' prompt line and hand pointers.
    virtual void TutorialObjective(bool status, const std::string& objective) = 0;
    // The interaction tutorial's hand over the interaction button.
    virtual void InteractionTutorial(bool show) = 0;
    virtual void ShowPickHand(bool show) = 0;
    virtual void ShowThrowHand(bool show) = 0;
    virtual void ShowCameraSwipeHand(bool show) = 0;
    virtual void ShowJoystickHand(bool show) = 0;
    virtual void ShowScratchHand(bool show) = 0;
    // Whether the hand itself is switched on (its parents aside).
    virtual bool JoystickHandShown() const = 0;
    virtual bool ScratchHandShown() const = 0;

    // The catch: the camera that films it (the teacher offers the one she carries; a camera already set is
    // kept), the revive screen, the veil's fade in and the movement stick let go.
    virtual void OfferFailCamera(platform::SceneObject& camera) = 0;
    virtual void EnableFailCamera() = 0;
    virtual void DisableFailCamera() = 0;
    virtual void ToggleReviveScreen(bool show) = 0;
    virtual void ScreenFadeIn() = 0;
    virtual void ResetJoystick() = 0;

    // The prank props' toasts: the item a prop needs, or that it took the carried one.
    enum class PropToast {
        CustomHint,
        CustomItemApplication,
        VendingMachine,
        ConfettiLauncher,
        KeyApplication,
        Sandpit,
        Glue,
        Microwave,
        WaterSlide,
    };
    virtual void ShowPropToast(PropToast toast) = 0;
    // A one-line toast of `message` for `hideDelay` seconds ("Ad Not Available.. Try Again!").
    virtual void ShowToast(const std::string& message, float hideDelay) = 0;

    // The food fight's full-screen "one eternity later" card: its object, and its fade to alpha `endValue`
    // over `time` seconds.
    virtual void ShowOneEternityLater(bool show) = 0;
    virtual void FadeInOutOneEternityLater(float endValue, float time) = 0;

    // The costume tutorial's free-costume screen was answered (claimed or closed): the scratch tutorial
    // follows.
    virtual void EndFreeCostumeScreen() = 0;

    // The red flash over the screen when something thrown hits the cat.
    virtual void EnableHurtOverlay() = 0;
};

}  // namespace tabby
