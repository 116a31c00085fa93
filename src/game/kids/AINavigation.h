// A kid on the play-area slide: the climb up the ladder and the ride down the chute, the two one-way
// off-mesh links of the navigation mesh. A kid climbs only once the slide's trigger has marked it, and
// slides only after a climb; on a soaped slide the kid that starts down is the one thrown off.
#pragma once

#include "core/GameLayer.h"

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>

#include <string>

namespace platform {
class ContentRegistry;
class Animator;
class NavAgent;
}  // namespace platform

namespace tabby {

class AiLocomotionKid;

class AINavigation : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    platform::Handle<platform::Animator> animator;
    float climbDuration = 2.0f;                            // seconds up the ladder
    platform::Handle<platform::NavAgent> agent;            // the kid's, taken before the first frame
    platform::Handle<platform::SceneObject> slideTrigger;  // kept for the scene
    bool isHandlingLink = false;                           // a climb is under way
    bool canSlide = false;  // opened by a climb, closed by the slide that follows it

    // Seconds from the start down the chute to the soaped slide's throw, and the pace down it (m/s).
    static constexpr float kSoapThrowSeconds = 2.35f;
    static constexpr float kSlideSpeed = 0.75f;
    static constexpr float kTurnSeconds = 0.25f;
    static constexpr float kClimbLift = 0.1f;  // metres over the link's top end the climb ends

    // Seconds a kid sent up the slide may take to reach the deck, and then the chute's foot.
    static constexpr double kRideUpSeconds = 40.0;
    static constexpr double kRideDownSeconds = 20.0;

    void Start() override;
    void Update() override;

    // The head of the slide's line: the kid climbs the ladder to `top`, slides down the chute, and goes
    // back to its round at the chute's foot.
    void RideSlide(platform::SceneObject* top);
    // Whether the kid has a way up to `top` (the slide's ladder is on the mesh).
    bool CanClimbTo(const platform::SceneObject& top) const;

  private:
    AiLocomotionKid* Kid() const;
    void SlideDown();
    platform::Routine HandleLink(std::string trigger, float duration);
    platform::Routine RideSlideRoutine(platform::Handle<platform::SceneObject> top);
    // The foot of the downhill link that starts nearest `top` (the chute's), when there is one.
    bool ChuteFoot(const glm::vec3& top, glm::vec3& foot) const;
};

}  // namespace tabby
