// The task protocol: how a prank counts for the level's current task, in each of the game's counting
// variants side by side, the one change of task and the one completion. The screens learn of it only
// through the three events below.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"
#include "core/Signal.h"
#include "core/Tasks.h"

#include <string>

namespace platform {
class Component;
}

namespace tabby {

class LevelData;

// The objective line changed: "{0} ({1}/{2})" with the task's description, or the bare description of a
// task just made current.
struct TaskProgress {
    std::string objective;
};
// A task was done and the next one is current: the screens play the task-done feedback (the tick, the line
// fading out and back).
struct TaskChanged {
    int taskNo = 0;  // the index of the task now current (the task count once every task is done)
};
// The level's last task is done: the level-complete sequence starts.
struct LevelCompleted {};

struct TaskProtocol {
    static inline Signal<TaskProgress> progress;
    static inline Signal<TaskChanged> changed;
    static inline Signal<LevelCompleted> complete;

    // Seconds of scaled time from the last task to the completion: after a change of task, and after the
    // last thrown hit (which the item itself waits for).
    static constexpr float kCompleteDelay = 1.5f;
    static constexpr float kThrownHitCompleteDelay = 1.2f;

    // The level being played (the loader's), or nullptr.
    static LevelData* CurrentLevel();

    // "{0} ({1}/{2})": the description, what has been done and the target.
    static std::string ObjectiveLine(const std::string& description, int done, int target);
    // The line for `done` of `target` with the current task's description (an empty one once every task is
    // done).
    static void ShowProgress(const LevelData& level, int done, int target);
    // The current task's line: each kind whose flag is set, in the kinds' order, so a task of several kinds
    // leaves the last kind's line on screen.
    static void ShowCurrentTask(const LevelData& level);

    // --- The counting variants -------------------------------------------------------------------------

    // Plain advance at a detector: one prank of `kind` for the current task when it is of that kind (true
    // when it counted); at the target the task's items are hidden and the task changes.
    static bool Advance(LevelData& level, TaskKind kind);
    // The ketchup, plunger and fart-bomb step, run a few seconds after the hit: it counts only if the hit's
    // kind of task is still the current one by then, and then as a plain advance.
    static bool DelayedStep(LevelData& level, TaskKind kind);

    enum class Count {
        NoTask,         // every task is done
        NotListed,      // the item is not of a kind the task lists
        Counted,        // the counter moved
        TargetReached,  // ... and reached the target: the next task is current
    };
    // The teacher-hit record of a thrown item that struck the teacher: the task's items are shown; a listed
    // item counts one teacher hit whatever the task's kind, and on a teacher-hit task the line follows and
    // the target moves to the next task with the feedback, without showing the next line or completing
    // (the item's task progress does that).
    static Count TeacherHitRecord(LevelData& level, ItemsEnums item);
    // The throw-or-break count at the throw: the task's items are shown; a listed item counts one; on a
    // throw-or-break task the line follows, and at the target the items are hidden, the next task is current
    // with the feedback, and after the level's last task the level completes 1.5 s later on the level
    // controller, so an item thrown clean out of the school cannot hold the level open.
    static Count ThrowOrBreakAtThrow(LevelData& level, ItemsEnums item);

    enum class HitCount {
        NotCounted,    // no current task of that kind
        Counted,       // counted (and the next task shown when this one was done)
        LastTaskDone,  // the level's last task: the level completes 1.2 s later on `item`
    };
    // The thrown-hit count at the item's contact (`kind` is TeacherHits or KidHits): one hit; at the target
    // the next task is current with the feedback and its line; after the last one the completion waits on
    // the item (or comes at the item's next contact, whichever is first).
    static HitCount ThrownHitCount(LevelData& level, TaskKind kind, platform::Component& item);
    // The throw-or-break line at the item's contact, when the current task is of that kind.
    static void ShowThrowOrBreakLine(const LevelData& level);

    // --- Change of task and completion -----------------------------------------------------------------

    // The next task is current: its line and the feedback, or, after the last, the completion 1.5 s later
    // on the level controller (it outlives the detector).
    static void ChangeTask(LevelData& level);
    // When every task is done, the completion `seconds` later on `host`; true when it was scheduled.
    static bool CompleteWhenAllDone(LevelData& level, platform::Component& host, float seconds);
    // Once per level: the tasks are all complete, the teacher stops and the level-complete event goes out.
    static void Complete(LevelData& level);

  private:
    static void NextTask(LevelData& level);
    static void CompleteAfter(LevelData& level, platform::Component& host, float seconds);
    static void Publish(const TaskProgress& e);
    static void Publish(const TaskChanged& e);
};

}  // namespace tabby
