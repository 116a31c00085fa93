// Registers the prank props' component types: each class registers its own fields and operations.
#include "props/PropsComponents.h"

#include "props/AiInteraction.h"
#include "props/AtticDoorOpener.h"
#include "props/BananaSlip.h"
#include "props/BarrierInteraction.h"
#include "props/BeeHive.h"
#include "props/BlastPropReaction.h"
#include "props/BurstBallon.h"
#include "props/CabinetOpener.h"
#include "props/CakeFace.h"
#include "props/CentralLock.h"
#include "props/ChestOpener.h"
#include "props/ConfettiLauncherReaction.h"
#include "props/DisableMeWithDelay.h"
#include "props/DoorManual.h"
#include "props/DrawerOpener.h"
#include "props/EmojiSpawner.h"
#include "props/EnableDisableObjects.h"
#include "props/FireCrackerBlastReaction.h"
#include "props/FoodTrayRandomizer.h"
#include "props/FridgeTrigger.h"
#include "props/InteractableItem.h"
#include "props/InteractionObject.h"
#include "props/MicrowaveBlastReaction.h"
#include "props/MoveAbleObjects.h"
#include "props/PencilSlip.h"
#include "props/PlayerKidReactions.h"
#include "props/RedirectToMe.h"
#include "props/RockingHorseReaction.h"
#include "props/ScaleAnim.h"
#include "props/SeeSawMovement.h"
#include "props/SoapSlideReaction.h"
#include "props/VendingReaction.h"
#include "props/WaterPuddle.h"
#include "props/WaterPuddleFoodFight.h"

namespace tabby {

// Enters the prank props' component types in the content registry by calling each class's own
// Register, which binds field and operation names to members. The calls run from top to bottom and
// share nothing but the registry, so their order matters only where one type builds on the entry
// of another. In those cases the base entry has to be made first, since a derived type can only
// inherit what the registry already holds.
void RegisterPropsComponents(platform::ContentRegistry& registry) {
    BurstBallon::Register(registry);
    AiInteraction::Register(registry);
    EmojiSpawner::Register(registry);
    PlayerKidReactions::Register(registry);
    // The traps' shared fields first: each trap inherits them.
    SlipTrap::RegisterShared(registry);
    WaterPuddle::Register(registry);
    WaterPuddleFoodFight::Register(registry);
    FoodTrayRandomizer::Register(registry);
    BananaSlip::Register(registry);
    PencilSlip::Register(registry);
    BeeHive::Register(registry);
    CakeFace::Register(registry);
    EnableDisableObjects::Register(registry);
    ScaleAnim::Register(registry);
    DisableMeWithDelay::Register(registry);
    // The operated props; the blast props' shared fields first.
    RedirectToMe::Register(registry);
    ChestOpener::Register(registry);
    InteractionObject::Register(registry);
    VendingReaction::Register(registry);
    BlastPropReaction::RegisterShared(registry);
    MicrowaveBlastReaction::Register(registry);
    FireCrackerBlastReaction::Register(registry);
    InteractableItem::Register(registry);
    DoorManual::Register(registry);
    DrawerOpener::Register(registry);
    CabinetOpener::Register(registry);
    AtticDoorOpener::Register(registry);
    CentralLock::Register(registry);
    BarrierInteraction::Register(registry);
    MoveAbleObjects::Register(registry);
    FridgeTrigger::Register(registry);
    // The play area's rides and pranks; the plain ride inherits the glued one's fields.
    SeeSawMovement::Register(registry);
    // This call looks up the entry named "SeeSawMovement" and dereferences the result at once, so
    // the line above must already have run. Moving this line ahead of it, or changing the
    // registered name on one side only, would leave the lookup with no entry to inherit from.
    NormalSeeSawMovement::Register(registry);
    // The horse binds isHorseWiggling, which it inherits from RockingHorseProp, among its own
    // fields, so it needs no shared entry registered ahead of it.
    RockingHorseReaction::Register(registry);
    SoapSlideReaction::Register(registry);
    ConfettiLauncherReaction::Register(registry);
}

}  // namespace tabby
