// The one-on rule of a toggle group.
#include "platform/ui/UiToggleGroup.h"

#include "platform/ui/UiToggle.h"

namespace platform {

// Tracks the toggles that joined and switches the others off when one comes on. Toggles add and
// remove themselves, and their Set calls ToggleTurnedOn.
bool UiToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<UiToggle*> UiToggleGroup::ActiveToggles() const {
    std::vector<UiToggle*> on;
    for (auto& h : toggles_)
        if (UiToggle* t = h.Get(); t && t->isOn()) on.push_back(t);
    return on;
}

void UiToggleGroup::SetAllTogglesOff(bool notify) {
    bool saved = allowSwitchOff;
    // Lifted for the loop, or Set would refuse to turn the last one off.
    allowSwitchOff = true;
    // Walks a copy, because a value listener may enable or disable toggles and so change toggles_.
    for (auto& h : std::vector<Handle<UiToggle>>(toggles_))
        if (UiToggle* t = h.Get()) t->Set(false, notify);
    allowSwitchOff = saved;
}

void UiToggleGroup::Add(UiToggle& toggle) {
    for (auto& h : toggles_)
        if (h.Get() == &toggle) return;
    toggles_.emplace_back(&toggle);
}

void UiToggleGroup::Remove(UiToggle& toggle) {
    std::erase_if(toggles_, [&](const Handle<UiToggle>& h) { return !h || h.Get() == &toggle; });
}

void UiToggleGroup::ToggleTurnedOn(UiToggle& on, bool notify) {
    for (auto& h : std::vector<Handle<UiToggle>>(toggles_)) {
        UiToggle* t = h.Get();
        if (!t || t == &on || !t->isOn()) continue;
        // Written directly, past Set and its last-one-on rule.
        t->isOn_ = false;
        if (notify) t->onValueChanged.Invoke(false);
    }
}

}  // namespace platform
