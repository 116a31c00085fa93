// The costumes' component types, each registering its own fields and operations.
#include "costumes/CostumesComponents.h"

#include "costumes/CharacterCostumeHandler.h"
#include "costumes/Clothes.h"
#include "costumes/ConstumeChange.h"
#include "costumes/CostumeFillerManager.h"
#include "costumes/CostumeManager.h"
#include "costumes/FreeCostumeScreen.h"
#include "costumes/Slot.h"

namespace tabby {

// Passes one content registry to each costume component type in turn, and each type registers its
// own fields and operations under its own name. A new component type of the costumes needs its own
// call here too.
void RegisterCostumesComponents(platform::ContentRegistry& registry) {
    CharacterCostumeHandler::Register(registry);
    CostumeManager::Register(registry);
    CostumeFillerManager::Register(registry);
    FreeCostumeScreen::Register(registry);
    ConstumeChange::Register(registry);
    Clothes::Register(registry);
    Slot::Register(registry);
}

}  // namespace tabby
