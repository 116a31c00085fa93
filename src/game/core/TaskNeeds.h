// What a level must hold for a task of each kind to be finishable: who the prank lands on, the prop that
// counts it, the items that make it and how many of them. The content check proves each level by it.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"
#include "core/Tasks.h"

#include <string>
#include <vector>

namespace tabby {

struct TaskNeeds {
    bool teacher = false;  // Miss Krumb must be in the level
    bool kids = false;     // at least one kid must be
    // A prop that counts the kind (a TaskDetector).
    bool prop = false;
    // Or objects of this tag, one for each count (a balloon bursts once).
    std::string tag;
    // The items that make the prank (any one of them); empty with `anyItem` false: the paw alone.
    std::vector<ItemsEnums> items;
    bool anyItem = false;  // any item the cat can throw serves
    // A hit uses the item up, so a miss must be affordable: one more than the target is placed.
    bool consumedOnHit = false;
    // Each count uses one item up for sure (a break counts at the throw, hit or miss): the target is enough.
    bool consumedPerCount = false;

    // How many of the items must be reachable for `target` counts.
    int ItemsNeeded(int target) const;
    // "a Ketchup or a Plunger", for the check's message.
    std::string ItemsText() const;
};

// The needs of `task`'s part of `kind`; a throw-or-break task needs the items it lists.
TaskNeeds NeedsOf(const Tasks& task, TaskKind kind);

}  // namespace tabby
