// Cost of the tween phase with 500 tweens running: pulsing buttons (endless yoyo scales), swinging rides
// (endless yoyo rotations), build-up squash sequences, shakes and colour fades.
#include "platform/scene/Engine.h"
#include "platform/tween/InstallTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace platform;

namespace {

// An engine with count looping tweens or sequences, one per object, in five equal kinds when count
// is a multiple of five: 500 gives 100 of each.
struct Scene500 {
    Engine engine;
    std::vector<glm::vec4> colours;
    // The vector gets its full size here and must not grow later, since the colour fades keep
    // pointers into it.
    explicit Scene500(int count) : colours(static_cast<size_t>(count)) {
        InstallTweens(engine);
        for (int i = 0; i < count; ++i) {
            SceneObject* o = engine.CreateObject("Prop");
            Transform& t = o->transform();
            switch (i % 5) {
                case 0:
                    // A loop count of -1 never ends, so the load stays the same however long the
                    // benchmark runs.
                    Tween::Scale(t, glm::vec3(1.2f, 1.2f, 1.0f), 0.4f)
                        .SetEase(Ease::InOutSine)
                        .SetLoops(-1, LoopType::Yoyo);
                    break;
                case 1:
                    Tween::RotateLocal(t, glm::vec3(0, 0, 20), 1.5f)
                        .SetEase(Ease::InOutSine)
                        .SetLoops(-1, LoopType::Yoyo);
                    break;
                case 2: {
                    // The four steps run one after another, 0.55 s a round, and the last brings
                    // the scale back to 1. The sequence counts as one of the 500, though it holds
                    // four tweens.
                    Tween seq = Tween::Sequence(o);
                    seq.Append(Tween::ShakePosition(t, 0.3f, 0.1f))
                        .Append(Tween::Scale(t, {1.2f, 0.8f, 1.0f}, 0.1f))
                        .Append(Tween::Scale(t, {0.8f, 1.2f, 1.0f}, 0.1f))
                        .Append(Tween::Scale(t, {1.0f, 1.0f, 1.0f}, 0.05f))
                        .SetLoops(-1);
                    break;
                }
                case 3:
                    Tween::MoveLocal(t, glm::vec3(0, 1, 0), 0.75f)
                        .SetLoops(-1, LoopType::Yoyo)
                        .SetUpdate(true);
                    break;
                case 4: {
                    // The pointer is captured by value, because c itself is gone once this case
                    // ends.
                    glm::vec4* c = &colours[static_cast<size_t>(i)];
                    Tween::FromTo<glm::vec4>(
                        o, [c](const glm::vec4& v) { *c = v; }, glm::vec4(1), glm::vec4(1, 0, 0, 0), 0.5f)
                        .SetLoops(-1, LoopType::Yoyo);
                    break;
                }
            }
        }
        // One full tick before timing keeps the tweens' first update out of the measurement.
        engine.Tick();
    }
};

void BM_TweenPhase(benchmark::State& state) {
    Scene500 scene(static_cast<int>(state.range(0)));
    TweenSystem& system = *scene.engine.system<TweenSystem>();
    for (auto _ : state) {
        // The phase is called directly, without the rest of Tick(), so the clock has to be moved
        // by hand.
        scene.engine.clock().Advance();
        system.OnPhase(scene.engine, TickPhase::Tweens);
    }
    // Counts one item per tween and pass, so 1000 passes over 500 tweens report 500000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenPhase)->Arg(500);

// Starting a short move and running it to its end, the common case of a turn toward the cat.
void BM_StartAndFinishATurn(benchmark::State& state) {
    Engine engine;
    InstallTweens(engine);
    SceneObject* o = engine.CreateObject("Teacher");
    TweenSystem& system = *engine.system<TweenSystem>();
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 10.0f;
        Tween::Rotate(o->transform(), LookRotation({std::sin(angle), 0, std::cos(angle)}), 0.1f);
        // The turn lasts 0.1 s, which is six steps of 1/60 s.
        for (int i = 0; i < 6; ++i) {
            engine.clock().Advance();
            system.OnPhase(engine, TickPhase::Tweens);
        }
    }
}
BENCHMARK(BM_StartAndFinishATurn);

}  // namespace
