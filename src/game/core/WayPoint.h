// A patrol point of the teacher and the kids: where to walk, how long to wait and work there, which task
// animation to play and which task sounds to say.
#pragma once

#include "core/GameLayer.h"

#include "core/TeacherTypes.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class ContentRegistry;
class AudioSource;
}  // namespace platform

namespace tabby {

class WayPoint : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    float waitTime = 0.0f;  // seconds of pause before walking to this point
    float TaskTime = 0.0f;  // seconds spent working here
    // Carried with the point; the walkers do not read them.
    float navAgentSpeedToReach = 1.0f;
    float animationSpeedOnReachwaypoint = 1.0f;
    float animationSpeedOnstartWaypoint = 1.0f;
    Enemy_States animationOnReach = Enemy_States::Movement;
    Enemy_States_Detection playerDetection = Enemy_States_Detection::detect;
    // Costume task props: the teacher switches off the "enable" lists once the task is over.
    std::vector<platform::Handle<platform::SceneObject>> objectsToEnableForTitktokGranny;
    std::vector<platform::Handle<platform::SceneObject>> objectsToDisableForTitktokGranny;
    std::vector<platform::Handle<platform::SceneObject>> objectsToEnableForCowGirl;
    std::vector<platform::Handle<platform::SceneObject>> objectsToDisableForCowGirl;
    std::vector<platform::AudioClipPtr> audioClips;
    std::vector<float> delaysForAudioClips;  // seconds, one per clip
    platform::Handle<platform::AudioSource> audioSource;
    // Taken and released only through the waypoint manager.
    bool isOccupied = false;
    platform::Handle<platform::SceneObject> occupyingKid;
    WayPointRoom room = WayPointRoom::Hallway;
    platform::Handle<platform::SceneObject> foodTray;

    void Awake() override;

    // One task sound per visit: the clip whose delay comes due first silences the others.
    void PlayAudioClips();

  private:
    platform::Routine PlayClipAfter(size_t index);
};

}  // namespace tabby
