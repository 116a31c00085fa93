// The footstep guide's trail: paw prints on the floor along the navigation mesh's shortest path from the cat
// to the guide's destination, redrawn ten times a second while it runs.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/nav/NavPath.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

class NavmeshDrawFootsteps : public platform::Component {
  public:
    static constexpr float kOnMeshRadius =
        2.0f;  // metres a point may lie off the mesh and still be guided to

    platform::Handle<platform::SceneObject> destination;
    bool recalculatePath = true;
    float recalculationTime = 0.1f;  // seconds of game time between redraws
    platform::LayerMask groundLayers = platform::LayerMask::All();
    platform::NavPath path;
    platform::Handle<platform::LineRenderer> lr;
    platform::Handle<platform::SceneObject> playerPos;  // the cat
    float time = 0.0f;                                  // seconds since the last redraw
    bool stopped = false;

    void Awake() override;
    void Update() override;

    void Draw();
    void Stop();
    platform::LineRenderer* Line();

    static void Register(platform::ContentRegistry& registry);
};

// A keyboard aid for trying the guide: S stops the trail, A draws it again (debug keys only).
class DrawAndStopInputsFootsteps : public platform::Component {
  public:
    platform::Handle<NavmeshDrawFootsteps> navmeshDraw;

    void Update() override;

    static void Register(platform::ContentRegistry& registry);
};

// A spinning obstacle for trying the guide around moving furniture.
class moveObstacle : public platform::Component {
  public:
    float speed = 5.0f;  // degrees per second about its own vertical axis

    void Update() override;

    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
