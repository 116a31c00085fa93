// Where the game's sound goes: the audio system tells a device, every tick, which voices should sound.
#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <vector>

namespace platform {

// One playing clip of one source: its main clip or a one-shot.
struct AudioVoice {
    uint64_t id = 0;  // new for every play, so a restart is a new voice
    AudioClipPtr clip;
    double position = 0.0;  // seconds into the clip where a voice the device has not seen yet begins
    float gain = 1.0f;      // source volume times the one-shot's scale; 0 when muted
    float pitch = 1.0f;     // playback speed
    bool loop = false;
    bool paused = false;
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual const char* name() const = 0;
    // Whether the device reads the clips' samples; one that does not is never made to wait for them.
    virtual bool playsSamples() const { return true; }
    // The voices that sound from now on; a voice missing from the list has stopped. A voice keeps its
    // own place in its clip once started: the list only changes its gain, pitch and pause.
    virtual void Submit(const std::vector<AudioVoice>& voices, float masterVolume) = 0;
};

}  // namespace platform
