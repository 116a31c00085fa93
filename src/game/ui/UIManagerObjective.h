// The screen manager's objective line: the level the loader placed (the new-area toast, the look region and
// controls or the tutorial's image, the level's own tutorial), the line as the task protocol publishes it,
// and the task-done feedback. The screen manager keeps their operations and forwards them here; the
// feedback's delayed step belongs to it.
#pragma once

#include "core/GameLayer.h"

#include <string>

namespace tabby {

class UIManager;
struct LevelStarted;

class UIManagerObjective {
  public:
    static void OnLevelStarted(UIManager& ui, const LevelStarted& level);
    static void ShowObjective(UIManager& ui, const std::string& objective);
    // "{0} ({1}/{2})" with the current task's description, what has been done and the target.
    static void UpdateTaskText(UIManager& ui, int remaingTask, int totalNoTasks);
    // Task-done feedback: the line and its image fade out over 1 s and come back 1.1 s later.
    static void ObjectiveCompletedUI(UIManager& ui);
    static void ObjectiveCompletedUIWithDelay(UIManager& ui);
    static void SetImageAlpha(UIManager& ui, float alpha);
    static void SetTextAlpha(UIManager& ui, float alpha);
    static void loadNext(UIManager& ui);
};

}  // namespace tabby
