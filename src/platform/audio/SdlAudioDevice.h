// The speakers of the windowed game: an SDL2 audio device whose callback runs the mixer on SDL's audio
// thread. The game thread hands it voices under SDL's device lock.
#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class SdlAudioDevice : public AudioDevice {
  public:
    // Opens the default output (48 kHz stereo float asked, whatever rate SDL gives is used); nullptr and
    // the reason in `error` when there is none.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    struct Token {};  // only Open makes devices
    explicit SdlAudioDevice(Token) {}
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    const char* name() const override { return "sdl"; }
    void Submit(const std::vector<AudioVoice>& voices, float masterVolume) override;
    int sampleRate() const { return mixer_->sampleRate(); }

  private:
    static void Callback(void* self, uint8_t* stream, int bytes);

    uint32_t device_ = 0;
    std::unique_ptr<Mixer> mixer_;  // touched by the callback; by the game thread only under the device lock
};

}  // namespace platform
