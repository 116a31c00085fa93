// Timed switching of listed objects.
#include "props/EnableDisableObjects.h"

#include "platform/content/Registry.h"

namespace tabby {

// Switches each listed object on or off after its own delay, with one routine per entry so that
// the waits run side by side. IsActiveOnEnable decides whether Start or OnEnable calls Run, so one
// activation does not start it twice.
void EnableDisableObjects::Start() {
    if (!IsActiveOnEnable) Run();
}

void EnableDisableObjects::OnEnable() {
    if (IsActiveOnEnable) Run();
}

void EnableDisableObjects::Run() {
    // With two objects and the single time 3, the first waits 3 seconds and the second 0.
    auto at = [](const std::vector<float>& times, size_t i) { return i < times.size() ? times[i] : 0.0f; };
    for (size_t i = 0; i < objectsToEnable.size(); ++i)
        StartRoutine(SwitchAfter(objectsToEnable[i], at(objectsEnableTime, i), true));
    for (size_t i = 0; i < objectsToDisable.size(); ++i)
        StartRoutine(SwitchAfter(objectsToDisable[i], at(objectsDisableTime, i), false));
}

platform::Routine EnableDisableObjects::SwitchAfter(platform::Handle<platform::SceneObject> object,
                                                    float seconds, bool on) {
    co_await platform::WaitSeconds(seconds);
    // Looked up after the wait, as the object may be gone by then.
    if (auto* o = object.Get()) o->SetActive(on);
}

void EnableDisableObjects::Register(platform::ContentRegistry& r) {
    using E = EnableDisableObjects;
    r.Register<E>("EnableDisableObjects")
        .Field("objectsToEnable", &E::objectsToEnable)
        .Field("objectsToDisable", &E::objectsToDisable)
        .Field("objectsEnableTime", &E::objectsEnableTime)
        .Field("objectsDisableTime", &E::objectsDisableTime)
        .Field("IsActiveOnEnable", &E::IsActiveOnEnable);
}

}  // namespace tabby
