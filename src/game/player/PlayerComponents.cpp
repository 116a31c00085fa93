// The cat's verbs and the items: each type registers its own fields and operations; this is the list of
// them.
#include "player/FootstepsManager.h"
#include "player/NavmeshDrawFootsteps.h"
#include "player/PlayerComponents.h"

#include "player/AimTheTarget.h"
#include "player/ConeDetection.h"
#include "player/DrawProjection.h"
#include "player/DustbinThrow.h"
#include "player/FlyingInventoryManager.h"
#include "player/LevelItems.h"
#include "player/MoveAim.h"
#include "player/ObjectPicker.h"
#include "player/ObjectPickerManager.h"
#include "player/OurThirdPersonController.h"
#include "player/PickableItem.h"
#include "player/PickableItemNew.h"
#include "player/PowerupTrigger.h"
#include "player/ThrowAimButton.h"
#include "player/ThrowObject.h"
#include "player/ThrowTargetMark.h"
#include "player/ThrowableItem.h"

namespace tabby {

// Hands one content registry to the Register function of each type in the list, items first and
// then the cat's own components. It keeps no state and checks nothing, so a null or failed
// registration would have to be dealt with inside the types themselves. A new component in this
// group needs its header included above and its own line here, or this function will not register
// it.
void RegisterPlayerComponents(platform::ContentRegistry& registry) {
    // The items.
    PickableItem::Register(registry);
    PickableItemNew::Register(registry);
    LevelItems::Register(registry);
    ThrowableItem::Register(registry);
    DustbinThrow::Register(registry);
    // The cat.
    ObjectPickerManager::Register(registry);
    ObjectPicker::Register(registry);
    ThrowObject::Register(registry);
    ThrowTargetMark::Register(registry);
    ConeDetection::Register(registry);
    MoveAim::Register(registry);
    AimTheTarget::Register(registry);
    ThrowAimButton::Register(registry);
    DrawProjection::Register(registry);
    OurThirdPersonController::Register(registry);
    PowerupTrigger::Register(registry);
    FlyingInventoryManager::Register(registry);
    FootstepsManager::Register(registry);
    NavmeshDrawFootsteps::Register(registry);
    // This type and moveObstacle have no header of their own name among the includes, so their
    // declarations arrive through another header listed there. Removing an include that looks
    // spare can therefore break these two lines.
    DrawAndStopInputsFootsteps::Register(registry);
    moveObstacle::Register(registry);
}

}  // namespace tabby
