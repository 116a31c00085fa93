// The screens, the tutorials and the guide dog's bubble: each type registers its own fields and operations;
// this is the list of them.
#include "ui/SmallWidgets.h"
#include "ui/UiComponents.h"

#include "platform/content/Registry.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "ui/BullDogInstructions.h"
#include "ui/ButtonClickEvent.h"
#include "ui/FadeGraphic.h"
#include "ui/FloatingJoystick.h"
#include "ui/HudLayout.h"
#include "ui/HurtOverlay.h"
#include "ui/IntroVideo.h"
#include "ui/LevelEndScreens.h"
#include "ui/OffscreenMarker.h"
#include "ui/OffscreenMarkersCameraScript.h"
#include "ui/ReviveTimerScript.h"
#include "ui/ScreenFade.h"
#include "ui/SlapBtnSwitcher.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "ui/tutorial/CameraRotationChecker.h"
#include "ui/tutorial/HintManager.h"
#include "ui/tutorial/TutorialBehaviour.h"
#include "ui/tutorial/TutorialHandler.h"
#include "ui/tutorial/TutorialHandlerScenario.h"
#include "ui/tutorial/TutorialStepCompletion.h"

namespace tabby {

// Passes one content registry to the component types of the screens, tutorials and hints, and each
// type enters itself there. The registry comes in by reference, so the entries land in the
// caller's object, and nothing is created or kept here. A new UI component type needs its header
// included above and a call in this list.
void RegisterUiComponents(platform::ContentRegistry& registry) {
    UIManager::Register(registry);
    // A free function instead of a type's own static Register, called with the same registry as
    // the rest.
    RegisterLevelEndScreens(registry);
    Toast::Register(registry);
    HudLayout::Register(registry);
    FadeGraphic::Register(registry);
    ScreenFade::Register(registry);
    HurtOverlay::Register(registry);
    ButtonClickEvent::Register(registry);
    FloatingJoystick::Register(registry);
    SlapBtnSwitcher::Register(registry);
    ReviveTimerScript::Register(registry);
    IntroVideo::Register(registry);
    OffscreenMarker::Register(registry);
    OffscreenMarkersCameraScript::Register(registry);
    BullDogInstructions::Register(registry);
    // The tutorials and hints.
    TutorialHandler::Register(registry);
    // This type, TutorialStepCompletion and CameraRotationChecker enter a name only, with no
    // fields or operations: they act from their Start, Update or OnTriggerEnter, so content has
    // nothing to set or call on them.
    TutorialBehaviour::Register(registry);
    TutorialStepCompletion::Register(registry);
    TutorialHandlerScenario::Register(registry);
    CameraRotationChecker::Register(registry);
    HintManager::Register(registry);
    CameraFade::Register(registry);
    ImageFader::Register(registry);
    ObjectiveDialogDotTween::Register(registry);
    camerarotate::Register(registry);
    FixedJoystick::Register(registry);
}

}  // namespace tabby
