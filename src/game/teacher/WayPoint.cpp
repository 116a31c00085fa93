// A patrol point of the teacher and the kids, and its task sounds.
#include "teacher/WayPoint.h"

#include "platform/audio/AudioSource.h"

namespace tabby {

void WayPoint::Awake() {
    // A delay list written shorter or longer than the clip list is padded with zeros or cut, so every
    // clip has exactly one delay.
    delaysForAudioClips.resize(audioClips.size(), 0.0f);
}

void WayPoint::PlayAudioClips() {
    delaysForAudioClips.resize(audioClips.size(), 0.0f);
    for (size_t i = 0; i < audioClips.size(); ++i) StartRoutine(PlayClipAfter(i));
}

platform::Routine WayPoint::PlayClipAfter(size_t index) {
    co_await platform::WaitSeconds(delaysForAudioClips[index]);
    StopAllRoutines();
    if (auto* source = audioSource.Get(); source && index < audioClips.size() && audioClips[index])
        source->PlayOneShot(audioClips[index]);
}

}  // namespace tabby
