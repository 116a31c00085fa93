// The screen manager's objective line.
#include "ui/UIManagerObjective.h"

#include "core/Constant.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/SoundBank.h"
#include "core/TaskProtocol.h"
#include "platform/scene/Activation.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/FadeGraphic.h"
#include "ui/UIManager.h"

namespace tabby {

using platform::SetActive;

// tutorialLevel swaps what is on screen: true turns the tutorial image on and the look region and
// gameplay controls off, false turns those two on and leaves the image as it is.
void UIManagerObjective::OnLevelStarted(UIManager& ui, const LevelStarted& level) {
    if (level.newAreaUnlocked) ui.ShowToast("New Area Unlocked", 1.5f);
    if (level.tutorialLevel) SetActive(ui.tutorialImage, true);
    SetActive(ui.lookRegion, !level.tutorialLevel);
    SetActive(ui.gameplayUI, !level.tutorialLevel);
    // A launch stops at the chapter panel first: the level's panel comes with its Play.
    auto showPanel = [&ui](const UIManager::ObjectHandle& panel) {
        // Only one panel can wait for Play: levelPanelAfterPlay is a single handle, so a second
        // panel parked before then replaces the first.
        if (Constant::isGameStarted)
            SetActive(panel, true);
        else
            ui.levelPanelAfterPlay = panel;
    };
    switch (level.tutorial) {
        case LevelStartTutorial::None:
            break;
        case LevelStartTutorial::TaskPanel:
            showPanel(ui.TaskTutorail);
            break;
        case LevelStartTutorial::SlapPanel:
            showPanel(ui.SlapTutorial);
            break;
        case LevelStartTutorial::Interaction:
            // The hand and its line do not go through showPanel, so they appear at once even when
            // the game has not been started.
            SetActive(ui.JoystickHandTutorial, true);
            ui.TutorialObjective(true, "Move toward the microwave.");
            break;
    }
}

void UIManagerObjective::ShowObjective(UIManager& ui, const std::string& objective) {
    if (auto* text = ui.objectiveText.Get()) text->text = objective;
}

void UIManagerObjective::UpdateTaskText(UIManager& ui, int remaingTask, int totalNoTasks) {
    const LevelData* level = TaskProtocol::CurrentLevel();
    // Without a level or a current task the description is empty, but the two counts still go into
    // the line.
    const Tasks* task = level ? level->CurrentTask() : nullptr;
    ui.ShowObjective(
        TaskProtocol::ObjectiveLine(task ? task->taskDescription : std::string(), remaingTask, totalNoTasks));
}

void UIManagerObjective::ObjectiveCompletedUI(UIManager& ui) {
    SetActive(ui.tick, true);
    // Each fader takes its own object's graphic and removes itself when the second is over.
    if (auto* text = ui.objectiveText.Get())
        text->gameObject().AddComponent<FadeGraphic>()->fadeDuration = 1.0f;
    if (auto* image = ui.mainObjective.Get())
        image->gameObject().AddComponent<FadeGraphic>()->fadeDuration = 1.0f;
    if (auto* bank = SoundBank::instance.Get())
        SoundBank::PlayOneShot(bank->genericAudioSource, bank->completeTask);
    UIManager* screens = &ui;  // the delayed call is the screen manager's and dies with it
    // The delay has to outlast the one-second fade: a fader still at work would lower the alpha
    // again after the delayed step has set it to 1.
    ui.Invoke([screens] { screens->ObjectiveCompletedUIWithDelay(); }, UIManager::kObjectiveFeedbackDelay);
}

void UIManagerObjective::ObjectiveCompletedUIWithDelay(UIManager& ui) {
    SetActive(ui.objectiveCompleted, true);
    // Only the alpha is restored. The text that reappears is whatever ShowObjective last wrote,
    // which may already be the next task's line.
    ui.SetImageAlpha(1.0f);
    ui.SetTextAlpha(1.0f);
}

void UIManagerObjective::SetImageAlpha(UIManager& ui, float alpha) {
    if (auto* image = ui.mainObjective.Get()) image->SetAlpha(alpha);
}

void UIManagerObjective::SetTextAlpha(UIManager& ui, float alpha) {
    if (auto* text = ui.objectiveText.Get()) text->SetAlpha(alpha);
}

void UIManagerObjective::loadNext(UIManager& ui) {
    ui.SetImageAlpha(1.0f);
    ui.SetTextAlpha(1.0f);
    // Loads the loader's levelNumber as it stands. Nothing here advances it, so a caller that
    // wants another level has to change the number first.
    if (auto* loader = LevelManager::Instance.Get()) loader->LoadLevel(loader->levelNumber);
}

}  // namespace tabby
