// The cat's own layer over its character controller.
#include "player/OurThirdPersonController.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/GuideDog.h"
#include "core/Hud.h"
#include "core/PrefManager.h"
#include "platform/anim/Animator.h"
#include "platform/character/CharacterController.h"
#include "platform/content/Registry.h"
#include "platform/graphics/FollowCamera.h"
#include "platform/scene/Engine.h"
#include "player/ObjectPicker.h"
#include "player/PickableItemNew.h"
#include "player/ThrowObject.h"

#include <cmath>

namespace tabby {

namespace {
// Squared stick length that counts as the rim (the length at least 0.999).
constexpr float kFullPushSquared = 0.998f;
}  // namespace

bool OurThirdPersonController::IsFullPush(const glm::vec2& stick) {
    return glm::dot(stick, stick) >= kFullPushSquared;
}

platform::CharacterController* OurThirdPersonController::Controller() const {
    return gameObject().GetComponent<platform::CharacterController>();
}

glm::vec2 OurThirdPersonController::MovementInput() const {
    auto* controller = Controller();
    if (controller && controller->inputLocked()) return glm::vec2(0.0f);
    return engine().input().joystick;
}

void OurThirdPersonController::Awake() {
    // The cat introduces itself to the level controller, whose template cannot
    // point into the cat's.
    if (auto* gm = GameManager::instance.Get()) {
        // The cat is the player's object as well as its controller's.
        if (!gm->player) gm->player = &gameObject();
        if (!gm->playerControllerTP) gm->playerControllerTP = &gameObject();
        if (!gm->thirdPersonController) gm->thirdPersonController = this;
        if (!gm->playerController) gm->playerController = Controller();
        if (!gm->playerCam)
            if (auto* cam = playerCamera.Get()) gm->playerCam = &cam->gameObject();
    }
    // The player is off until play starts: the level loader or the first tutorial's tap switches it on.
    gameObject().SetActive(false);
}

void OurThirdPersonController::Start() {
    // A level starts with the camera behind the cat, which the loader has just put at its start. (The
    // first tutorial keeps its camera as it was: its camera step counts every turn of it.)
    if (auto* cam = playerCamera.Get(); cam && PrefManager::IsTutorialLevel()) {
        const glm::vec3 f = transform().forward();
        cam->yaw = glm::degrees(std::atan2(f.x, f.z));
        cam->Follow();
    }
    // The canvas's throw and slap buttons act on the cat, which their template cannot name.
    Hud* ui = Hud::instance.Get();
    if (!ui) return;
    ui->AddThrowButtonListener([] { ThrowFromPaw(); });
    platform::Handle<OurThirdPersonController> self(this);
    ui->AddSlapButtonListener([self] {
        if (auto* cat = self.Get()) cat->Slap();
    });
}

bool OurThirdPersonController::PressPickButton() {
    Hud* ui = Hud::instance.Get();
    return ui && ui->PressPickButton();
}

void OurThirdPersonController::ThrowFromPaw() {
    auto* gm = GameManager::instance.Get();
    auto* cat = gm ? gm->playerControllerTP.Get() : nullptr;
    if (auto* thrower = cat ? cat->GetComponent<ThrowObject>() : nullptr) thrower->Throw();
}

void OurThirdPersonController::Update() {
    Hud* ui = Hud::instance.Get();
    if (auto* cam = playerCamera.Get()) cam->acceptLook = ui && ui->LookRegionShown();
    if (IsFullPush(MovementInput())) JoystickTutorialSteps();
    const platform::InputCommand& command = engine().input();
    if (command.Pressed(platform::Button::Pick)) PressPickButton();
    if (command.Pressed(platform::Button::Throw)) ThrowFromPaw();
    if (command.Pressed(platform::Button::Slap)) Slap();
}

void OurThirdPersonController::Slap() {
    if (auto* paw = slapTrigger.Get()) {
        paw->SetActive(true);
        platform::Handle<platform::SceneObject> volume(paw);
        Invoke(
            [volume] {
                if (auto* v = volume.Get()) v->SetActive(false);
            },
            kSlapSeconds);
    }
    if (auto* animator = gameObject().GetComponentInChildren<platform::Animator>())
        animator->SetTrigger("Slap");
    Hud* ui = Hud::instance.Get();
    if (ui && ui->ScratchHandShown() && !PrefManager::isScratchTutorialShown()) {
        // The scratch tutorial is over once the player has used the control it
        // points at.
        PrefManager::SetisScratchTutorialShown(true);
        ui->ShowScratchHand(false);
        if (auto* dog = GuideDog::instance.Get()) dog->HideInstruction();
    }
}

void OurThirdPersonController::StartShownScratch() {
    if (auto* paw = slapTrigger.Get()) paw->SetActive(true);
    if (auto* animator = gameObject().GetComponentInChildren<platform::Animator>())
        animator->SetTrigger("Slap");
}

void OurThirdPersonController::EndShownScratch() {
    if (auto* paw = slapTrigger.Get()) paw->SetActive(false);
}

PickableTypes OurThirdPersonController::CarriedKind() const {
    auto* thrower = gameObject().GetComponent<ThrowObject>();
    // The kind stays set after a throw; only a shown paw model means something is carried.
    auto* hand = thrower ? thrower->handObject.Get() : nullptr;
    return hand && hand->activeSelf() ? thrower->currentPickable : PickableTypes::None;
}

void OurThirdPersonController::UseUpCarriedItem() {
    auto* thrower = gameObject().GetComponent<ThrowObject>();
    if (!thrower) return;
    thrower->DeActivateHandObject();
    // A reusable item goes back where it was found; a spent one (the soap, the confetti) stays out of sight
    // rather than showing again where the paw held it.
    if (auto* offer = thrower->pickableItemNew.Get(); offer && PickableItemNew::IsReusable(offer->itemType)) {
        if (auto* item = thrower->throwablePrefab.Get()) item->SetActive(true);
        offer->ReturnToPos();
    }
    thrower->SetPickableToNull();
    thrower->SetHandobjectToNull();
    thrower->throwablePrefab.Reset();
    thrower->pickableItemNew.Reset();
    if (auto* picker = gameObject().GetComponent<ObjectPicker>()) picker->ResetState();
}

void OurThirdPersonController::JoystickTutorialSteps() {
    Hud* ui = Hud::instance.Get();
    if (!ui) return;
    if (!PrefManager::isSwipeTutorialShown() && ui->JoystickHandShown()) {
        Constant::LogDesignEvent("Tutorial1:Step1:Start");
        ui->ShowJoystickHand(false);
    }
    // The microwave's tutorial begins only once its level has started it: a push under another tutorial's
    // hand (the teach-to-throw one) would run its steps on levels that have no such tutorial, and leave
    // the microwave's level waiting on steps already gone by.
    if (PrefManager::isInteractionTutorialShown() && !PrefManager::isInteractionTutorialFirstStep() &&
        ui->JoystickHandShown()) {
        PrefManager::SetisInteractionTutorialFirstStep(true);
        Constant::LogDesignEvent("InteractionTutorial:Step1:Start");
        ui->TutorialObjective(false, "");
        ui->ShowJoystickHand(false);
    }
}

void OurThirdPersonController::Register(platform::ContentRegistry& registry) {
    registry.Register<OurThirdPersonController>("OurThirdPersonController")
        .Field("slapTrigger", &OurThirdPersonController::slapTrigger)
        .Field("playerCamera", &OurThirdPersonController::playerCamera)
        .Op("DisableAttack", &OurThirdPersonController::DisableAttack)
        .Op("Slap", &OurThirdPersonController::Slap);
}

}  // namespace tabby
