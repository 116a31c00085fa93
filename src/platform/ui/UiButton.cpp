// Clicking a canvas button.
#include "platform/ui/UiButton.h"

namespace platform {

bool UiButton::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace platform
