// Miss Krumb's face under the cake of the cake ability: the face takes the cake's colour and the splatter
// shows, then both go back.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>

namespace platform {
class ContentRegistry;
class MeshShape;
}  // namespace platform

namespace tabby {

class CakeFace : public platform::Component {
  public:
    static inline platform::Handle<CakeFace> instance;

    glm::vec4 FaceMaterial{0.95f, 0.79f, 0.65f, 1.0f};
    glm::vec4 CakeMaterial{0.98f, 0.89f, 0.93f, 1.0f};
    platform::Handle<platform::MeshShape> MissKrumbFace;
    platform::Handle<platform::SceneObject> CakeSplatter;

    void Start() override;
    // Animation events.
    void CakeFaceEnable();
    void CakeFaceDisable();

    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
