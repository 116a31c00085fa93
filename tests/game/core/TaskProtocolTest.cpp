// The task protocol's counting variants side by side: for each, whether the task is of its kind, whether the
// item is one the task lists, whether the count reaches the target and whether the task is the level's last,
// against the objective line, the task index, the task-done feedback and the completion the screens hear.
#include "../GameFixture.h"

#include "core/LevelData.h"
#include "core/TaskProtocol.h"
#include "platform/content/Registry.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

enum class Variant {
    Advance,
    DelayedStep,
    TeacherHitRecord,
    ThrowOrBreakAtThrow,
    ThrownHitOnTeacher,
    ThrownHitOnKid
};

const char* Name(Variant v) {
    switch (v) {
        case Variant::Advance:
            return "Advance";
        case Variant::DelayedStep:
            return "DelayedStep";
        case Variant::TeacherHitRecord:
            return "TeacherHitRecord";
        case Variant::ThrowOrBreakAtThrow:
            return "ThrowOrBreakAtThrow";
        case Variant::ThrownHitOnTeacher:
            return "ThrownHitOnTeacher";
        case Variant::ThrownHitOnKid:
            return "ThrownHitOnKid";
    }
    return "?";
}

// The kind of task each variant counts.
TaskKind KindOf(Variant v) {
    switch (v) {
        case Variant::Advance:
            return TaskKind::Ketchup;
        case Variant::DelayedStep:
            return TaskKind::Plunger;
        case Variant::TeacherHitRecord:
            return TaskKind::TeacherHits;
        case Variant::ThrowOrBreakAtThrow:
            return TaskKind::ThrowOrBreak;
        case Variant::ThrownHitOnTeacher:
            return TaskKind::TeacherHits;
        case Variant::ThrownHitOnKid:
            return TaskKind::KidHits;
    }
    return TaskKind::Ketchup;
}

constexpr const char* kNone = "<none>";
constexpr double kNever = -1.0;

struct Row {
    Variant variant;
    bool flag, listed, reaches, last;
    // What the screens are left with: the last objective line, the task index, how many task-done feedbacks
    // and the seconds from the count to the level-complete event (kNever when it does not come).
    const char* objective;
    int counter;
    int taskNo;  // the counted task is task 0, or task 1 of 2 when it is the last
    int feedbacks;
    double completesAfter;
};

// clang-format off
using enum Variant;
const Row kRows[] = {
    // variant           flag   listed reaches last   objective     counter taskNo feedbacks completes
    {Advance,             false, true,  true,  false, kNone,         0, 0, 0, kNever},
    {Advance,             true,  false, false, false, "Prank (1/2)", 1, 0, 0, kNever},
    {Advance,             true,  true,  true,  false, "Next (0/4)",  1, 1, 1, kNever},
    {Advance,             true,  false, true,  true,  "Prank (1/1)", 1, 2, 0, 1.5},
    {DelayedStep,         false, true,  true,  true,  kNone,         0, 1, 0, kNever},
    {DelayedStep,         true,  true,  false, true,  "Prank (1/2)", 1, 1, 0, kNever},
    {DelayedStep,         true,  true,  true,  false, "Next (0/4)",  1, 1, 1, kNever},
    {DelayedStep,         true,  true,  true,  true,  "Prank (1/1)", 1, 2, 0, 1.5},
    // The record counts a listed item whatever the task's kind, moves on without the next line, and never
    // completes: the item's thrown-hit count does.
    {TeacherHitRecord,    true,  false, true,  false, kNone,         0, 0, 0, kNever},
    {TeacherHitRecord,    false, true,  true,  false, kNone,         1, 0, 0, kNever},
    {TeacherHitRecord,    true,  true,  false, false, "Prank (1/2)", 1, 0, 0, kNever},
    {TeacherHitRecord,    true,  true,  true,  false, "Prank (1/1)", 1, 1, 1, kNever},
    {TeacherHitRecord,    true,  true,  true,  true,  "Prank (1/1)", 1, 2, 1, kNever},
    // The throw counts a listed item, moves on without the next line, and after the last task completes on
    // the level controller.
    {ThrowOrBreakAtThrow, true,  false, true,  false, kNone,         0, 0, 0, kNever},
    {ThrowOrBreakAtThrow, false, true,  true,  false, kNone,         1, 0, 0, kNever},
    {ThrowOrBreakAtThrow, true,  true,  false, true,  "Prank (1/2)", 1, 1, 0, kNever},
    {ThrowOrBreakAtThrow, true,  true,  true,  false, "Prank (1/1)", 1, 1, 1, kNever},
    {ThrowOrBreakAtThrow, true,  true,  true,  true,  "Prank (1/1)", 1, 2, 1, 1.5},
    // The thrown hit counts whatever the item, shows the next task's line, and after the last task
    // completes on the item, a little sooner.
    {ThrownHitOnTeacher,  false, true,  true,  false, kNone,         0, 0, 0, kNever},
    {ThrownHitOnTeacher,  true,  false, false, false, "Prank (1/2)", 1, 0, 0, kNever},
    {ThrownHitOnTeacher,  true,  false, true,  false, "Next (0/4)",  1, 1, 1, kNever},
    {ThrownHitOnTeacher,  true,  true,  true,  true,  "Prank (1/1)", 1, 2, 1, 1.2},
    {ThrownHitOnKid,      false, true,  true,  true,  kNone,         0, 1, 0, kNever},
    {ThrownHitOnKid,      true,  true,  false, true,  "Prank (1/2)", 1, 1, 0, kNever},
    {ThrownHitOnKid,      true,  false, true,  false, "Next (0/4)",  1, 1, 1, kNever},
    {ThrownHitOnKid,      true,  false, true,  true,  "Prank (1/1)", 1, 2, 1, 1.2},
};
// clang-format on

// A level object with its tasks and what the screens hear, on the game's engine with no scene around it
// (so no level controller: the level keeps its own delayed completion).
class TaskProtocolVariants : public GameFixture {
  public:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        level = engine->CreateObject("Level")->AddComponent<LevelData>();
        progress =
            TaskProtocol::progress.Subscribe([this](const TaskProgress& e) { objective = e.objective; });
        changed = TaskProtocol::changed.Subscribe([this](const TaskChanged&) { ++feedbacks; });
        complete = TaskProtocol::complete.Subscribe([this](const LevelCompleted&) { ++completions; });
    }
    Tasks ReadTask(const platform::json& j) {
        platform::LoadContext ctx(*engine, "test");
        Tasks task;
        platform::FieldCodec<Tasks>::Read(j, task, ctx, "");
        EXPECT_TRUE(ctx.ok());
        return task;
    }
    void Prepare(const Row& row) {
        const TaskKind kind = KindOf(row.variant);
        Tasks counted = ReadTask({{"taskDescription", "Prank"},
                                  {Tasks::FlagName(kind), row.flag},
                                  {Tasks::TargetName(kind), row.reaches ? 1 : 2},
                                  {"thrownItemName", {row.listed ? "Vase" : "Mug"}}});
        Tasks next =
            ReadTask({{"taskDescription", "Next"}, {"fartBombTask", true}, {"totalNoOfFartBomb", 4}});
        Tasks done = ReadTask(
            {{"taskDescription", "Done"}, {"firecrackerBlast", true}, {"totalNoOfFirecrackerBlast", 1}});
        level->tasks = row.last ? std::vector<Tasks>{done, counted} : std::vector<Tasks>{counted, next};
        level->totalTasks = 2;
        level->taskNo = row.last ? 1 : 0;
    }
    void Count(const Row& row) {
        const TaskKind kind = KindOf(row.variant);
        switch (row.variant) {
            case Variant::Advance:
                TaskProtocol::Advance(*level, kind);
                break;
            case Variant::DelayedStep:
                TaskProtocol::DelayedStep(*level, kind);
                break;
            case Variant::TeacherHitRecord:
                TaskProtocol::TeacherHitRecord(*level, ItemsEnums::Vase);
                break;
            case Variant::ThrowOrBreakAtThrow:
                TaskProtocol::ThrowOrBreakAtThrow(*level, ItemsEnums::Vase);
                break;
            case Variant::ThrownHitOnTeacher:
            case Variant::ThrownHitOnKid:
                TaskProtocol::ThrownHitCount(*level, kind, *level);
                break;
        }
    }
    // Seconds until the level-complete event, or kNever within 5 s.
    double SecondsToCompletion() {
        const double start = engine->clock().time();
        return RunUntil([&] { return completions > 0; }, 5.0) ? engine->clock().time() - start : kNever;
    }

    LevelData* level = nullptr;
    std::string objective = kNone;
    int feedbacks = 0;
    int completions = 0;
    Signal<TaskProgress>::Subscription progress;
    Signal<TaskChanged>::Subscription changed;
    Signal<LevelCompleted>::Subscription complete;
};

TEST_F(TaskProtocolVariants, EachVariantCountsAsItsRuleSays) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(Name(row.variant)) + " flag=" + std::to_string(row.flag) +
                     " listed=" + std::to_string(row.listed) + " reaches=" + std::to_string(row.reaches) +
                     " last=" + std::to_string(row.last));
        objective = kNone;
        feedbacks = completions = 0;
        Prepare(row);
        const int countedTask = level->taskNo;
        Count(row);
        EXPECT_EQ(objective, row.objective);
        EXPECT_EQ(level->tasks[static_cast<size_t>(countedTask)].Counter(KindOf(row.variant)), row.counter);
        EXPECT_EQ(level->taskNo, row.taskNo);
        EXPECT_EQ(feedbacks, row.feedbacks);
        const double after = SecondsToCompletion();
        if (row.completesAfter == kNever)
            EXPECT_EQ(after, kNever);
        else
            EXPECT_NEAR(after, row.completesAfter, 1.0 / 60);
        EXPECT_EQ(level->allTasksCompleted, row.completesAfter != kNever);
        level->allTasksCompleted = false;
    }
}

TEST_F(TaskProtocolVariants, TheLevelCompletesOnceHoweverManyDetectorsReportIt) {
    Prepare({Variant::Advance, true, true, true, true, "", 0, 0, 0, 0});
    TaskProtocol::Advance(*level, TaskKind::Ketchup);
    // A stray change of task after the last, and an item reporting the end at once.
    TaskProtocol::ChangeTask(*level);
    TaskProtocol::Complete(*level);
    RunSeconds(3.0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(TaskProtocol::Advance(*level, TaskKind::Ketchup)) << "nothing counts after the last task";
}

TEST_F(TaskProtocolVariants, ATaskOfSeveralKindsShowsTheLastKindsLine) {
    level->tasks = {ReadTask({{"taskDescription", "Mess"},
                              {"throwItemsOnTeacher", true},
                              {"NoOfItemsThrownOnTeacher", 5},
                              {"plungerTask", true},
                              {"totalNoOfPlunger", 7}})};
    level->totalTasks = 1;
    TaskProtocol::ShowCurrentTask(*level);
    EXPECT_EQ(objective, "Mess (0/7)");
    TaskProtocol::Advance(*level, TaskKind::TeacherHits);
    EXPECT_EQ(objective, "Mess (1/5)");
}

TEST_F(TaskProtocolVariants, AnEventNoScreenHearsIsAWarning) {
    progress.Reset();
    Prepare({Variant::Advance, true, true, false, false, "", 0, 0, 0, 0});
    TaskProtocol::Advance(*level, TaskKind::Ketchup);
    int warnings = 0;
    for (auto& line : engine->log().lines())
        warnings += line.find("warning: objective \"Prank (1/2)\": no screen shows it") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(objective, kNone) << "a dropped subscription hears nothing";
}

TEST(TaskSignal, ASubscriptionEndsWithItsTokenEvenAfterTheSignal) {
    std::vector<int> heard;
    auto signal = std::make_unique<Signal<int>>();
    auto first = signal->Subscribe([&](int v) { heard.push_back(v); });
    {
        auto second = signal->Subscribe([&](int v) { heard.push_back(10 * v); });
        EXPECT_EQ(signal->Publish(1), 2);
    }
    EXPECT_EQ(signal->Publish(2), 1);
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 2}));
    signal.reset();
    first.Reset();  // the signal is gone: nothing to leave, nothing freed twice
    EXPECT_FALSE(first.active());
}

}  // namespace
