// The costumes' component types, each registering its own fields and operations.
#include "costumes/CostumesComponents.h"

#include "costumes/CharacterCostumeHandler.h"

namespace tabby {

void RegisterCostumesComponents(platform::ContentRegistry& registry) {
    CharacterCostumeHandler::Register(registry);
}

}  // namespace tabby
