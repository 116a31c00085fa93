// Reading WAV files into clips through SDL.
#include "platform/audio/WavFile.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace platform {

AudioClipPtr WavFile::Load(const std::filesystem::path& file, const std::string& clipName,
                           std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AudioClipPtr clip = Parse(bytes, clipName, error);
    if (!clip) error = file.string() + ": " + error;
    return clip;
}

AudioClipPtr WavFile::Parse(std::span<const uint8_t> bytes, const std::string& clipName, std::string& error) {
    // SDL's own message for a file of another kind is about chunks; a designer who dropped an MP3 into
    // the sounds folder should read what happened.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return nullptr;
    }
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = "too large for a sound clip";
        return nullptr;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!memory) {
        error = std::string("cannot be read (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // Frees the memory stream whether or not the file loads.
    if (!SDL_LoadWAV_RW(memory, 1, &wav, &buffer, &length)) {
        error = std::string("not a WAV file SDL can read (") + SDL_GetError() + ")";
        return nullptr;
    }
    std::unique_ptr<Uint8, void (*)(Uint8*)> pcm(buffer, SDL_FreeWAV);

    const int channels = wav.channels == 1 ? 1 : 2;
    SDL_AudioCVT convert;
    const int conversion =
        SDL_BuildAudioCVT(&convert, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, channels, wav.freq);
    if (conversion < 0) {
        error = std::string("its samples cannot be converted (") + SDL_GetError() + ")";
        return nullptr;
    }
    // SDL converts in place in a buffer len_mult times the input; floats keep it aligned for SDL's SIMD.
    const size_t room = static_cast<size_t>(length) * static_cast<size_t>(std::max(1, convert.len_mult));
    std::vector<float> work((room + sizeof(float) - 1) / sizeof(float));
    std::memcpy(work.data(), pcm.get(), length);
    size_t converted = length;
    if (conversion > 0) {
        convert.buf = reinterpret_cast<Uint8*>(work.data());
        convert.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&convert) != 0) {
            error = std::string("its samples cannot be converted (") + SDL_GetError() + ")";
            return nullptr;
        }
        converted = static_cast<size_t>(convert.len_cvt);
    }
    work.resize(converted / sizeof(float));
    return std::make_shared<AudioClip>(clipName, wav.freq, channels, std::move(work));
}

}  // namespace platform
