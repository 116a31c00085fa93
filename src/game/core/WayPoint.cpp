// A patrol point of the teacher and the kids, and its task sounds.
#include "core/WayPoint.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"

namespace tabby {

// Plays a waypoint's task sounds and registers its fields with content. PlayAudioClips starts one
// routine per clip; each waits its own delay, and the first to wake stops the rest and plays. Both
// lists are matched by index, so their lengths are evened out before use.
void WayPoint::Awake() {
    // A delay list written shorter or longer than the clip list is padded with zeros or cut, so every
    // clip has exactly one delay.
    delaysForAudioClips.resize(audioClips.size(), 0.0f);
}

void WayPoint::PlayAudioClips() {
    // Repeated because both lists are public and may have changed since Awake, and PlayClipAfter
    // reads the delay without a range check.
    delaysForAudioClips.resize(audioClips.size(), 0.0f);
    // With delays of 2, 0.5 and 1 seconds, clip 1 plays after half a second and the other two are
    // never heard.
    for (size_t i = 0; i < audioClips.size(); ++i) StartRoutine(PlayClipAfter(i));
}

platform::Routine WayPoint::PlayClipAfter(size_t index) {
    co_await platform::WaitSeconds(delaysForAudioClips[index]);
    // Comes before the checks, so a clip that is due first but empty still silences the others.
    StopAllRoutines();
    // The index is tested again because the clip list may have shrunk during the wait.
    if (auto* source = audioSource.Get(); source && index < audioClips.size() && audioClips[index])
        source->PlayOneShot(audioClips[index]);
}

void WayPoint::Register(platform::ContentRegistry& registry) {
    registry.Register<WayPoint>("WayPoint")
        .Field("waitTime", &WayPoint::waitTime)
        .Field("TaskTime", &WayPoint::TaskTime)
        .Field("navAgentSpeedToReach", &WayPoint::navAgentSpeedToReach)
        .Field("animationSpeedOnReachwaypoint", &WayPoint::animationSpeedOnReachwaypoint)
        .Field("animationSpeedOnstartWaypoint", &WayPoint::animationSpeedOnstartWaypoint)
        .Field("animationOnReach", &WayPoint::animationOnReach)
        .Field("playerDetection", &WayPoint::playerDetection)
        .Field("objectsToEnableForTitktokGranny", &WayPoint::objectsToEnableForTitktokGranny)
        .Field("objectsToDisableForTitktokGranny", &WayPoint::objectsToDisableForTitktokGranny)
        .Field("objectsToEnableForCowGirl", &WayPoint::objectsToEnableForCowGirl)
        .Field("objectsToDisableForCowGirl", &WayPoint::objectsToDisableForCowGirl)
        .Field("audioClips", &WayPoint::audioClips)
        .Field("delaysForAudioClips", &WayPoint::delaysForAudioClips)
        .Field("audioSource", &WayPoint::audioSource)
        .Field("isOccupied", &WayPoint::isOccupied)
        .Field("occupyingKid", &WayPoint::occupyingKid)
        .Field("room", &WayPoint::room)
        .Field("foodTray", &WayPoint::foodTray)
        .Op("PlayAudioClips", &WayPoint::PlayAudioClips);
}

}  // namespace tabby
