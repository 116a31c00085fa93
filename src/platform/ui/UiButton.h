// A canvas button: a multicast click event (content bindings and listeners added in code).
#pragma once

#include "platform/content/ContentValues.h"
#include "platform/input/InputCommand.h"
#include "platform/ui/UiSelectable.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

template <>
struct EnumNames<Button> {
    static constexpr std::array<std::pair<std::string_view, Button>, 8> values{{
        {"Pick", Button::Pick},
        {"Throw", Button::Throw},
        {"Interact", Button::Interact},
        {"Slap", Button::Slap},
        {"Pause", Button::Pause},
        {"Back", Button::Back},
        {"Confirm", Button::Confirm},
        {"Hide", Button::Hide},
    }};
};

class UiButton : public UiSelectable {
  public:
    UiEvent<> onClick;
    // The player's buttons that click it, as a tap would (Escape / Start pause, F / Y interact,
    // Backspace / B back): each press goes to the topmost button on screen that takes it and can be
    // clicked now, so an open panel's button wins over the HUD's below it.
    std::vector<Button> hotkeys;

    // Clicks it, as a tap would: nothing when it is inert.
    bool Press() override;
};

}  // namespace platform
