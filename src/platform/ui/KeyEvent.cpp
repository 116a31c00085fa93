// Debug key bindings.
#include "platform/ui/KeyEvent.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"

namespace platform {

// Checks the key name once on waking and only warns about an unknown one, then polls the input
// each update and invokes onKey on a press.
void KeyEvent::Awake() {
    if (!IsDebugKeyName(key))
        engine().log().Warning(gameObject().name + ": \"" + key +
                               "\" is no key the window reports; its binding never fires");
}

void KeyEvent::Update() {
    if (!key.empty() && engine().input().KeyPressed(key)) onKey.Invoke();
}

}  // namespace platform
