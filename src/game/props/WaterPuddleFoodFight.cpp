// The food fight's puddles.
#include "props/WaterPuddleFoodFight.h"

#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "props/DisableMeWithDelay.h"

namespace tabby {

namespace {
// Scatters puddles one after another once the component is enabled. OnEnable starts SpawnPuddles,
// which in each round draws a template and a spot at random, places a copy there and waits a
// random gap. Drying up is left to the copy's own DisableMeWithDelay; kDrySeconds serves to check
// that timer, not to set it.
constexpr float kDrySeconds = 40.0f;  // a puddle's life
// The wait between two puddles, drawn between these, in seconds.
constexpr float kGapMin = 0.5f;
constexpr float kGapMax = 1.5f;
}  // namespace

void WaterPuddleFoodFight::OnEnable() {
    StartRoutine(SpawnPuddles());
}

platform::Routine WaterPuddleFoodFight::SpawnPuddles() {
    // A round is used up even when nothing could be placed, so fewer puddles than noOfWaterPuddle
    // may appear. Zero or less gives none.
    for (int i = 0; i < noOfWaterPuddle; ++i) {
        auto& random = engine().random();
        // Tested before the draws, which need at least one entry in both lists.
        if (waterPuddle.empty() || waterPuddlePoint.empty()) {
            engine().log().WarnOnce("food-fight-puddles:" + gameObject().name,
                                    "the food fight's puddles \"" + gameObject().name + "\" have no " +
                                        (waterPuddle.empty() ? "puddle to copy" : "spot to put one"));
            co_return;
        }
        const auto& puddle =
            waterPuddle[static_cast<size_t>(random.RangeInt(0, static_cast<int>(waterPuddle.size())))];
        // Spots are drawn afresh each round, so two puddles may land on the same one.
        platform::SceneObject* spot = waterPuddlePoint[static_cast<size_t>(random.RangeInt(
                                                           0, static_cast<int>(waterPuddlePoint.size())))]
                                          .Get();
        if (spot && !puddle.empty()) {
            if (platform::SceneObject* copy = engine().content().Instantiate(puddle.name, spot)) {
                // Local zero puts the copy on its parent's origin, whatever offset the template
                // had.
                copy->transform().SetLocalPosition(glm::vec3(0.0f));
                // The puddle's own timer: it comes on with the copy, so the template carries its length.
                auto* timer = copy->GetComponent<DisableMeWithDelay>();
                // The exact comparison works because 40 is exact as a float; a timer of 39.5 would
                // warn. The copy stays in place either way.
                if (!timer || !timer->shouldDestroy || timer->delayBeforeDisable != kDrySeconds)
                    engine().log().WarnOnce("food-fight-puddle-timer:" + puddle.name,
                                            "the food fight's puddle \"" + puddle.name +
                                                "\" does not dry up after 40 s (its DisableMeWithDelay)");
            }
        }
        // Ten rounds wait between 5 and 15 s in total, counting the wait after the last one.
        co_await platform::WaitSeconds(random.RangeFloatInclusive(kGapMin, kGapMax));
    }
}

void WaterPuddleFoodFight::Register(platform::ContentRegistry& registry) {
    using W = WaterPuddleFoodFight;
    registry.Register<WaterPuddleFoodFight>("WaterPuddleFoodFight")
        .Field("waterPuddle", &W::waterPuddle)
        .Field("noOfWaterPuddle", &W::noOfWaterPuddle)
        .Field("waterPuddlePoint", &W::waterPuddlePoint);
}

}  // namespace tabby
