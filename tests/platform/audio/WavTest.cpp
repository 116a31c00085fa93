// Recorded sounds: WAV files read into float clips through SDL, and the files that are refused with a
// reason a sound designer can act on.
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

using namespace platform;

namespace {

// Builds WAV files byte by byte in memory and reads them back through WavFile, from disk with Load
// or straight from the bytes with Parse. The Put helpers append little-endian numbers and
// four-letter tags, and Wav puts them together into a header, a format chunk, an extra chunk and
// the samples. A refused file gives a null clip and a reason in the error string.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
// Reads four characters whatever the string holds, so shorter tags need their padding, as the
// space in "fmt " shows.
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// A WAV file as a recorder writes one: an odd-sized chunk before the samples, padded to even length.
// `data` is the samples' bytes as they lie in the file.
std::vector<uint8_t> WavBytes(uint16_t channels, uint32_t rate, uint16_t bits,
                              const std::vector<uint8_t>& data, uint16_t format = 1) {
    std::vector<uint8_t> body;
    PutTag(body, "WAVE");
    PutTag(body, "fmt ");
    Put32(body, 16);
    Put16(body, format);
    Put16(body, channels);
    Put32(body, rate);
    Put32(body, rate * channels * bits / 8);
    Put16(body, static_cast<uint16_t>(channels * bits / 8));
    Put16(body, bits);
    PutTag(body, "LIST");
    Put32(body, 3);
    for (char c : {'a', 'b', 'c', '\0'}) body.push_back(static_cast<uint8_t>(c));
    PutTag(body, "data");
    Put32(body, static_cast<uint32_t>(data.size()));
    body.insert(body.end(), data.begin(), data.end());
    std::vector<uint8_t> file;
    PutTag(file, "RIFF");
    Put32(file, static_cast<uint32_t>(body.size()));
    for (uint8_t b : body) file.push_back(b);
    return file;
}

std::vector<uint8_t> Wav(uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<int16_t>& samples,
                         uint16_t format = 1) {
    std::vector<uint8_t> data;
    for (int16_t s : samples) Put16(data, static_cast<uint16_t>(s));
    return WavBytes(channels, rate, bits, data, format);
}

TEST(Wav, StereoSixteenBitFileBecomesAClip) {
    // Left and right take turns, so six values make three frames. Dividing by 32768 gives the
    // expected levels: 16384 becomes 0.5 and -32768 becomes -1, while 32767 falls just short of 1
    // and needs a tolerance.
    const std::vector<int16_t> samples = {0, 16384, -32768, 32767, 8192, -8192};
    const auto path = std::filesystem::path(TABBY_TEST_TMP) / "tiny.wav";
    std::filesystem::create_directories(path.parent_path());
    auto bytes = Wav(2, 22050, 16, samples);
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before Load opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::string error;
    AudioClipPtr clip = WavFile::Load(path, "meow", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "meow");
    EXPECT_EQ(clip->sampleRate(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frames(), 3);
    EXPECT_NEAR(clip->length(), 3.0 / 22050, 1e-9);
    EXPECT_FLOAT_EQ(clip->Sample(0, 1), 0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(1, 0), -1.0f);
    EXPECT_NEAR(clip->Sample(1, 1), 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(clip->Sample(2, 1), -0.25f);
}

TEST(Wav, DataSizeLargerThanTheFileReadsWhatIsThere) {
    // The file ends with the data chunk's four size bytes and three samples of two bytes, so the
    // size field starts 10 bytes from the end. Another number of samples here would need another
    // offset below.
    auto bytes = Wav(1, 8000, 16, {100, 200, 300});
    // A writer that streamed the file and never went back to fill in the size.
    std::memset(&bytes[bytes.size() - 10], 0xFF, 4);
    std::string error;
    AudioClipPtr clip = WavFile::Parse(bytes, "x", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frames(), 3);
}

// SDL reads the formats recorders write and converts them to the mixer's floats; more than two
// channels are mixed down to the two the mixer plays.
TEST(Wav, OtherSampleFormatsBecomeFloatClips) {
    std::vector<uint8_t> pcm24;
    for (int32_t v : {0, 0x400000, -0x800000}) {
        for (int i = 0; i < 3; ++i) pcm24.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
    }
    std::vector<uint8_t> float32;
    for (float v : {0.25f, -0.5f}) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        Put32(float32, bits);
    }
    std::vector<uint8_t> surround;  // two frames of 5.1, front left loud, the rest silent
    for (int frame = 0; frame < 2; ++frame) {
        for (int c = 0; c < 6; ++c) Put16(surround, c == 0 ? 16384 : 0);
    }
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        int channels;
        int64_t frames;
        float first, last;  // first and last sample, left channel
        bool mixedDown = false;
    };
    // clang-format off
    const Case cases[] = {
        {"8-bit unsigned",  WavBytes(1, 8000, 8, {128, 255, 0}),  1, 3, 0.0f, -1.0f},
        {"24-bit",          WavBytes(1, 8000, 24, pcm24),         1, 3, 0.0f, -1.0f},
        {"32-bit float",    WavBytes(1, 8000, 32, float32, 3),    1, 2, 0.25f, -0.5f},
        {"5.1 to stereo",   WavBytes(6, 8000, 16, surround),      2, 2, 0.0f, 0.0f, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string error;
        AudioClipPtr clip = WavFile::Parse(c.file, "x", error);
        ASSERT_TRUE(clip) << c.what << ": " << error;
        EXPECT_EQ(clip->sampleRate(), 8000) << c.what;
        EXPECT_EQ(clip->channels(), c.channels) << c.what;
        EXPECT_EQ(clip->frames(), c.frames) << c.what;
        if (!c.mixedDown) {
            EXPECT_NEAR(clip->Sample(0, 0), c.first, 1e-3) << c.what;
            EXPECT_NEAR(clip->Sample(c.frames - 1, 0), c.last, 1e-3) << c.what;
        } else {
            // A mix-down spreads the left front over the sides: loud on the left, quieter on the right.
            EXPECT_GT(clip->Sample(0, 0), 0.1f) << c.what;
            EXPECT_GT(clip->Sample(0, 0), clip->Sample(0, 1)) << c.what;
        }
    }
}

TEST(Wav, RefusedFilesSayWhy) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* error;
    };
    auto truncated = Wav(1, 8000, 16, {1, 2});
    truncated.resize(30);
    auto noChannels = Wav(1, 8000, 16, {1, 2});
    noChannels[22] = 0;
    for (const Case& c :
         {Case{Wav(1, 8000, 16, {1, 2}, 3), "not a WAV file SDL can read (16-bit IEEE floating-point format"},
          Case{noChannels, "not a WAV file SDL can read (Invalid number of channels)"},
          Case{truncated, "not a WAV file SDL can read ("},
          Case{{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a WAV file"},
          Case{{'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "not a WAV file"},
          Case{{}, "not a WAV file"}}) {
        std::string error;
        EXPECT_FALSE(WavFile::Parse(c.bytes, "x", error));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    const auto path = std::filesystem::path(TABBY_TEST_TMP) / "broken.wav";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(truncated.data()),
               static_cast<std::streamsize>(truncated.size()));
    std::string error;
    EXPECT_FALSE(WavFile::Load(path, "x", error));
    EXPECT_EQ(error.rfind(path.string() + ": not a WAV file SDL can read (", 0), 0u) << error;
    EXPECT_FALSE(WavFile::Load("/nonexistent/x.wav", "x", error));
    EXPECT_EQ(error, "/nonexistent/x.wav: cannot be read");
}

}  // namespace
