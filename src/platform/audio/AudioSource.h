// A sound emitter on a scene object: a main clip (played, looped, paused, stopped) and one-shots laid
// over it. Positions run on the audio clock (real time, so sound goes on at time scale 0), which is why
// `isPlaying` turns false once a clip's length has passed, headless too. Sound is 2D: position is not heard.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/Component.h"
#include "platform/time/Clock.h"

#include <optional>
#include <vector>

namespace platform {

class AudioSource : public Component {
  public:
    AudioSource() = default;
    // A copy takes the settings, not what the original is playing.
    AudioSource(const AudioSource& other);

    AudioClipPtr clip;  // the main clip; setting another one stops what is playing
    bool loop = false;
    float volume = 1.0f;               // 0..1
    float pitch = 1.0f;                // playback speed: 2 plays an octave up in half the time; 0 holds
    bool mute = false;                 // silent, but time runs on
    bool playOnAwake = true;           // plays `clip` each time the source becomes active and enabled
    bool ignoreListenerPause = false;  // keeps sounding while the listener is paused (pause-screen buttons)

    // Plays `clip` from the start (or from where SetTime put it while stopped). Does nothing on a
    // source that is not active and enabled, or without a clip.
    void Play();
    // Stops the main clip and every one-shot.
    void Stop();
    // Holds the main clip and the one-shots where they are; Play starts over, UnPause goes on.
    void Pause();
    void UnPause();
    // Plays `oneShot` once over whatever is playing, at `volumeScale` times the source's volume; the
    // main clip goes on. Stop ends it too.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);

    // The main clip or a one-shot is sounding (not while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the main clip.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;
    // Once a tick, from the audio system: moves the clips on by `delta` of the audio clock.
    void Advance(Micros delta, bool listenerPaused);
    // Appends this source's voices as the device should play them.
    void CollectVoices(std::vector<AudioVoice>& out, bool listenerPaused) const;

    struct Voice {
        uint64_t id = 0;
        AudioClipPtr clip;
        Micros position = 0;  // into the clip at pitch 1
        float scale = 1.0f;
    };
    bool MainPlaying() const { return main_ && main_->clip == clip; }
    uint64_t NextVoiceId() const;
    bool HasVoices() const { return main_.has_value() || !oneShots_.empty(); }
    // Puts the source on the audio system's list of sources with something to play.
    void Report();

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    Micros startAt_ = 0;     // where the next Play begins
    bool reported_ = false;  // on the audio system's list
};

}  // namespace platform
