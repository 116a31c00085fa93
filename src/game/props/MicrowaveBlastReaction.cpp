// The cafeteria's microwave and the interaction tutorial's steps at it.
#include "props/MicrowaveBlastReaction.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/PrefManager.h"
#include "core/TaskProtocol.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "props/PropInteraction.h"
#include "props/RedirectToMe.h"

namespace tabby {

namespace {
// Supplies the microwave's fixed settings to BlastPropReaction and moves the interaction tutorial
// on as the cat meets the prop. OnCatEntered handles the approach and BeforeInteraction the press.
// Progress lives in PrefManager's flags, tested in order, so outside the tutorial both methods do
// nothing. The second-step and last-step flags are set here, while the first-step and third-step
// flags are only read.
void ShowLevelObjects(platform::Handle<platform::SceneObject>& objects, bool on) {
    if (auto* o = objects.Get()) o->SetActive(on);
}
}  // namespace

// The table is built on the first call and shared by all microwaves, so the returned reference
// stays valid. Its values are matched by position and must follow the order of Rules.
const BlastPropReaction::Rules& MicrowaveBlastReaction::rules() const {
    static const Rules microwave{PickableTypes::MetalUtensil,
                                 Hud::PropToast::Microwave,
                                 "Gameplay:Microwave:Interact",
                                 &RedirectToMe::RedirectToMeFunction,
                                 false,
                                 3.0f,
                                 11.0f,
                                 &GameManager::PlayKidsBlastReaction,
                                 TaskKind::Microwave,
                                 true,
                                 2.0f};
    return microwave;
}

void MicrowaveBlastReaction::OnCatEntered() {
    // Entering sets no flag, so the prompt comes back on each entry until BeforeInteraction sets
    // the second-step flag.
    if (!PrefManager::isInteractionTutorialFirstStep() || PrefManager::isInteractionTutorial2nd()) return;
    Hud* ui = Hud::instance.Get();
    if (ui) ui->InteractionTutorial(true);
    Constant::LogDesignEvent("InteractionTutorial:Step1:End");
    Constant::LogDesignEvent("InteractionTutorial:Step2:Start");
    if (ui) ui->TutorialObjective(true, "Interaction with microwave.");
}

void MicrowaveBlastReaction::BeforeInteraction() {
    Hud* ui = Hud::instance.Get();
    LevelData* level = TaskProtocol::CurrentLevel();
    if (PrefManager::isInteractionTutorialFirstStep() && !PrefManager::isInteractionTutorial2nd()) {
        Constant::LogDesignEvent("InteractionTutorial:Step2:End");
        Constant::LogDesignEvent("InteractionTutorial:Step3:Start");
        // Without a Hud only the screen changes are skipped; the level objects and the flag below
        // still move on.
        if (ui) {
            ui->InteractionTutorial(false);
            ui->TutorialObjective(true, "Move toward the metal utenstil.");
            ui->ShowJoystickHand(true);
        }
        if (level) ShowLevelObjects(level->objectsForTutorial, true);
        // Closes this branch and the gate in OnCatEntered. The return then keeps one press from
        // also reaching the last step below.
        PrefManager::SetisInteractionTutorial2nd(true);
        return;
    }
    // The last step needs the utensil in the paw as well as the third-step flag; a press without
    // it leaves the tutorial where it was.
    if (PropInteraction::Carried(engine()) == PickableTypes::MetalUtensil &&
        PrefManager::isInteractionTutorial3rd() && !PrefManager::isInteractionTutorialLast()) {
        Constant::LogDesignEvent("InteractionTutorial:Step4:End");
        Constant::LogDesignEvent("InteractionTutorial:End");
        if (ui) {
            ui->InteractionTutorial(false);
            ui->TutorialObjective(false, "");
        }
        if (level) ShowLevelObjects(level->collidersForTutorial, false);
        PrefManager::SetisInteractionTutorialLast(true);
    }
}

void MicrowaveBlastReaction::Register(platform::ContentRegistry& registry) {
    using M = MicrowaveBlastReaction;
    // The result of Find is dereferenced at once, so BlastPropReaction must be registered before
    // this type.
    registry.Register<MicrowaveBlastReaction>("MicrowaveBlastReaction")
        .Inherits(*registry.Find("BlastPropReaction"))
        .Field("ovenAudioSrc", &M::ovenAudioSrc)
        .Op("OnMicrowaveBlastReaction", &M::OnMicrowaveBlastReaction);
}

}  // namespace tabby
