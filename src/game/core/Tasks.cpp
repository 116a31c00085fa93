// One task of a level: the per-kind table of flag, counter and target, and how content writes a task.
#include "core/Tasks.h"

namespace tabby {

namespace {

// Ties each TaskKind to the members of Tasks that hold its flag, counter and target, and to the
// names content uses for the flag and target. The accessors below take a kind, look up its row by
// index and follow the stored member pointer into the task at hand, so callers need no switch over
// the kinds. Describe walks the same table to register the content fields, which keeps the
// run-time and content sides in step. A row therefore has to sit at the position its enumerator's
// value gives.
struct KindFields {
    TaskKind kind;
    bool Tasks::*flag;
    int Tasks::*counter;
    int Tasks::*target;
    // These strings serve twice: Describe registers them as content fields, and FlagName and
    // TargetName hand them out. Changing one changes what templates must write.
    const char* flagName;
    const char* targetName;
};

// Indexed by TaskKind.
constexpr std::array<KindFields, kTaskKindCount> kKinds{{
    {TaskKind::ThrowOrBreak, &Tasks::throwOrBrakeItems, &Tasks::itemsToBrakeOrThrown,
     &Tasks::NoOfBreakableOrThrownItems, "throwOrBrakeItems", "NoOfBreakableOrThrownItems"},
    {TaskKind::TeacherHits, &Tasks::throwItemsOnTeacher, &Tasks::itemsToBeThrownOnTeacher,
     &Tasks::NoOfItemsThrownOnTeacher, "throwItemsOnTeacher", "NoOfItemsThrownOnTeacher"},
    {TaskKind::KidHits, &Tasks::throwItemsOnKid, &Tasks::itemsToBeThrownOnKid, &Tasks::NoOfItemsThrownOnKid,
     "throwItemsOnKid", "NoOfItemsThrownOnKid"},
    {TaskKind::Balloons, &Tasks::shouldBurstBallon, &Tasks::BallonsToBurst, &Tasks::totalNoOfBallonsToBurst,
     "shouldBurstBallon", "totalNoOfBallonsToBurst"},
    {TaskKind::ScratchTeacher, &Tasks::shouldScratchTeacher, &Tasks::scratchTeacher,
     &Tasks::totalNoOfScratches, "shouldScratchTeacher", "totalNoOfScratches"},
    {TaskKind::ScratchKid, &Tasks::shouldScratchKid, &Tasks::scratchKid, &Tasks::totalNoOfScratchesKid,
     "shouldScratchKid", "totalNoOfScratchesKid"},
    {TaskKind::Slip, &Tasks::throwBottle, &Tasks::noOfBottleThrow, &Tasks::totalNoBottleThrow, "throwBottle",
     "totalNoBottleThrow"},
    {TaskKind::Vending, &Tasks::tamperVending, &Tasks::noOfTamperVending, &Tasks::totalNoOfTamperVending,
     "tamperVending", "totalNoOfTamperVending"},
    {TaskKind::Microwave, &Tasks::microwaveBlast, &Tasks::noOfMicrowaveBlast, &Tasks::totalNoOfMicrowaveBlast,
     "microwaveBlast", "totalNoOfMicrowaveBlast"},
    {TaskKind::FoodFight, &Tasks::foodFight, &Tasks::noOfFoodFight, &Tasks::totalNoOfFoodFight, "foodFight",
     "totalNoOfFoodFight"},
    {TaskKind::Ketchup, &Tasks::ketchup, &Tasks::noOfKetchup, &Tasks::totalNoOfKetchup, "ketchup",
     "totalNoOfKetchup"},
    {TaskKind::Firecracker, &Tasks::firecrackerBlast, &Tasks::noOfFirecrackerBlast,
     &Tasks::totalNoOfFirecrackerBlast, "firecrackerBlast", "totalNoOfFirecrackerBlast"},
    {TaskKind::SoapSlide, &Tasks::sliderTask, &Tasks::noOfSlider, &Tasks::totalNoOfSlider, "sliderTask",
     "totalNoOfSlider"},
    {TaskKind::RockingHorse, &Tasks::rockingHorseTask, &Tasks::noOfRockingHorse,
     &Tasks::totalNoOfRockingHorse, "rockingHorseTask", "totalNoOfRockingHorse"},
    {TaskKind::ConfettiLauncher, &Tasks::confettiLauncherTask, &Tasks::noOfConfettiLauncher,
     &Tasks::totalNoOfConfettiLauncher, "confettiLauncherTask", "totalNoOfConfettiLauncher"},
    {TaskKind::FartBomb, &Tasks::fartBombTask, &Tasks::noOfFartBomb, &Tasks::totalNoOfFartBomb,
     "fartBombTask", "totalNoOfFartBomb"},
    {TaskKind::Plunger, &Tasks::plungerTask, &Tasks::noOfPlunger, &Tasks::totalNoOfPlunger, "plungerTask",
     "totalNoOfPlunger"},
}};

// Compares each row's kind with its position, so Slip (6) must be in row 6. A row left out shifts
// the later ones and leaves the last, row 16, zero-filled with kind 0, which fails too. Only the
// kind column is checked: the members and names within a row have to be paired by hand.
constexpr bool TableMatchesKinds() {
    for (int i = 0; i < kTaskKindCount; ++i)
        if (static_cast<int>(kKinds[i].kind) != i) return false;
    return true;
}
// Checked at compile time, which is what lets Fields index directly instead of searching.
static_assert(TableMatchesKinds(), "the kind table is indexed by TaskKind");

// There is no range check here, so the kind must be one of the enumerators, 0 to 16.
const KindFields& Fields(TaskKind kind) {
    return kKinds[static_cast<size_t>(kind)];
}

}  // namespace

// Returns a reference to the member itself, so an assignment through it changes the task.
bool& Tasks::Flag(TaskKind kind) {
    return this->*Fields(kind).flag;
}
bool Tasks::Flag(TaskKind kind) const {
    return this->*Fields(kind).flag;
}
// Counter(TaskKind::Slip), for example, reads row 6 and yields noOfBottleThrow; incrementing the
// result moves that counter.
int& Tasks::Counter(TaskKind kind) {
    return this->*Fields(kind).counter;
}
int Tasks::Counter(TaskKind kind) const {
    return this->*Fields(kind).counter;
}
// Returned by value and with no writable overload, so a caller going by kind can compare against
// the target but not change it.
int Tasks::Target(TaskKind kind) const {
    return this->*Fields(kind).target;
}

const std::array<TaskKind, kTaskKindCount>& Tasks::Kinds() {
    // Built from the table on the first call and kept for the rest of the program, so the returned
    // reference stays valid.
    static const std::array<TaskKind, kTaskKindCount> kinds = [] {
        std::array<TaskKind, kTaskKindCount> out{};
        for (int i = 0; i < kTaskKindCount; ++i) out[i] = kKinds[i].kind;
        return out;
    }();
    return kinds;
}

// Points to a string literal: nobody frees it, and it may be kept.
const char* Tasks::FlagName(TaskKind kind) {
    return Fields(kind).flagName;
}
const char* Tasks::TargetName(TaskKind kind) {
    return Fields(kind).targetName;
}

}  // namespace tabby

namespace platform {

void StructFields<tabby::Tasks>::Describe(StructReader<tabby::Tasks>& r) {
    using tabby::Tasks;
    r.Field("shouldUseCustomizedHint", &Tasks::shouldUseCustomizedHint)
        .Field("hintPickableType", &Tasks::hintPickableType)
        .Field("taskDescription", &Tasks::taskDescription)
        .Field("thrownItemName", &Tasks::thrownItemName)
        .Field("taskRelatedItems", &Tasks::taskRelatedItems)
        .Field("taskOnHint", &Tasks::taskOnHint);
    // Adds two fields for each of the 17 kinds, 34 on top of the six above. A new table row is
    // registered here without further work.
    for (const auto& k : tabby::kKinds) r.Field(k.flagName, k.flag).Field(k.targetName, k.target);
}

}  // namespace platform
