// The tutorials' screens and taps: the tutorial image that starts play, the letter and the objective panel,
// the buttons of the level tutorials' panels, and the hand pointers and panels the screen manager switches.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class TutorialHandler : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;

    // The tutorials' screens. The screen manager takes each one its own scene does not name.
    ObjectHandle tutorialImage;
    ObjectHandle JoystickHandTutorial;
    ObjectHandle cameraSwipeTutorial;
    ObjectHandle PickButtonHandTutorial;
    ObjectHandle throwButtonHandTutorial;
    ObjectHandle ScratchButtonHandTutorial;
    ObjectHandle TaskTutorail;
    ObjectHandle SlapTutorial;
    ObjectHandle LetterPanel;
    ObjectHandle objectiveTutorialPanel;
    ObjectHandle CostumeFillerTutorial;

    void Awake() override;

    void OnTutorialUiClick();
    void LetterButtonClicked(bool status);
    void ObjecttiveButtonClicked(bool status);
    // The level tutorials' panels close through the screen manager.
    void TaskTutorialComplete();
    void SlapTutorialComplete();
    // The hand pointers over the pick and throw buttons take the tap themselves: the first tutorial points
    // at them while the gameplay controls are put away.
    void PickFromHand();
    void ThrowFromHand();
};

}  // namespace tabby
