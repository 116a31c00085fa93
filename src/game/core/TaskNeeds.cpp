// The needs of each kind of task, written once: the pranks as the game counts them.
#include "core/TaskNeeds.h"

#include "platform/content/Registry.h"

namespace tabby {

// The order of the checks decides the answer. For a target of 3, a throw-or-break task with listed
// items needs 3, ketchup needs 4 because one hit may miss, the vending machine needs 1, and
// balloons, which take no item, need 0.
int TaskNeeds::ItemsNeeded(int target) const {
    if (items.empty() && !anyItem) return 0;
    if (consumedPerCount) return target;
    // An item that neither flag marks as used up serves every count, so one is enough whatever the
    // target.
    return consumedOnHit ? target + 1 : 1;
}

std::string TaskNeeds::ItemsText() const {
    if (anyItem) return "an item to throw";
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        // The last name is joined with "or", the earlier ones with commas: three items read "A, B
        // or C", two read "A or B", and an empty list gives an empty text.
        if (i) text += i + 1 == items.size() ? " or " : ", ";
        text += std::string(platform::EnumName(items[i]));
    }
    return text;
}

// Each case sets only what differs from the defaults of TaskNeeds. A kind without a case would
// come back with no needs, so a new TaskKind must get one here.
TaskNeeds NeedsOf(const Tasks& task, TaskKind kind) {
    TaskNeeds n;
    using I = ItemsEnums;
    switch (kind) {
        case TaskKind::ThrowOrBreak:
            // The one need taken from the task itself; the other kinds have fixed needs, whatever
            // the task lists.
            n.items = task.thrownItemName;
            n.consumedPerCount = true;
            break;
        case TaskKind::TeacherHits:
            n.teacher = true;
            n.anyItem = true;
            break;
        case TaskKind::KidHits:
            n.kids = true;
            n.anyItem = true;
            break;
        case TaskKind::Balloons:
            n.tag = "Ballon";
            break;
        case TaskKind::ScratchTeacher:
            n.teacher = true;
            break;
        case TaskKind::ScratchKid:
            n.kids = true;
            break;
        case TaskKind::Slip:
            // A puddle from a water bottle, a peel from a banana or a tipped dustbin, left in someone's way.
            n.items = {I::WaterBottle, I::Banana};
            // Either item will do, so a target of 2 asks for 3 bottles and bananas together, not 3
            // of each.
            n.consumedOnHit = true;
            break;
        case TaskKind::Vending:
            n.prop = true;
            n.items = {I::Screwdriver};
            break;
        case TaskKind::Microwave:
            n.prop = true;
            n.items = {I::MetalUtensil};
            break;
        case TaskKind::FoodFight:
            // The bully starts it when something thrown lands on him.
            n.prop = true;
            n.anyItem = true;
            break;
        case TaskKind::Ketchup:
            n.items = {I::Ketchup};
            n.consumedOnHit = true;
            break;
        case TaskKind::Firecracker:
            n.prop = true;
            n.items = {I::Firecracker};
            break;
        case TaskKind::SoapSlide:
            n.prop = true;
            n.items = {I::Soap};
            break;
        case TaskKind::RockingHorse:
            n.prop = true;
            n.items = {I::Glue};
            break;
        case TaskKind::ConfettiLauncher:
            n.prop = true;
            n.items = {I::ChestKey};
            break;
        case TaskKind::FartBomb:
            n.items = {I::FartBomb};
            n.consumedOnHit = true;
            break;
        case TaskKind::Plunger:
            n.items = {I::Plunger};
            n.consumedOnHit = true;
            break;
    }
    return n;
}

}  // namespace tabby
