// The gameplay scene's dialogue player and its music ducking.
#include "teacher/PrankSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"

namespace tabby {

namespace {
// Speaks the listed lines in order and fades the music around those that ask for it. Dialogue is
// the long-running routine; for a ducking line it starts one routine that lowers the music and
// another that waits out the clip and raises it again. Both work on the same volume, and raise_
// lets a new lowering cancel the previous raise.
constexpr float kDuckedVolume = 0.1f;
constexpr float kRestoredVolume = 0.5f;
constexpr float kVolumeStep = 0.1f;
constexpr double kStepSeconds = 0.1;
}  // namespace

void PrankSound::Start() {
    dialogue_ = StartRoutine(Dialogue());
}

platform::Routine PrankSound::Dialogue() {
    size_t i = 0;
    while (i < clipsData.size()) {
        co_await platform::WaitSeconds(clipsData[i].delay);
        // The list may have been shortened during the wait, so the index is tested again before it
        // is used.
        if (i >= clipsData.size()) co_return;
        const ClipData& line = clipsData[i];
        if (line.lowerBGMusic) StartRoutine(LowerTheBgSound(kDuckedVolume));
        if (auto* voice = audioSource.Get(); voice && line.clip) voice->PlayOneShot(line.clip);
        // Started after the lowering, which stops whatever raise_ holds; the other way round it
        // could cancel this line's own raise. A line without a clip waits 0 seconds.
        if (line.lowerBGMusic)
            raise_ = StartRoutine(
                EnhanceBgSound(line.clip ? static_cast<float>(line.clip->length()) : 0.0f, kRestoredVolume));
        ++i;
        if (i == clipsData.size() && loopDialoguesSounds) i = 0;
    }
}

platform::Routine PrankSound::LowerTheBgSound(float value) {
    // Lowering wins over a raise that is still waiting for its line to end.
    StopRoutine(raise_);
    co_await platform::WaitSeconds(kStepSeconds);
    // Tested before each step, so the music ends below the value: from 0.45 it goes 0.35, 0.25,
    // 0.15, 0.05 and stops. The source can disappear during a wait, hence the second test inside.
    while (bgAudioSource && bgAudioSource->volume >= value) {
        co_await platform::WaitSeconds(kStepSeconds);
        if (!bgAudioSource) co_return;
        bgAudioSource->volume -= kVolumeStep;
    }
}

platform::Routine PrankSound::EnhanceBgSound(float delay, float value) {
    co_await platform::WaitSeconds(delay);
    // Ends one step above `value`, as the music has always come back.
    while (bgAudioSource && bgAudioSource->volume <= value) {
        co_await platform::WaitSeconds(kStepSeconds);
        if (!bgAudioSource) co_return;
        bgAudioSource->volume += kVolumeStep;
    }
}

// An id outside the list is ignored, and the music is not ducked for these lines.
void PrankSound::PlayPrankSoundsOnEvents(int id) {
    if (id < 0 || static_cast<size_t>(id) >= clipsData.size()) return;
    if (auto* voice = audioSource.Get(); voice && clipsData[static_cast<size_t>(id)].clip)
        voice->PlayOneShot(clipsData[static_cast<size_t>(id)].clip);
}

// Silences what is playing now; the dialogue routine runs on and can still speak its next line.
void PrankSound::StopAllSounds() {
    if (auto* voice = audioSource.Get()) voice->Stop();
    if (auto* music = bgAudioSource.Get()) music->Stop();
}

void PrankSound::ResumeAllSounds() {}

void PrankSound::stopSoundOnLevelEnd() {
    // Ended first, so no further line starts once the sources are off.
    StopRoutine(dialogue_);
    if (auto* voice = audioSource.Get()) voice->gameObject().SetActive(false);
    if (auto* music = bgAudioSource.Get()) music->gameObject().SetActive(false);
}

void PrankSound::Register(platform::ContentRegistry& registry) {
    registry.Register<PrankSound>("PrankSound")
        .Field("clipsData", &PrankSound::clipsData)
        .Field("audioSource", &PrankSound::audioSource)
        .Field("bgAudioSource", &PrankSound::bgAudioSource)
        .Field("lowerBGMusicOnStart", &PrankSound::lowerBGMusicOnStart)
        .Field("loopDialoguesSounds", &PrankSound::loopDialoguesSounds)
        .Op("PlayPrankSoundsOnEvents", &PrankSound::PlayPrankSoundsOnEvents)
        .Op("StopAllSounds", &PrankSound::StopAllSounds)
        .Op("ResumeAllSounds", &PrankSound::ResumeAllSounds)
        .Op("stopSoundOnLevelEnd", &PrankSound::stopSoundOnLevelEnd);
}

}  // namespace tabby
