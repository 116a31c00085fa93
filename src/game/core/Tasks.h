// One task of a level: its objective text, the items it is about, and for each kind of prank a flag, a
// counter of what has been done and a target.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"
#include "platform/content/Registry.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <array>
#include <string>
#include <vector>

namespace tabby {

// The kinds of task, in the order the objective line tests them.
enum class TaskKind {
    ThrowOrBreak,
    TeacherHits,
    KidHits,
    Balloons,
    ScratchTeacher,
    ScratchKid,
    Slip,
    Vending,
    Microwave,
    FoodFight,
    Ketchup,
    Firecracker,
    SoapSlide,
    RockingHorse,
    ConfettiLauncher,
    FartBomb,
    Plunger,
};
inline constexpr int kTaskKindCount = 17;

struct Tasks {
    bool shouldUseCustomizedHint = false;
    PickableTypes hintPickableType = PickableTypes::None;
    std::string taskDescription;
    std::vector<ItemsEnums> thrownItemName;
    // Shown when the task is current at level load, hidden when its counter reaches the target.
    platform::Handle<platform::SceneObject> taskRelatedItems;
    bool taskOnHint = false;

    // Per kind: the flag (set in the template), the counter (run time, from 0) and the target.
    bool throwOrBrakeItems = false;
    int itemsToBrakeOrThrown = 0;
    int NoOfBreakableOrThrownItems = 0;

    bool throwItemsOnTeacher = false;
    int itemsToBeThrownOnTeacher = 0;
    int NoOfItemsThrownOnTeacher = 0;

    bool throwItemsOnKid = false;
    int itemsToBeThrownOnKid = 0;
    int NoOfItemsThrownOnKid = 0;

    bool shouldBurstBallon = false;
    int BallonsToBurst = 0;
    int totalNoOfBallonsToBurst = 0;

    bool shouldScratchTeacher = false;
    int scratchTeacher = 0;
    int totalNoOfScratches = 0;

    bool shouldScratchKid = false;
    int scratchKid = 0;
    int totalNoOfScratchesKid = 0;

    bool throwBottle = false;
    int noOfBottleThrow = 0;
    int totalNoBottleThrow = 0;

    bool tamperVending = false;
    int noOfTamperVending = 0;
    int totalNoOfTamperVending = 0;

    bool foodFight = false;
    int noOfFoodFight = 0;
    int totalNoOfFoodFight = 0;

    bool ketchup = false;
    int noOfKetchup = 0;
    int totalNoOfKetchup = 0;

    bool microwaveBlast = false;
    int noOfMicrowaveBlast = 0;
    int totalNoOfMicrowaveBlast = 0;

    bool firecrackerBlast = false;
    int noOfFirecrackerBlast = 0;
    int totalNoOfFirecrackerBlast = 0;

    bool sliderTask = false;
    int noOfSlider = 0;
    int totalNoOfSlider = 0;

    bool rockingHorseTask = false;
    int noOfRockingHorse = 0;
    int totalNoOfRockingHorse = 0;

    bool confettiLauncherTask = false;
    int noOfConfettiLauncher = 0;
    int totalNoOfConfettiLauncher = 0;

    bool fartBombTask = false;
    int noOfFartBomb = 0;
    int totalNoOfFartBomb = 0;

    bool plungerTask = false;
    int noOfPlunger = 0;
    int totalNoOfPlunger = 0;

    bool& Flag(TaskKind kind);
    bool Flag(TaskKind kind) const;
    int& Counter(TaskKind kind);
    int Counter(TaskKind kind) const;
    int Target(TaskKind kind) const;

    // Every kind, in the objective line's order.
    static const std::array<TaskKind, kTaskKindCount>& Kinds();
    // The content names of a kind's flag and target ("throwOrBrakeItems", "NoOfBreakableOrThrownItems").
    static const char* FlagName(TaskKind kind);
    static const char* TargetName(TaskKind kind);
};

}  // namespace tabby

namespace platform {

// Templates set the flags, targets and texts; the counters are run time only and cannot be written.
template <>
struct StructFields<tabby::Tasks> {
    static void Describe(StructReader<tabby::Tasks>& r);
};

}  // namespace platform
