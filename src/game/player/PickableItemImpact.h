// A thrown item's contact handler: what it struck decides the teacher's or a kid's reaction, the puddle or
// pencils it leaves, its break, and the hit tasks it advances. The item forwards its contacts here; the
// delayed calls and routines it starts belong to the item and die with it.
#pragma once

#include "core/GameLayer.h"

#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
struct Collision;
}  // namespace platform

namespace tabby {

class KidReactions;
class PickableItem;

class PickableItemImpact {
  public:
    // A contact of `item` with `it`: the table of what struck what, then the teacher-hit record, the break
    // and the task steps.
    static void OnContact(PickableItem& item, platform::SceneObject& it,
                          const platform::Collision& collision);

  private:
    // The row of the table that matches; false when none does.
    static bool ImpactRow(PickableItem& item, platform::SceneObject& it,
                          const platform::Collision& collision);
    // `stop` is set when a bottle or a box flies on to the floor.
    static void TeacherHitRecord(PickableItem& item, platform::SceneObject& it, bool& stop);
    static void TaskProgress(PickableItem& item, platform::SceneObject& it);
    // The teacher's steam a second after a hit, for a second.
    static platform::Routine AngerRoutine();
    // The rag doll of a kid struck by an item, and its getting up PickableItem::kRagdollSeconds later.
    static void RageDoll(KidReactions* kid);
    static platform::Routine ResetObjects(platform::Handle<KidReactions> kid);
};

}  // namespace tabby
