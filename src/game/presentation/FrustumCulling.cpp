// The view and wall culling of listed objects.
#include "presentation/FrustumCulling.h"

#include "platform/content/Registry.h"
#include "platform/graphics/MeshShape.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

// Each Update tests every listed object's drawn box against the camera's view, then casts a ray to
// the box's centre to look for a wall, and sets the object active to match. RendererBounds
// supplies the box, and objects without one are left as they are. Start fills in the main camera
// when content names none.
void FrustumCulling::Start() {
    if (!mainCamera) mainCamera = platform::Camera::Main(engine());
}

bool FrustumCulling::RendererBounds(platform::SceneObject& object, platform::Bounds& bounds) {
    bool any = false;
    // Passing true takes in inactive parts too; without them an object that was culled would have
    // no bounds and could never be switched on again.
    for (platform::MeshShape* shape : object.GetComponentsInChildren<platform::MeshShape>(true)) {
        platform::Bounds b = shape->worldBounds();
        // The first box is copied rather than merged, so the default value of bounds does not
        // stretch the result.
        if (!any)
            bounds = b;
        else {
            // Adding two opposite corners is enough to enclose the whole axis-aligned box.
            bounds.Encapsulate(b.min);
            bounds.Encapsulate(b.max);
        }
        any = true;
    }
    return any;
}

void FrustumCulling::Update() {
    platform::Camera* camera = mainCamera.Get();
    // The fallback is looked up afresh for this frame and not stored in mainCamera.
    if (!camera) camera = platform::Camera::Main(engine());
    if (!camera) return;
    frustumPlanes = camera->frustumPlanes();
    const glm::vec3 eye = camera->transform().position();
    for (auto& handle : objectsToCull) {
        platform::SceneObject* object = handle.Get();
        platform::Bounds bounds;
        if (!object || !RendererBounds(*object, bounds)) continue;
        // Switching off something the characters touch or walk round would make play depend on where the
        // camera looks (and differ between the window and a headless run): only what is merely seen goes.
        if (object->GetComponentInChildren<platform::Collider>(true) ||
            object->GetComponentInChildren<platform::NavMeshSource>(true)) {
            engine().log().WarnOnce("cull-solid:" + object->name,
                                    object->name + " is solid or shapes the floor: it is never culled");
            continue;
        }
        bool seen = platform::TestPlanesAABB(frustumPlanes, bounds);
        if (seen) {
            glm::vec3 to = bounds.center() - eye;
            float distance = glm::length(to);
            // The ray ends at the box's centre: for an object 5 m away, a wall at 3 m hides it and
            // one at 7 m does not. The small minimum distance avoids dividing by zero when the eye
            // sits at the centre.
            if (distance > 1e-4f && platform::Physics::Raycast(engine(), eye, to / distance, distance,
                                                               wallLayer, platform::QueryTriggers::Ignore))
                seen = false;
        }
        // The active state is written only when it changes.
        if (object->activeSelf() != seen) object->SetActive(seen);
    }
}

void FrustumCulling::Register(platform::ContentRegistry& r) {
    r.Register<FrustumCulling>("FrustumCulling")
        .Field("mainCamera", &FrustumCulling::mainCamera)
        .Field("objectsToCull", &FrustumCulling::objectsToCull)
        .Field("wallLayer", &FrustumCulling::wallLayer);
}

}  // namespace tabby
