// Toggle state and the one-on rule of its group.
#include "platform/ui/UiToggle.h"

#include "platform/content/Registry.h"
#include "platform/ui/UiToggleGroup.h"

namespace platform {

// Keeps a toggle's state in step with its group. Press and the setters all end in Set, which may
// refuse, then stores the state, switches the group's others off and fires the event last. A
// toggle is a member from OnEnable to OnDisable.
void UiToggle::Register(ContentRegistry& registry) {
    registry.Register<UiToggle>("UiToggle")
        .Inherits(*registry.Find("UiSelectable"))
        .Field("isOn", &UiToggle::isOn_)
        .Field("onValueChanged", &UiToggle::onValueChanged)
        .Field("group", &UiToggle::group)
        .Field("graphic", &UiToggle::graphic);
}

void UiToggle::Set(bool on, bool notify) {
    UiToggleGroup* g = group.Get();
    bool inLiveGroup = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (inLiveGroup && !on && isOn_ && !g->allowSwitchOff) {
        // The group's last toggle on stays on.
        bool othersOn = false;
        for (auto* t : g->ActiveToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    if (on == isOn_) return;
    // Stored before the group and the events run, so their listeners already read the new state.
    isOn_ = on;
    if (inLiveGroup && on) g->ToggleTurnedOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

bool UiToggle::Press() {
    if (!IsInteractable()) return false;
    // The group may keep the toggle on; the press still counts as taken.
    SetIsOn(!isOn_);
    return true;
}

void UiToggle::OnEnable() {
    if (auto* g = group.Get()) g->Add(*this);
}

void UiToggle::OnDisable() {
    UiSelectable::OnDisable();
    if (auto* g = group.Get()) g->Remove(*this);
}

}  // namespace platform
