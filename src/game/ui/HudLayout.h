// The play screen's top band at every window size: the objective line sits between the corner buttons
// (pause, hint) when there is room for it, else on a row of its own under them, and never under a button;
// the prompt lines, the prank toasts and the guide dog's bubble stack below it, keeping the spacing they
// were authored with, and the wide ones narrow to the window.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>

#include <vector>

namespace platform {
class ContentRegistry;
class UiRect;
}  // namespace platform

namespace tabby {

class HudLayout : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;

    ObjectHandle objective;                   // the objective line's box, anchored at the top centre
    std::vector<ObjectHandle> cornerButtons;  // anchored at the top right, right to left
    std::vector<ObjectHandle> below;          // anchored at the top: they move down with the objective
    float margin = 24.0f;                     // canvas units kept clear at the window's sides
    float gap = 16.0f;                        // canvas units between the objective and its neighbours
    float minObjectiveWidth = 560.0f;         // narrower than this, it takes a row of its own

    void Start() override;
    void Update() override;

    // Lays the band out for a canvas of this size (canvas units).
    void Place(glm::vec2 canvasSize);

  private:
    struct Authored {
        platform::Handle<platform::UiRect> rect;
        glm::vec2 position{0.0f};
        glm::vec2 size{0.0f};
    };
    static Authored Remember(platform::SceneObject* o);
    Authored objective_;
    std::vector<Authored> corners_, below_;
    Authored dog_;  // the guide dog's corner, on the tutorial's canvas (the same canvas units)
    glm::vec2 placedFor_{-1.0f};
};

}  // namespace tabby
