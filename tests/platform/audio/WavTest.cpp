// Recorded sounds: 16-bit PCM WAV files read into clips, and the files that are refused.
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
std::vector<uint8_t> Wav(uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<int16_t>& samples,
                         uint16_t format = 1) {
    std::vector<uint8_t> body;
    PutTag(body, "WAVE");
    PutTag(body, "fmt ");
    Put32(body, 16);
    Put16(body, format);
    Put16(body, channels);
    Put32(body, rate);
    // Bytes per second, then bytes per frame: 22050 Hz in 16-bit stereo gives 88200 and 4.
    Put32(body, rate * channels * bits / 8);
    Put16(body, static_cast<uint16_t>(channels * bits / 8));
    Put16(body, bits);
    PutTag(body, "LIST");
    // The size says 3 though four bytes follow, because the padding byte isn't counted. A reader
    // that doesn't round up to an even length would look for the next tag one byte too early.
    Put32(body, 3);
    for (char c : {'a', 'b', 'c', '\0'}) body.push_back(static_cast<uint8_t>(c));
    PutTag(body, "data");
    // Samples are written as 16 bits whatever `bits` says. That is enough for the 8-bit case,
    // which is refused for its format chunk.
    Put32(body, static_cast<uint32_t>(samples.size() * 2));
    for (int16_t s : samples) Put16(body, static_cast<uint16_t>(s));
    std::vector<uint8_t> file;
    PutTag(file, "RIFF");
    Put32(file, static_cast<uint32_t>(body.size()));
    for (uint8_t b : body) file.push_back(b);
    return file;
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

TEST(Wav, RefusedFilesSayWhy) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* error;
    };
    auto truncated = Wav(1, 8000, 16, {1, 2});
    // The format chunk's contents start at byte 20, after the RIFF header, "WAVE", the tag and the
    // size. Cutting at 30 leaves 10 of its 16 bytes.
    truncated.resize(30);
    for (const Case& c : {Case{Wav(1, 8000, 8, {1, 2}), "only 16-bit PCM"},
                          Case{Wav(1, 8000, 16, {1, 2}, 3), "only 16-bit PCM"},
                          Case{Wav(6, 8000, 16, {1, 2, 3, 4, 5, 6}), "only mono and stereo"},
                          Case{truncated, "format chunk too short"},
                          Case{{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a WAV file"},
                          Case{{}, "not a WAV file"}}) {
        std::string error;
        EXPECT_FALSE(WavFile::Parse(c.bytes, "x", error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(WavFile::Load("/nonexistent/x.wav", "x", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

}  // namespace
