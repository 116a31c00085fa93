// The cafeteria template's references for the level controller (fields only).
#include "core/AreaFetcherScript.h"
#include "platform/content/Registry.h"

namespace tabby {

void AreaFetcherScript::Register(platform::ContentRegistry& registry) {
    registry.Register<AreaFetcherScript>("AreaFetcherScript")
        .Field("foodCounterOne", &AreaFetcherScript::foodCounterOne)
        .Field("vendingMachine", &AreaFetcherScript::vendingMachine)
        .Field("cafeteriaChairs", &AreaFetcherScript::cafeteriaChairs)
        .Field("pickables", &AreaFetcherScript::pickables);
}

}  // namespace tabby
