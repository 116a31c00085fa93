// The base of every behaviour: access to its object and the engine, routines and delayed calls.
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace platform {

namespace {
// Forwards a component's requests to the engine, reached through its owner object. Each routine or
// delayed call it starts is filed in the scheduler with `this` as host, the key by which the
// scheduler later stops or cancels them together. Most methods dereference `owner_` without a
// test, so the component must be attached to an object first; `typeName`, `SetEnabled` and
// `isActiveAndEnabled` also work before that.
const std::string kNoTypeName;
}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
const std::string& Component::typeName() const { return typeName_ ? *typeName_ : kNoTypeName; }

// The flag is stored before the engine is told, because `ComponentEnabledChanged` reads it to
// choose between enabling and disabling. Without an owner just the flag changes, and attaching
// acts on it later.
void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_) engine().ComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return engine().scheduler().Start(this, std::move(routine)); }
void Component::StopRoutine(const RoutineHandle& routine) { engine().scheduler().Stop(routine); }
void Component::StopAllRoutines() { engine().scheduler().StopAllOf(this); }

void Component::Invoke(std::function<void()> call, float seconds) {
    engine().scheduler().Call(this, std::move(call), seconds);
}
void Component::InvokeRepeating(std::function<void()> call, float firstSeconds, float repeatSeconds) {
    engine().scheduler().Call(this, std::move(call), firstSeconds, repeatSeconds);
}
// Calls made through `After`, `AfterRealTime` or `Every` stay scheduled.
void Component::CancelInvoke() { engine().scheduler().CancelUnhandledCalls(this); }
bool Component::IsInvoking() const { return engine().scheduler().HasCalls(this); }
DelayedCall Component::After(float seconds, std::function<void()> call) {
    return engine().scheduler().Schedule(this, std::move(call), seconds);
}
DelayedCall Component::AfterRealTime(float seconds, std::function<void()> call) {
    return engine().scheduler().Schedule(this, std::move(call), seconds, 0.0, CallClock::Real);
}
DelayedCall Component::Every(float firstSeconds, float repeatSeconds, std::function<void()> call) {
    return engine().scheduler().Schedule(this, std::move(call), firstSeconds, repeatSeconds);
}

}  // namespace platform
