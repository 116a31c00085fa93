// The gameplay scene's dialogue player: a timed list of voice lines that ducks the music under the ones that
// ask for it, and is silenced when the teacher catches the cat.
#pragma once

#include "core/GameLayer.h"

#include "platform/audio/AudioClip.h"
#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace platform {
class ContentRegistry;
class AudioSource;
}  // namespace platform

namespace tabby {

// One line of the dialogue list.
struct ClipData {
    platform::AudioClipPtr clip;
    float delay = 0.0f;  // seconds of wait before this line
    bool lowerBGMusic = false;
};

class PrankSound : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    std::vector<ClipData> clipsData;
    platform::Handle<platform::AudioSource> audioSource;    // the voice
    platform::Handle<platform::AudioSource> bgAudioSource;  // the music it ducks
    bool lowerBGMusicOnStart = true;                        // carried, not read
    bool loopDialoguesSounds = true;

    void Start() override;

    // Animation events and scene bindings: line `id` once over whatever the voice says.
    void PlayPrankSoundsOnEvents(int id);
    void StopAllSounds();
    void ResumeAllSounds();
    void stopSoundOnLevelEnd();

  private:
    platform::Routine Dialogue();
    platform::Routine LowerTheBgSound(float value);
    platform::Routine EnhanceBgSound(float delay, float value);

    platform::RoutineHandle dialogue_;
    platform::RoutineHandle raise_;
};

}  // namespace tabby

namespace platform {
template <>
struct StructFields<tabby::ClipData> {
    static void Describe(StructReader<tabby::ClipData>& r) {
        r.Field("clip", &tabby::ClipData::clip)
            .Field("delay", &tabby::ClipData::delay)
            .Field("lowerBGMusic", &tabby::ClipData::lowerBGMusic);
    }
};
}  // namespace platform
