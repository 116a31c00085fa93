// Calls named operations when its object starts, after a delay.
#include "platform/scene/SceneEvent.h"

#include "platform/scene/Engine.h"

namespace platform {

void SceneEvent::Start() {
    if (delay <= 0.0f) {
        Fire();
    } else {
        Invoke([this] { Fire(); }, delay);
    }
}

void SceneEvent::Fire() {
    for (auto& call : calls) call.Run(engine());
}

void RegisterSceneEvent(ContentRegistry& registry) {
    registry.Register<SceneEvent>("SceneEvent").Field("delay", &SceneEvent::delay).Field("calls", &SceneEvent::calls);
}

}  // namespace platform
