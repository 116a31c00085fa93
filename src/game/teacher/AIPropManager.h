// Shows or hides the props the teacher's task animations hold: the watering can and the coffee mug.
#pragma once

#include "core/GameLayer.h"

#include "core/TeacherTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class AIPropManager : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    static inline platform::Handle<AIPropManager> instance;

    platform::Handle<platform::SceneObject> wateringCan;
    platform::Handle<platform::SceneObject> coffeeMug;

    void Awake() override;
    void SetPropStatus(Props prop, bool activeStatus);
};

}  // namespace tabby
