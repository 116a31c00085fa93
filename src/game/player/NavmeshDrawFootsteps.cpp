// The footstep guide's trail and its two trying aids.
#include "player/NavmeshDrawFootsteps.h"

#include "platform/content/Registry.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"

#include <glm/gtc/quaternion.hpp>

namespace tabby {

// Keeps a line of prints on the navigation mesh path from one object to another, with a key-driven
// aid and a spinning obstacle to try it with. Update counts game time and calls Draw, which
// samples both ends onto the mesh, asks for a path and hands its corners to the line. Stop empties
// the line and sets a flag that holds the timer until Draw clears it.
void NavmeshDrawFootsteps::Awake() {
    lr = gameObject().GetComponent<platform::LineRenderer>();
    auto* line = lr.Get();
    if (!line) {
        engine().log().Warning(gameObject().name +
                               ": the footstep guide has no line to draw its prints with");
        return;
    }
    // The guide's look: prints on the floor, whatever the line was made for.
    line->style = platform::LineStyle::Footprints;
    line->SetPositionCount(0);
    path.Clear();
}

platform::LineRenderer* NavmeshDrawFootsteps::Line() {
    // The guide may draw before its object first wakes.
    if (!lr) lr = gameObject().GetComponent<platform::LineRenderer>();
    return lr.Get();
}

void NavmeshDrawFootsteps::Draw() {
    platform::SceneObject* target = destination.Get();
    if (!target) return;
    // Cleared before the mesh is sampled, so a draw that fails below is still retried by Update.
    // Without a destination the method has already returned, and a stopped trail stays stopped.
    stopped = false;
    auto* nav = engine().system<platform::NavMeshSystem>();
    platform::NavMeshHit to, from;
    // Both ends are moved to the nearest mesh point found within the radius. When either fails,
    // the line keeps the prints of the last good draw.
    if (!nav || !nav->SamplePosition(target->transform().position(), kOnMeshRadius, to)) {
        engine().log().Warning("Destination not on NavMesh.");
        return;
    }
    platform::SceneObject* cat = playerPos.Get();
    if (!cat || !nav->SamplePosition(cat->transform().position(), kOnMeshRadius, from)) {
        engine().log().Warning("Player position not on NavMesh.");
        return;
    }
    platform::LineRenderer* line = Line();
    if (nav->CalculatePath(from.position, to.position, path) && !path.corners.empty()) {
        if (line) {
            // The count is set to the number of corners first, so the line has room for the
            // positions that follow.
            line->SetPositionCount(static_cast<int>(path.corners.size()));
            line->SetPositions(path.corners);
        }
    } else {
        engine().log().Warning("Failed to calculate path.");
        if (line) line->SetPositionCount(0);
    }
}

void NavmeshDrawFootsteps::Update() {
    if (!recalculatePath) return;
    if (!stopped) time += engine().clock().deltaTime();
    // The timer restarts from zero and drops any surplus: with 0.03 s frames and a 0.1 s interval,
    // the fourth frame reaches 0.12 and redraws.
    if (time >= recalculationTime && !stopped) {
        time = 0.0f;
        Draw();
    }
}

void NavmeshDrawFootsteps::Stop() {
    stopped = true;
    if (auto* line = Line()) line->SetPositionCount(0);
}

void NavmeshDrawFootsteps::Register(platform::ContentRegistry& r) {
    using N = NavmeshDrawFootsteps;
    r.Register<N>("NavmeshDrawFootsteps")
        .Field("destination", &N::destination)
        .Field("recalculatePath", &N::recalculatePath)
        .Field("recalculationTime", &N::recalculationTime)
        .Field("groundLayers", &N::groundLayers)
        .Field("playerPos", &N::playerPos)
        .Op("Draw", &N::Draw)
        .Op("Stop", &N::Stop);
}

void DrawAndStopInputsFootsteps::Update() {
    NavmeshDrawFootsteps* draw = navmeshDraw.Get();
    const platform::InputCommand& input = engine().input();
    if (!draw) {
        // The warning waits for a key press, so an aid left without a trail stays quiet until
        // someone tries it.
        if (input.KeyPressed("S") || input.KeyPressed("A"))
            engine().log().WarnOnce("footsteps-keys", "the footstep keys have no trail to drive");
        return;
    }
    if (input.KeyPressed("S")) draw->Stop();
    // Handled after S, so when both keys go down in one frame the trail is drawn again.
    if (input.KeyPressed("A")) draw->Draw();
}

void DrawAndStopInputsFootsteps::Register(platform::ContentRegistry& r) {
    r.Register<DrawAndStopInputsFootsteps>("DrawAndStopInputsFootsteps")
        .Field("navmeshDraw", &DrawAndStopInputsFootsteps::navmeshDraw);
}

void moveObstacle::Update() {
    const float degrees = speed * engine().clock().deltaTime();
    // Multiplying on the right turns the object in its own frame, so a tilted one keeps its tilt.
    // At speed 5 a 0.02 s frame adds 0.1 degree.
    transform().SetLocalRotation(transform().localRotation() *
                                 glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void moveObstacle::Register(platform::ContentRegistry& r) {
    r.Register<moveObstacle>("moveObstacle").Field("speed", &moveObstacle::speed);
}

}  // namespace tabby
