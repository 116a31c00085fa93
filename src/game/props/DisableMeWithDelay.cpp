// Timed end of an effect.
#include "props/DisableMeWithDelay.h"

#include "platform/content/Registry.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/Engine.h"

namespace tabby {

// Each time the component comes on, starts a timer that ends its object, either by destroying it
// or by switching it off so that it can come on again later.
void DisableMeWithDelay::OnEnable() {
    if (shouldDestroy) {
        Invoke([this] { engine().Destroy(&gameObject()); }, delayBeforeDisable);
        return;
    }
    // Real time, so a slowed or stopped time scale does not keep the object on.
    engine().scheduler().Call(
        this, [this] { gameObject().SetActive(false); }, delayBeforeDisable, 0.0, platform::CallClock::Real);
}

void DisableMeWithDelay::Register(platform::ContentRegistry& r) {
    r.Register<DisableMeWithDelay>("DisableMeWithDelay")
        .Field("delayBeforeDisable", &DisableMeWithDelay::delayBeforeDisable)
        .Field("shouldDestroy", &DisableMeWithDelay::shouldDestroy);
}

}  // namespace tabby
