// The task protocol on real levels: counting a prank, the objective line "{0} ({1}/{2})", changing task,
// the completion 1.5 s after the last task, and how content writes a task.
#include "LevelFixture.h"

#include "platform/content/Registry.h"
#include "platform/ui/UiText.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

// Drives the task counters directly through controller().AdvanceTask on a running level, so no
// prank has to be acted out. A call that matches the current task raises its counter and rewrites
// the objective line, and at the target it moves taskNo on; after the last task the level
// completes by itself. The tests read the result back from level(), ui() and the stored progress,
// so PlayLevel has to come before them. The content test needs no level: it parses JSON tasks and
// reads the errors gathered in a LoadContext.
class TaskProtocol : public LevelFixture {
  protected:
    void FinishLevelOne() {
        // The order matters, because a kind that is not current counts nothing: two teacher hits
        // fill the first task, and only then do three breaks fill the second.
        for (int i = 0; i < 2; ++i) controller().AdvanceTask(TaskKind::TeacherHits);
        for (int i = 0; i < 3; ++i) controller().AdvanceTask(TaskKind::ThrowOrBreak);
    }
    Tasks ReadTask(const platform::json& j) {
        platform::LoadContext ctx(*engine, "test");
        Tasks task;
        platform::FieldCodec<Tasks>::Read(j, task, ctx, "");
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(ctx.ok());
        return task;
    }
};

TEST_F(TaskProtocol, ACounterReachingItsTargetChangesTaskAndShowsTheNextLine) {
    PlayLevel(1);
    EXPECT_EQ(Objective(), "Hit Miss Krumb (0/2)");
    EXPECT_TRUE(controller().AdvanceTask(TaskKind::TeacherHits));
    EXPECT_EQ(Objective(), "Hit Miss Krumb (1/2)");
    EXPECT_EQ(level()->taskNo, 0);
    EXPECT_FALSE(Shown(ui().tick));

    EXPECT_TRUE(controller().AdvanceTask(TaskKind::TeacherHits));
    EXPECT_EQ(level()->taskNo, 1);
    EXPECT_EQ(Objective(), "Break vases, mugs and pots (0/3)");
    // The task-done feedback: the tick, the line fading out, and 1.1 s later the line back at full strength.
    EXPECT_TRUE(Shown(ui().tick));
    RunSeconds(0.5);
    EXPECT_LT(ui().objectiveText->alpha(), 1.0f);
    // Half a second of the 1.1 s has already run, so 0.6 s remain. The tolerance of half a tick
    // pins the change to one particular frame.
    EXPECT_NEAR(SecondsUntil([&] { return Shown(ui().objectiveCompleted); }), 0.6, kTick / 2);
    EXPECT_EQ(ui().objectiveText->alpha(), 1.0f);
    EXPECT_EQ(Objective(), "Break vases, mugs and pots (0/3)");
}

TEST_F(TaskProtocol, APrankOfAnotherKindCountsNothing) {
    PlayLevel(1);
    EXPECT_FALSE(controller().AdvanceTask(TaskKind::KidHits));
    EXPECT_FALSE(controller().AdvanceTask(TaskKind::ThrowOrBreak))
        << "the next task's kind is not current yet";
    // Both counters are read as well as the return values, so a call that returned false but
    // counted all the same would be caught.
    EXPECT_EQ(level()->tasks[0].itemsToBeThrownOnTeacher, 0);
    EXPECT_EQ(level()->tasks[1].itemsToBrakeOrThrown, 0);
    EXPECT_EQ(Objective(), "Hit Miss Krumb (0/2)");
}

TEST_F(TaskProtocol, TheTasksItemsAreHiddenWhenItsTargetIsReached) {
    PlayLevel(1);
    platform::SceneObject* items = engine->CreateObject("TaskProps");
    level()->tasks[0].taskRelatedItems = items;
    controller().AdvanceTask(TaskKind::TeacherHits);
    EXPECT_TRUE(items->activeSelf());
    controller().AdvanceTask(TaskKind::TeacherHits);
    EXPECT_FALSE(items->activeSelf());
}

TEST_F(TaskProtocol, TheLastTaskLeadsToTheLevelCompleteSequenceOneAndAHalfSecondsLater) {
    PlayLevel(1);
    FinishLevelOne();
    // The line keeps the finished count; no next task replaces it.
    EXPECT_EQ(Objective(), "Break vases, mugs and pots (3/3)");
    EXPECT_TRUE(Shown(ui().hud));
    // FinishLevelOne passes no time, so the whole 1.5 s is still ahead here.
    EXPECT_NEAR(SecondsUntil([&] { return level()->allTasksCompleted; }), 1.5, kTick / 2);
    EXPECT_FALSE(Shown(ui().hud)) << "the level-complete sequence has started";

    // Nothing counts any more, and the line stays as it was.
    EXPECT_FALSE(controller().AdvanceTask(TaskKind::ThrowOrBreak));
    // taskNo is now one past the last task. Asking for the line again must leave the old text and
    // not index beyond the list.
    loader().CheckNextTask();
    EXPECT_EQ(Objective(), "Break vases, mugs and pots (3/3)");
    EXPECT_EQ(level()->tasks[1].itemsToBrakeOrThrown, 3);

    RunSeconds(2.5);
    EXPECT_EQ(SceneName(), "LevelEnd");
    EXPECT_EQ(PrefManager::LevelNumber(), 2);
}

TEST_F(TaskProtocol, AStrayTaskChangeAfterTheLastTaskStoresTheProgressOnlyOnce) {
    PlayLevel(1);
    FinishLevelOne();
    // A detector that changes task without the bounds test, after the level is already done.
    controller().ChangeTask();
    // Covers the 1.5 s wait and the 2.5 s up to the end scene, with a second to spare in which a
    // repeated completion would show in the level number or the event count.
    RunSeconds(5.0);
    EXPECT_EQ(SceneName(), "LevelEnd");
    EXPECT_EQ(PrefManager::LevelNumber(), 2);
    EXPECT_EQ(PrefManager::CompletedLevels(), 1);
    EXPECT_EQ(Count(DesignEvents(), "LevelComplete:Show"), 1);
}

TEST_F(TaskProtocol, ATaskOfSeveralKindsLeavesTheLastKindsLineOnScreen) {
    PlayLevel(4);
    EXPECT_EQ(Objective(), "Put ketchup on Miss Krumb or a kid (0/2)");
    // A reference into the level's own list, so the flags set below are what the loader reads. All
    // kinds share one description, and only the numbers tell which kind wrote the line.
    Tasks& task = level()->tasks[0];
    // Teacher hits come before ketchup in the line's order, plungers after it.
    task.throwItemsOnTeacher = true;
    task.NoOfItemsThrownOnTeacher = 5;
    loader().CheckNextTask();
    EXPECT_EQ(Objective(), "Put ketchup on Miss Krumb or a kid (0/2)");
    task.plungerTask = true;
    task.totalNoOfPlunger = 7;
    loader().CheckNextTask();
    // Each kind that is set overwrites the line of the one before it: the teacher's target of 5
    // was hidden by ketchup's 2, and the plunger's 7 now hides both.
    EXPECT_EQ(Objective(), "Put ketchup on Miss Krumb or a kid (0/7)");
    // A prank of one of its kinds still shows that kind's count.
    controller().AdvanceTask(TaskKind::TeacherHits);
    EXPECT_EQ(Objective(), "Put ketchup on Miss Krumb or a kid (1/5)");
}

TEST_F(TaskProtocol, EveryKindAdvancesOnlyItsOwnCounterAgainstItsOwnTarget) {
    PlayLevel(1);
    for (TaskKind kind : Tasks::Kinds()) {
        SCOPED_TRACE(Tasks::FlagName(kind));
        // A target of 2 keeps the task current after one prank. With a target of 1 the right call
        // would change task at once and the line could not read "(1/2)".
        level()->tasks = {ReadTask(
            {{"taskDescription", "Prank"}, {Tasks::FlagName(kind), true}, {Tasks::TargetName(kind), 2}})};
        level()->taskNo = 0;
        // totalTasks is stored apart from the list, so replacing the list means setting it by hand
        // too.
        level()->totalTasks = 1;
        for (TaskKind other : Tasks::Kinds()) {
            if (other == kind) continue;
            EXPECT_FALSE(controller().AdvanceTask(other)) << Tasks::FlagName(other);
        }
        EXPECT_TRUE(controller().AdvanceTask(kind));
        for (TaskKind other : Tasks::Kinds())
            EXPECT_EQ(level()->tasks[0].Counter(other), other == kind ? 1 : 0) << Tasks::FlagName(other);
        EXPECT_EQ(Objective(), "Prank (1/2)");
        EXPECT_EQ(level()->taskNo, 0);
    }
}

TEST_F(TaskProtocol, ContentWritesFlagsAndTargetsByNameButNeverCounters) {
    // Parsing needs the engine for its LoadContext but no level in play.
    Launch();
    for (TaskKind kind : Tasks::Kinds()) {
        SCOPED_TRACE(Tasks::FlagName(kind));
        platform::json j = {
            {"taskDescription", "Prank"}, {Tasks::FlagName(kind), true}, {Tasks::TargetName(kind), 3}};
        platform::LoadContext ctx(*engine, "Level 9.json");
        Tasks task;
        platform::FieldCodec<Tasks>::Read(j, task, ctx, "/tasks/0");
        EXPECT_TRUE(ctx.ok());
        for (TaskKind other : Tasks::Kinds()) {
            EXPECT_EQ(task.Flag(other), other == kind) << Tasks::FlagName(other);
            EXPECT_EQ(task.Target(other), other == kind ? 3 : 0) << Tasks::FlagName(other);
            EXPECT_EQ(task.Counter(other), 0);
        }
    }
    platform::LoadContext ctx(*engine, "Level 9.json");
    Tasks task;
    // "Plunjer" is the second name in its list, hence the index 1 in its error path. The counter
    // is refused as an unknown field, and its error comes second although it is written first
    // here.
    platform::FieldCodec<Tasks>::Read({{"itemsToBrakeOrThrown", 2}, {"thrownItemName", {"Vase", "Plunjer"}}},
                                      task, ctx, "/tasks/1");
    // Fatal, because the next lines index both errors.
    ASSERT_EQ(ctx.errors().size(), 2u);
    EXPECT_EQ(ctx.errors()[0], "Level 9.json: /tasks/1/thrownItemName/1: unknown name \"Plunjer\"");
    EXPECT_EQ(ctx.errors()[1],
              "Level 9.json: /tasks/1/itemsToBrakeOrThrown: unknown field \"itemsToBrakeOrThrown\"");
    EXPECT_EQ(task.itemsToBrakeOrThrown, 0);
}

}  // namespace
