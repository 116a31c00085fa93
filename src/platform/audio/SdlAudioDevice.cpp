// The SDL2 output device and its mixing callback.
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

namespace platform {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    auto device = std::make_unique<SdlAudioDevice>(Token{});
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 21 ms a callback: short enough for clicks to feel instant
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = device.get();
    SDL_AudioSpec got{};
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device->device_ == 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // A new device starts paused, so its callback cannot run before the mixer exists.
    device->mixer_ = std::make_unique<Mixer>(got.freq, got.channels);
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Submit(const std::vector<AudioVoice>& voices, float masterVolume) {
    SDL_LockAudioDevice(device_);
    mixer_->Sync(voices, masterVolume);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
    Mixer& mixer = *static_cast<SdlAudioDevice*>(self)->mixer_;
    mixer.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)) / mixer.channels());
}

}  // namespace platform
