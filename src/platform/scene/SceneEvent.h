// Calls named operations when its object starts, after a delay: how a scene's own presentation (the
// splash) hands over to game code.
#pragma once

#include "platform/content/OperationCall.h"
#include "platform/scene/Component.h"

namespace platform {

class SceneEvent : public Component {
public:
    float delay = 0.0f;  // seconds of scaled time after Start
    std::vector<OperationCall> calls;
    void Start() override;
    void Fire();
};

void RegisterSceneEvent(ContentRegistry& registry);

}  // namespace platform
