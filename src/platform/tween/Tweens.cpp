// Tween-wide operations, on the current engine's tween system.
#include "platform/tween/Tweens.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenSystem.h"

namespace platform {

namespace {
// Passes each call on to a TweenSystem, normally that of the current engine. With no engine or no
// such system, kills do nothing and queries answer 0 or false.
TweenSystem* CurrentSystem() {
    Engine* engine = Engine::Current();
    return engine ? engine->system<TweenSystem>() : nullptr;
}
}  // namespace

int Tweens::KillByTarget(const Lifetime& target, bool complete) {
    TweenSystem* system = CurrentSystem();
    return system ? system->KillByTarget(target, complete) : 0;
}

// Uses the engine that owns the transform's object, not the current one, and matches by the
// object, since that is what transform tweens are linked to.
int Tweens::KillByTarget(Transform& target, bool complete) {
    TweenSystem* system = target.gameObject().engine().system<TweenSystem>();
    return system ? system->KillByTarget(target.gameObject(), complete) : 0;
}

bool Tweens::IsTweening(const Lifetime& target) {
    TweenSystem* system = CurrentSystem();
    return system && system->IsTweening(target);
}

void Tweens::KillAll(bool complete) {
    if (TweenSystem* system = CurrentSystem()) system->KillAll(complete);
}

size_t Tweens::ActiveCount() {
    TweenSystem* system = CurrentSystem();
    return system ? system->ActiveCount() : 0;
}

}  // namespace platform
