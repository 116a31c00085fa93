// The task protocol: the counting variants, the change of task and the completion.
#include "core/TaskProtocol.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/MissKrumb.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiText.h"

#include <algorithm>

namespace tabby {

namespace {

// An empty handle is passed over, so a task without related items needs no check by the callers.
void SetActive(const platform::Handle<platform::SceneObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}

bool Listed(const Tasks& task, ItemsEnums item) {
    return std::find(task.thrownItemName.begin(), task.thrownItemName.end(), item) !=
           task.thrownItemName.end();
}

// The level controller keeps the delayed completion, so it survives the item or prop that counted; a level
// played without one keeps it itself.
platform::Component& CompletionHost(LevelData& level) {
    if (auto* controller = GameManager::instance.Get()) return *controller;
    return level;
}

}  // namespace

// Null when there is no level manager or it holds no level, so callers must test the result.
LevelData* TaskProtocol::CurrentLevel() {
    auto* loader = LevelManager::Instance.Get();
    return loader ? loader->currentLevel.Get() : nullptr;
}

// The description "Break plates" with 1 done of 3 reads "Break plates (1/3)".
std::string TaskProtocol::ObjectiveLine(const std::string& description, int done, int target) {
    return platform::UiText::Format("{0} ({1}/{2})",
                                    {description, std::to_string(done), std::to_string(target)});
}

// Publish returns how many subscribers heard the event; zero only logs a warning, and the count
// goes on as usual.
void TaskProtocol::Publish(const TaskProgress& e) {
    if (progress.Publish(e) == 0) Logger::LogWarning("objective \"" + e.objective + "\": no screen shows it");
}

void TaskProtocol::Publish(const TaskChanged& e) {
    if (changed.Publish(e) == 0)
        Logger::LogWarning("task " + std::to_string(e.taskNo) +
                           " is current: no screen plays the task-done feedback");
}

// Takes the description from the level's current task, so a counter's line must be shown before
// NextTask moves the index. With no current task, the description is empty.
void TaskProtocol::ShowProgress(const LevelData& level, int done, int target) {
    const Tasks* task = level.CurrentTask();
    Publish(TaskProgress{ObjectiveLine(task ? task->taskDescription : std::string(), done, target)});
}

// Publishes one line for each kind the task flags, in the order of Tasks::Kinds(), with the count
// reached so far.
void TaskProtocol::ShowCurrentTask(const LevelData& level) {
    const Tasks* task = level.CurrentTask();
    if (!task) return;
    for (TaskKind kind : Tasks::Kinds())
        if (task->Flag(kind)) ShowProgress(level, task->Counter(kind), task->Target(kind));
}

void TaskProtocol::NextTask(LevelData& level) {
    // The one place a level's task index moves; it only grows.
    ++level.taskNo;
}

// --- The counting variants -------------------------------------------------------------------------------

bool TaskProtocol::Advance(LevelData& level, TaskKind kind) {
    // A kind the current task does not flag is refused without touching its counter, so setting
    // off a prop early does not count towards a later task.
    Tasks* task = level.CurrentTask();
    if (!task || !task->Flag(kind)) return false;
    int& done = task->Counter(kind);
    ++done;
    ShowProgress(level, done, task->Target(kind));
    // The test is for equality, so the change of task runs on the very count that meets the
    // target: with a target of 3, on the third call.
    if (done == task->Target(kind)) {
        SetActive(task->taskRelatedItems, false);
        ChangeTask(level);
    }
    return true;
}

bool TaskProtocol::DelayedStep(LevelData& level, TaskKind kind) {
    return Advance(level, kind);
}

// Counts a listed item even when the task does not ask for teacher hits; throwItemsOnTeacher only
// decides whether progress is shown and the target checked. Reaching the target moves to the next
// task but schedules no completion, unlike ThrowOrBreakAtThrow.
TaskProtocol::Count TaskProtocol::TeacherHitRecord(LevelData& level, ItemsEnums item) {
    Tasks* task = level.CurrentTask();
    if (!task) return Count::NoTask;
    // Comes before the item is checked, so the related items are switched on even by an item the
    // task does not list.
    SetActive(task->taskRelatedItems, true);
    if (!Listed(*task, item)) return Count::NotListed;
    ++task->itemsToBeThrownOnTeacher;
    if (!task->throwItemsOnTeacher) return Count::Counted;
    ShowProgress(level, task->itemsToBeThrownOnTeacher, task->NoOfItemsThrownOnTeacher);
    if (task->itemsToBeThrownOnTeacher != task->NoOfItemsThrownOnTeacher) return Count::Counted;
    SetActive(task->taskRelatedItems, false);
    NextTask(level);
    Publish(TaskChanged{level.taskNo});
    return Count::TargetReached;
}

TaskProtocol::Count TaskProtocol::ThrowOrBreakAtThrow(LevelData& level, ItemsEnums item) {
    Tasks* task = level.CurrentTask();
    if (!task) return Count::NoTask;
    SetActive(task->taskRelatedItems, true);
    if (!Listed(*task, item)) return Count::NotListed;
    ++task->itemsToBrakeOrThrown;
    if (!task->throwOrBrakeItems) return Count::Counted;
    ShowProgress(level, task->itemsToBrakeOrThrown, task->NoOfBreakableOrThrownItems);
    if (task->itemsToBrakeOrThrown != task->NoOfBreakableOrThrownItems) return Count::Counted;
    SetActive(task->taskRelatedItems, false);
    // The task counts at the throw; the item's first contact finds the next step.
    NextTask(level);
    // Carries the index after the move, so subscribers get the number of the task that is now
    // current.
    Publish(TaskChanged{level.taskNo});
    // The index has already moved: with totalTasks at 3, going from 2 to 3 means no task is left.
    if (level.taskNo >= level.totalTasks) CompleteAfter(level, CompletionHost(level), kCompleteDelay);
    return Count::TargetReached;
}

// Counts like Advance, but leaves the related items as they are and lets the thrown item host the
// delayed completion. After LastTaskDone the caller must therefore keep the item alive until
// kThrownHitCompleteDelay has passed.
TaskProtocol::HitCount TaskProtocol::ThrownHitCount(LevelData& level, TaskKind kind,
                                                    platform::Component& item) {
    Tasks* task = level.CurrentTask();
    if (!task || !task->Flag(kind)) return HitCount::NotCounted;
    int& done = task->Counter(kind);
    const int target = task->Target(kind);
    ++done;
    ShowProgress(level, done, target);
    if (done == target) {
        NextTask(level);
        Publish(TaskChanged{level.taskNo});
        if (CompleteWhenAllDone(level, item, kThrownHitCompleteDelay)) return HitCount::LastTaskDone;
        // The bare description goes out first, so a next task that flags no kind still gets a
        // line; ShowCurrentTask then follows with the counted lines.
        if (const Tasks* next = level.CurrentTask()) Publish(TaskProgress{next->taskDescription});
        ShowCurrentTask(level);
    }
    return HitCount::Counted;
}

void TaskProtocol::ShowThrowOrBreakLine(const LevelData& level) {
    const Tasks* task = level.CurrentTask();
    if (task && task->throwOrBrakeItems)
        ShowProgress(level, task->itemsToBrakeOrThrown, task->NoOfBreakableOrThrownItems);
}

// --- Change of task and completion -------------------------------------------------------------------------

void TaskProtocol::ChangeTask(LevelData& level) {
    NextTask(level);
    if (level.taskNo >= level.totalTasks) {
        // After the last task, neither a progress line nor TaskChanged is published; what follows
        // is LevelCompleted, once the delay is over.
        CompleteAfter(level, CompletionHost(level), kCompleteDelay);
        return;
    }
    // The new task's line precedes TaskChanged here, while ThrownHitCount sends TaskChanged first;
    // a subscriber to both must cope with either order.
    ShowCurrentTask(level);
    Publish(TaskChanged{level.taskNo});
}

// The result tells the caller whether a completion was scheduled; while tasks remain, nothing
// happens and it is false.
bool TaskProtocol::CompleteWhenAllDone(LevelData& level, platform::Component& host, float seconds) {
    if (level.taskNo != level.totalTasks) return false;
    CompleteAfter(level, host, seconds);
    return true;
}

void TaskProtocol::CompleteAfter(LevelData& level, platform::Component& host, float seconds) {
    // The callback holds a handle instead of a reference, so a level destroyed during the delay,
    // for instance by a scene load, is not completed.
    platform::Handle<LevelData> done(&level);
    host.Invoke(
        [done] {
            if (auto* l = done.Get()) Complete(*l);
        },
        seconds);
}

void TaskProtocol::Complete(LevelData& level) {
    // Once per level: a second completion would store the level's progress twice.
    if (level.allTasksCompleted) return;
    // Set before anything is published, so a subscriber that leads back here, or a second delayed
    // call, returns at the check above.
    level.allTasksCompleted = true;
    // The teacher is stopped before the screens hear of the completion. Without a controller, or
    // when its handle holds no MissKrumb, this step is skipped and the event still goes out.
    if (auto* controller = GameManager::instance.Get())
        if (auto* teacher = dynamic_cast<MissKrumb*>(controller->teacherAiLocomotion.Get())) teacher->StopAI();
    if (complete.Publish(LevelCompleted{}) == 0)
        Logger::LogWarning("the level's last task is done: no screen starts the level-complete sequence");
}

}  // namespace tabby
