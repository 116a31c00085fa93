// The base of every behaviour: access to its object and the engine, routines and delayed calls.
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace platform {

namespace {
// typeName() returns a reference to this when typeName_ is null, so it has to outlive every
// caller; a local string would leave them with a dangling reference.
const std::string kNoTypeName;
}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
const std::string& Component::typeName() const { return typeName_ ? *typeName_ : kNoTypeName; }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // Set before the engine is told, because ComponentEnabledChanged reads enabled_ to choose
    // between enabling and disabling. With no owner yet, only the flag changes, and
    // ComponentAttached reads it later.
    enabled_ = on;
    if (owner_) engine().ComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

// Like the calls below, this reaches the scheduler through owner_ without a null test, so the
// component must already be attached to an object.
RoutineHandle Component::StartRoutine(Routine routine) { return engine().scheduler().Start(this, std::move(routine)); }
void Component::StopRoutine(const RoutineHandle& routine) { engine().scheduler().Stop(routine); }
void Component::StopAllRoutines() { engine().scheduler().StopAllOf(this); }

void Component::Invoke(std::function<void()> call, float seconds, std::string name) {
    // A repeat of 0.0 makes the scheduler run the call once.
    engine().scheduler().Call(this, std::move(call), seconds, 0.0, std::move(name));
}
void Component::InvokeRepeating(std::function<void()> call, float firstSeconds, float repeatSeconds,
                                std::string name) {
    engine().scheduler().Call(this, std::move(call), firstSeconds, repeatSeconds, std::move(name));
}
void Component::CancelInvoke() { engine().scheduler().CancelCalls(this); }
void Component::CancelInvoke(const std::string& name) { engine().scheduler().CancelCalls(this, name); }
bool Component::IsInvoking() const { return engine().scheduler().HasCalls(this); }
bool Component::IsInvoking(const std::string& name) const { return engine().scheduler().HasCalls(this, name); }

}  // namespace platform
