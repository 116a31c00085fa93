// Random food on a tray.
#include "props/FoodTrayRandomizer.h"

#include "platform/content/Registry.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"

namespace tabby {

namespace {
// Switches on randomly drawn food items when the tray comes on and switches the whole list off
// when it goes off, so that each showing starts from an empty tray.
constexpr int kDraws = 2;
}  // namespace

void FoodTrayRandomizer::OnEnable() {
    // Without items there is no valid index to draw.
    if (foodItems.empty()) return;
    for (int i = 0; i < kDraws; ++i)
        SetActive(
            foodItems[static_cast<size_t>(engine().random().RangeInt(0, static_cast<int>(foodItems.size())))],
            true);
}

void FoodTrayRandomizer::OnDisable() {
    for (auto& item : foodItems) SetActive(item, false);
}

void FoodTrayRandomizer::Register(platform::ContentRegistry& registry) {
    registry.Register<FoodTrayRandomizer>("FoodTrayRandomizer")
        .Field("foodItems", &FoodTrayRandomizer::foodItems);
}

}  // namespace tabby
