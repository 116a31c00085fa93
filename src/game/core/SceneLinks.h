// Finding the one component a game rule reaches for by its type (a prop of the level, a panel, a kid's
// reactions): when the scene has none, the rule is skipped, and the log says so once.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"

#include <string>
#include <string_view>

namespace tabby {

// "no <what> in the scene", the first time only.
inline void WarnMissing(platform::Engine& engine, std::string_view what) {
    std::string text = "no " + std::string(what) + " in the scene";
    engine.log().WarnOnce(text, text);
}

// The first enabled component of type T on an active object, in hierarchy order.
template <class T>
T* FirstActive(platform::Engine& engine) {
    T* found = nullptr;
    engine.VisitObjects(false, [&](platform::SceneObject& o) {
        for (T* c : o.GetComponents<T>())
            if (c->isActiveAndEnabled()) {
                found = c;
                return false;
            }
        return true;
    });
    return found;
}

template <class T>
T* FirstActiveOrWarn(platform::Engine& engine, std::string_view what) {
    T* found = FirstActive<T>(engine);
    if (!found) WarnMissing(engine, what);
    return found;
}

}  // namespace tabby
