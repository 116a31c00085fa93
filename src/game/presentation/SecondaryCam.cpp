// The second camera's watch.
#include "presentation/SecondaryCam.h"

#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"

namespace tabby {

// Watches a target through a second camera with a routine begun each time the component is
// enabled. Keep waits, then calls Check, which casts a short ray from the camera and leaves it in
// place if the first hit carries the target's tag. Otherwise the camera takes the position and
// rotation of a stand-by place.
void SecondaryCam::OnEnable() {
    StartRoutine(Keep());
}

platform::Routine SecondaryCam::Keep() {
    for (;;) {
        co_await platform::WaitSeconds(kCheckSeconds);
        Check();
    }
}

void SecondaryCam::Check() {
    platform::Camera* camera = cam.Get();
    platform::SceneObject* target = RaycastPos.Get();
    // Besides the missing handles, this keeps the random draw from being asked for an index into
    // an empty list.
    if (!camera || !target || CameraPositions.empty()) return;
    randomIndex = engine().random().RangeInt(0, static_cast<int>(CameraPositions.size()));
    for (int attempt = 0; attempt < kTries; ++attempt) {
        glm::vec3 to =
            target->transform().position() + glm::vec3(0.0f, kAimRaise, 0.0f) - transform().position();
        // Normalising a vector of almost no length would give a useless direction.
        if (glm::dot(to, to) < 1e-8f) return;
        // Cleared so that a miss cannot leave the previous hit's collider behind.
        hit = {};
        // The match is by tag and not by identity, so another object with the target's tag also
        // counts as a clear view. Beyond 5 m nothing is met.
        if (platform::Physics::Raycast(engine(), camera->transform().position(), glm::normalize(to), hit,
                                       kRayMetres, layerContainingObjects) &&
            hit.collider && hit.collider->gameObject().CompareTag(target->tag))
            return;
        if (platform::SceneObject* place = CameraPositions[static_cast<size_t>(randomIndex)].Get())
            camera->transform().SetPositionAndRotation(place->transform().position(),
                                                       place->transform().rotation());
    }
}

void SecondaryCam::Register(platform::ContentRegistry& r) {
    r.Register<SecondaryCam>("SecondaryCam")
        .Field("cam", &SecondaryCam::cam)
        .Field("CameraPositions", &SecondaryCam::CameraPositions)
        .Field("RaycastPos", &SecondaryCam::RaycastPos)
        .Field("layerContainingObjects", &SecondaryCam::layerContainingObjects);
}

}  // namespace tabby
