// Switching objects on and off through handles that may be empty or name a destroyed object: a missing
// object is skipped, as game rules that show or hide an optional piece of a scene expect.
#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {

inline void SetActive(SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}
inline void SetActive(const Handle<SceneObject>& object, bool on) { SetActive(object.Get(), on); }
inline void SetActive(const std::vector<Handle<SceneObject>>& objects, bool on) {
    for (auto& o : objects) SetActive(o, on);
}

}  // namespace platform
