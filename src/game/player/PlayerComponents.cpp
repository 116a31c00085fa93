// Registers the cat's verbs, the items, the tutorials and hints and the guide
// dog with the content registry.
#include "player/PlayerComponents.h"

#include "core/GameManager.h"
#include "platform/content/Registry.h"
#include "platform/graphics/FollowCamera.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshShape.h"
#include "platform/graphics/Outline.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiText.h"
#include "player/AimTheTarget.h"
#include "player/DrawProjection.h"
#include "player/DustbinThrow.h"
#include "player/LevelItems.h"
#include "player/MoveAim.h"
#include "player/ObjectPicker.h"
#include "player/ObjectPickerManager.h"
#include "player/OurThirdPersonController.h"
#include "player/PickableItem.h"
#include "player/PickableItemNew.h"
#include "player/ThrowAimButton.h"
#include "player/ThrowObject.h"
#include "player/ThrowableItem.h"
#include "teacher/BullDogInstructions.h"
#include "ui/UIManager.h"
#include "ui/tutorial/CameraRotationChecker.h"
#include "ui/tutorial/HintManager.h"
#include "ui/tutorial/TutorialBehaviour.h"
#include "ui/tutorial/TutorialHandler.h"
#include "ui/tutorial/TutorialHandlerScenario.h"
#include "ui/tutorial/TutorialStepCompletion.h"

namespace tabby {

namespace {

void RegisterItems(platform::ContentRegistry& r) {
    r.Register<PickableItem>("PickableItem")
        .Field("itemName", &PickableItem::itemName)
        .Field("dependencyItemToCheck", &PickableItem::dependencyItemToCheck)
        .Field("isRayCasted", &PickableItem::isRayCasted)
        .Field("isWithinRange", &PickableItem::isWithinRange)
        .Field("shouldTurnOffObject", &PickableItem::shouldTurnOffObject)
        .Field("effect", &PickableItem::effect)
        .Field("isAbility", &PickableItem::isAbility)
        .Field("scatterForce", &PickableItem::scatterForce)
        .Field("scatterRange", &PickableItem::scatterRange)
        .Field("throwForce", &PickableItem::throwForce)
        .Field("trailRenderer", &PickableItem::trailRenderer)
        .Field("isTaskItem", &PickableItem::isTaskItem)
        .Op("Disable", &PickableItem::Disable)
        .Op("ReturnToPos", &PickableItem::ReturnToPos)
        .Op("ResetScale", &PickableItem::ResetScale)
        .Op("ActiveCollider", &PickableItem::ActiveCollider)
        .Op("DisableColliders", &PickableItem::DisableColliders)
        .Op("ScatterItem", &PickableItem::ScatterItem)
        .Op("KetchUpTaskDelay", &PickableItem::KetchUpTaskDelay)
        .Op("FartBombTaskDelay", &PickableItem::FartBombTaskDelay)
        .Op("PlungerTaskDelay", &PickableItem::PlungerTaskDelay)
        .Op("ChangeTask", &PickableItem::ChangeTask)
        .Op("CheckLevelComplete", &PickableItem::CheckLevelComplete)
        .Op("TaskComplete", &PickableItem::TaskComplete);
    r.Register<PickableItemNew>("PickableItemNew")
        .Field("itemType", &PickableItemNew::itemType)
        .Field("itemInHand", &PickableItemNew::itemInHand)
        .Op("PickItem", &PickableItemNew::PickItem)
        .Op("PickItemDiscoBall", &PickableItemNew::PickItemDiscoBall)
        .Op("PickItemBeehive", &PickableItemNew::PickItemBeehive)
        .Op("ReturnToPos", &PickableItemNew::ReturnToPos);
    r.Register<LevelItems>("LevelItems").Field("sets", &LevelItems::sets);
    r.Register<ThrowableItem>("ThrowableItem").Op("DestroyThis", &ThrowableItem::DestroyThis);
    r.Register<DustbinThrow>("DustbinThrow")
        .Field("paperPrefab", &DustbinThrow::paperPrefab)
        .Field("juicePrefab", &DustbinThrow::juicePrefab)
        .Field("bananaPeelPrefab", &DustbinThrow::bananaPeelPrefab)
        .Field("spawnRadius", &DustbinThrow::spawnRadius)
        .Field("itemsInside", &DustbinThrow::itemsInside)
        .Op("ShowTrash", &DustbinThrow::ShowTrash)
        .Op("SpawnTrash", &DustbinThrow::SpawnTrash);
}

void RegisterCat(platform::ContentRegistry& r) {
    r.Register<ObjectPickerManager>("ObjectPickerManager");
    r.Register<ObjectPicker>("ObjectPicker")
        .Field("rayDistance", &ObjectPicker::rayDistance)
        .Field("rayLayer", &ObjectPicker::rayLayer)
        .Field("wallLayer", &ObjectPicker::wallLayer)
        .Field("handPosition", &ObjectPicker::handPosition)
        .Field("interactionDistance", &ObjectPicker::interactionDistance)
        .Field("pickButton", &ObjectPicker::pickButton)
        .Field("tapThreshold", &ObjectPicker::tapThreshold)
        .Field("maxHoldTime", &ObjectPicker::maxHoldTime)
        .Op("ThrowItem", &ObjectPicker::ThrowItem)
        .Op("ResetState", &ObjectPicker::ResetState)
        .Op("HighlightInteractable", &ObjectPicker::HighlightInteractable);
    r.Register<ThrowObject>("ThrowObject")
        .Field("throwPoint", &ThrowObject::throwPoint)
        .Field("throwForce", &ThrowObject::throwForce)
        .Field("throwAngle", &ThrowObject::throwAngle)
        .Field("inHandBurger", &ThrowObject::inHandBurger)
        .Field("inHandBook", &ThrowObject::inHandBook)
        .Field("inHandPaperBall", &ThrowObject::inHandPaperBall)
        .Field("inHandDiscoBall", &ThrowObject::inHandDiscoBall)
        .Field("inHandBeehive", &ThrowObject::inHandBeehive)
        .Field("inHandWaterBottle", &ThrowObject::inHandWaterBottle)
        .Field("inHandKetchupBottle", &ThrowObject::inHandKetchupBottle)
        .Field("inHandCube", &ThrowObject::inHandCube)
        .Field("inHandTriangle", &ThrowObject::inHandTriangle)
        .Field("inHandCalculator", &ThrowObject::inHandCalculator)
        .Field("inHandGeometryBox", &ThrowObject::inHandGeometryBox)
        .Field("inHandGlobe", &ThrowObject::inHandGlobe)
        .Field("inHandPurpleBottle", &ThrowObject::inHandPurpleBottle)
        .Field("inHandDustbin", &ThrowObject::inHandDustbin)
        .Field("inHandBanana", &ThrowObject::inHandBanana)
        .Field("inHandPlunger", &ThrowObject::inHandPlunger)
        .Field("inHandFartBomb", &ThrowObject::inHandFartBomb)
        .Field("inHandChalkPowder", &ThrowObject::inHandChalkPowder)
        .Field("inHandSpoon", &ThrowObject::inHandSpoon)
        .Field("inHandScrewdriver", &ThrowObject::inHandScrewdriver)
        .Field("inHandFireCracker", &ThrowObject::inHandFireCracker)
        .Field("inHandSoap", &ThrowObject::inHandSoap)
        .Field("inHandGlue", &ThrowObject::inHandGlue)
        .Field("inHandConfetti", &ThrowObject::inHandConfetti)
        .Field("inHandChestKey", &ThrowObject::inHandChestKey)
        .Field("inHandPinkBottle", &ThrowObject::inHandPinkBottle)
        .Field("inHandGreenBottle", &ThrowObject::inHandGreenBottle)
        .Field("inHandYellowBottle", &ThrowObject::inHandYellowBottle)
        .Field("inHandRedBottle", &ThrowObject::inHandRedBottle)
        .Op("Throw", &ThrowObject::Throw)
        .Op("ActivateHandObject", &ThrowObject::ActivateHandObject)
        .Op("DeActivateHandObject", &ThrowObject::DeActivateHandObject)
        .Op("SetPickableToNull", &ThrowObject::SetPickableToNull)
        .Op("SetHandobjectToNull", &ThrowObject::SetHandobjectToNull)
        .Op("DisableCheck", &ThrowObject::DisableCheck)
        .Op("DisableTrail", &ThrowObject::DisableTrail);
    r.Register<MoveAim>("MoveAim")
        .Field("cameraAxisX", &MoveAim::cameraAxisX)
        .Field("cameraAxisY", &MoveAim::cameraAxisY)
        .Field("_sensitivityX", &MoveAim::_sensitivityX)
        .Field("_sensitivityY", &MoveAim::_sensitivityY)
        .Op("SetState", &MoveAim::SetState)
        .Op("OnPointerDown", static_cast<void (MoveAim::*)()>(&MoveAim::OnPointerDown))
        .Op("OnPointerUp", static_cast<void (MoveAim::*)()>(&MoveAim::OnPointerUp));
    r.Register<AimTheTarget>("AimTheTarget")
        .Field("target", &AimTheTarget::target)
        .Field("rotationSpeed", &AimTheTarget::rotationSpeed)
        .Field("limitXNeg", &AimTheTarget::limitXNeg)
        .Field("limitXPositive", &AimTheTarget::limitXPositive)
        .Field("limitYNeg", &AimTheTarget::limitYNeg)
        .Field("limitYPositive", &AimTheTarget::limitYPositive)
        .Op("AimTarget", &AimTheTarget::AimTarget);
    r.Register<ThrowAimButton>("ThrowAimButton")
        .Field("aim", &ThrowAimButton::aim)
        .Field("fullArc", &ThrowAimButton::fullArc);
    r.Register<DrawProjection>("DrawProjection")
        .Field("fullLine", &DrawProjection::fullLine)
        .Field("halfLine", &DrawProjection::halfLine)
        .Field("fullPoints", &DrawProjection::fullPoints)
        .Field("halfPoints", &DrawProjection::halfPoints)
        .Field("lineRenderer", &DrawProjection::lineRenderer)
        .Field("numPoints", &DrawProjection::numPoints)
        .Field("timeBetweenPoints", &DrawProjection::timeBetweenPoints)
        .Field("CollidableLayers", &DrawProjection::CollidableLayers)
        .Op("Projection", &DrawProjection::Projection)
        .Op("HalfOrFullProjection", &DrawProjection::HalfOrFullProjection);
    r.Register<OurThirdPersonController>("OurThirdPersonController")
        .Field("slapTrigger", &OurThirdPersonController::slapTrigger)
        .Field("playerCamera", &OurThirdPersonController::playerCamera)
        .Op("DisableAttack", &OurThirdPersonController::DisableAttack)
        .Op("Slap", &OurThirdPersonController::Slap);
}

void RegisterTutorials(platform::ContentRegistry& r) {
    r.Register<TutorialHandler>("TutorialHandler")
        .Field("tutorialImage", &TutorialHandler::tutorialImage)
        .Field("JoystickHandTutorial", &TutorialHandler::JoystickHandTutorial)
        .Field("cameraSwipeTutorial", &TutorialHandler::cameraSwipeTutorial)
        .Field("PickButtonHandTutorial", &TutorialHandler::PickButtonHandTutorial)
        .Field("throwButtonHandTutorial", &TutorialHandler::throwButtonHandTutorial)
        .Field("ScratchButtonHandTutorial", &TutorialHandler::ScratchButtonHandTutorial)
        .Field("TaskTutorail", &TutorialHandler::TaskTutorail)
        .Field("SlapTutorial", &TutorialHandler::SlapTutorial)
        .Field("LetterPanel", &TutorialHandler::LetterPanel)
        .Field("objectiveTutorialPanel", &TutorialHandler::objectiveTutorialPanel)
        .Field("CostumeFillerTutorial", &TutorialHandler::CostumeFillerTutorial)
        .Op("OnTutorialUiClick", &TutorialHandler::OnTutorialUiClick)
        .Op("TaskTutorialComplete", &TutorialHandler::TaskTutorialComplete)
        .Op("SlapTutorialComplete", &TutorialHandler::SlapTutorialComplete)
        .Op("PickFromHand", &TutorialHandler::PickFromHand)
        .Op("ThrowFromHand", &TutorialHandler::ThrowFromHand)
        .Op("LetterButtonClicked", &TutorialHandler::LetterButtonClicked)
        .Op("ObjecttiveButtonClicked", &TutorialHandler::ObjecttiveButtonClicked);
    r.Register<TutorialBehaviour>("TutorialBehaviour");
    r.Register<TutorialStepCompletion>("TutorialStepCompletion");
    r.Register<TutorialHandlerScenario>("TutorialHandlerScenario")
        .Field("burgerCollider", &TutorialHandlerScenario::burgerCollider)
        .Op("EnableBurger", &TutorialHandlerScenario::EnableBurger);
    r.Register<CameraRotationChecker>("CameraRotationChecker");
    r.Register<HintManager>("HintManager")
        .Field("objectsToHighlight", &HintManager::objectsToHighlight)
        .Field("arrow", &HintManager::arrow)
        .Op("TakeHint", &HintManager::TakeHint)
        .Op("InvokeHint", &HintManager::InvokeHint)
        .Op("DisableHintOnTakeAgain", &HintManager::DisableHintOnTakeAgain);
    r.Register<BullDogInstructions>("BullDogInstructions")
        .Field("ChatBubbleParentStore", &BullDogInstructions::ChatBubbleParentStore)
        .Field("ChatBubbleParent", &BullDogInstructions::ChatBubbleParent)
        .Field("text", &BullDogInstructions::text)
        .Op("ShowInstruction", &BullDogInstructions::ShowInstruction)
        .Op("ShowInstructionIndefinetly", &BullDogInstructions::ShowInstructionIndefinetly)
        .Op("ShowInstructionStore", &BullDogInstructions::ShowInstructionStore)
        .Op("HideInstruction", &BullDogInstructions::HideInstruction);
}

// The screen manager is registered by the screens; its tutorial fields and
// steps are added to that type.
void ExtendUIManager(platform::ContentRegistry& r) {
    auto ui = r.Extend<UIManager>();
    if (!ui) return;
    ui->Field("LetterPanel", &UIManager::LetterPanel)
        .Field("objectiveTutorialPanel", &UIManager::objectiveTutorialPanel)
        .Field("shopTutorialPanel", &UIManager::shopTutorialPanel)
        .Field("PickButtonHandTutorial", &UIManager::PickButtonHandTutorial)
        .Field("throwButtonHandTutorial", &UIManager::throwButtonHandTutorial)
        .Field("ScratchButtonHandTutorial", &UIManager::ScratchButtonHandTutorial)
        .Field("CostumeFillerTutorial", &UIManager::CostumeFillerTutorial)
        .Field("cutSceneRender", &UIManager::cutSceneRender)
        .Field("introCutScene", &UIManager::introCutScene)
        .Field("introCinematicObject", &UIManager::introCinematicObject)
        .Op("EnableTutorialUI", &UIManager::EnableTutorialUI)
        .Op("ActiveObjectAfterTutorial", &UIManager::ActiveObjectAfterTutorial)
        .Op("TutorialsAfterVideo", &UIManager::TutorialsAfterVideo)
        .Op("DisableCutscene", &UIManager::DisableCutscene)
        .Op("TaskTutorialComplete", &UIManager::TaskTutorialComplete)
        .Op("SlapTutorialComplete", &UIManager::SlapTutorialComplete)
        .Op("EnableScratchImage", &UIManager::EnableScratchImage)
        .Op("PowerUpsChatBubble", &UIManager::PowerUpsChatBubble)
        .Op("HideBullDogInstructions", &UIManager::HideBullDogInstructions);
}

// The level controller's templates of what thrown items leave behind join its
// registered type.
void ExtendGameManager(platform::ContentRegistry& r) {
    auto gm = r.Extend<GameManager>();
    if (!gm) return;
    gm->Field("waterPuddle", &GameManager::waterPuddle).Field("pencilsStack", &GameManager::pencilsStack);
}

}  // namespace

void RegisterPlayerComponents(platform::ContentRegistry& registry) {
    RegisterItems(registry);
    RegisterCat(registry);
    RegisterTutorials(registry);
    ExtendUIManager(registry);
    ExtendGameManager(registry);
}

}  // namespace tabby
