// Clips from the content folder: descriptions, bank files and WAV files found by name and kept, clip
// fields of scene files, the checker's messages, and which device an engine gets.
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/content/Library.h"
#include "platform/services/Services.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// What a sound bank of the game looks like to the loader: a list of clips in one field.
struct Jukebox : Component {
    AudioClipPtr win;
    // Entries may be null. A null in the template's list keeps its place, so the indices of the
    // clips after it do not shift.
    std::vector<AudioClipPtr> tracks;
};

// Each test writes a small content folder of its own and then calls Boot for an engine reading it.
// A test that needs more files writes them before Boot, so they are there when the content is
// loaded.
class AudioContent : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep test processes that run side by side out of each
        // other's folders.
        dir = fs::path(TABBY_TEST_TMP) / ("audio-content-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left, since stray sounds
        // would change the list of names and the number of errors.
        fs::remove_all(dir);
        Write("resources.json", R"({"scenes": []})");
        Write("sounds/pop.json", R"({"layers": [{"wave": "sine", "sweep": [600, 150], "duration": 0.08}]})");
        // The clips of a bank go by their own keys: "click" and "cheer", without the folder or the
        // name of the bank file.
        Write("sounds/ui/bank.json", R"({"clips": {
            "click": {"layers": [{"noise": "white", "duration": 0.01}]},
            "cheer": {"layers": [{"noise": "pink", "duration": 1.2, "filter": {"type": "bandpass", "freq": 1500}},
                                 {"wave": "saw", "babble": {"syllables": 10, "rate": 9}}]}}})");
        // 4000 frames at 8000 a second make half a second, the length checked later.
        WriteWav("sounds/meow.wav", 8000, 4000);
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << text;
    }
    // A mono 16-bit file of `frames` frames of a constant level.
    void WriteWav(const std::string& rel, uint32_t rate, uint32_t frames) {
        // The stream does not create folders, so without this the file would silently not be
        // written.
        fs::create_directories((dir / rel).parent_path());
        std::ofstream out(dir / rel, std::ios::binary);
        // Writes the bytes in the machine's own order. WAV numbers are little-endian, so the
        // helper expects to run on a little-endian machine.
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out << "RIFF";
        // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk
        // and 8 for the data header make 36, plus 2 bytes a frame. For 4000 frames that is 8036.
        u32(36 + frames * 2);
        out << "WAVEfmt ";
        // The format chunk has a fixed order: its size of 16, format 1 for PCM, one channel, the
        // rate, bytes a second, bytes a frame, bits a sample. Bytes a second and bytes a frame
        // must agree with mono 16-bit, hence the factor 2.
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out << "data";
        u32(frames * 2);
        for (uint32_t i = 0; i < frames; ++i) u16(1000);
    }
    std::unique_ptr<Engine> Boot() {
        auto e = std::make_unique<Engine>(EngineOptions{.contentDir = dir});
        e->log().echo = false;
        InstallAudio(*e);
        // Component types and their clip fields are registered before the content is loaded, and
        // templates refer to them by these names.
        e->registry()
            .Register<Jukebox>("Jukebox")
            .Field("win", &Jukebox::win)
            .Field("tracks", &Jukebox::tracks);
        std::vector<std::string> errors;
        // Shows the first loading error in the failure message; the check for an empty list keeps
        // front() from being called on nothing.
        EXPECT_TRUE(e->content().LoadIndex(errors)) << (errors.empty() ? "" : errors.front());
        return e;
    }
    fs::path dir;
};

// The lengths show how a layered clip is measured: 0.01 s is added after the longest layer, so
// 0.08 becomes 0.09 and 1.2 becomes 1.21. A WAV file keeps its exact length.
TEST_F(AudioContent, ClipsAreFoundByNameAndMadeOnce) {
    auto engine = Boot();
    AudioClips& clips = *AudioClips::Of(*engine);
    EXPECT_EQ(clips.Names(), (std::vector<std::string>{"cheer", "click", "meow", "pop"}));
    AudioClipPtr pop = AudioClips::Get(*engine, "pop");
    ASSERT_TRUE(pop);
    EXPECT_NEAR(pop->length(), 0.09, 1e-4);
    EXPECT_EQ(AudioClips::Get(*engine, "pop"), pop) << "made once, then shared";
    ASSERT_TRUE(AudioClips::Get(*engine, "cheer"));
    EXPECT_NEAR(AudioClips::Get(*engine, "cheer")->length(), 1.21, 1e-4);
    ASSERT_TRUE(AudioClips::Get(*engine, "meow"));
    EXPECT_NEAR(AudioClips::Get(*engine, "meow")->length(), 0.5, 1e-9);
    // Names, not paths: climbing out of the folder, giving the folder in front, or naming the bank
    // file itself all find nothing, just like an unknown name. Each of the four leaves one line in
    // the log.
    for (const char* outside : {"nope", "../resources", "sounds/pop", "bank"}) {
        EXPECT_FALSE(AudioClips::Get(*engine, outside)) << outside;
    }
    EXPECT_EQ(engine->log().lines().size(), 4u) << "each missing name is reported once";
    // Asking again for a missing clip gives null again but adds no fifth line.
    EXPECT_FALSE(AudioClips::Get(*engine, "nope"));
    EXPECT_EQ(engine->log().lines().size(), 4u);
}

TEST_F(AudioContent, ClipFieldsOfATemplateResolveAndItsSourcePlaysOnAwake) {
    Write("templates/Speaker.json", R"({"name": "Speaker", "components": [
        {"type": "AudioSource", "fields": {"clip": "pop", "loop": true, "volume": 0.5}},
        {"type": "Jukebox", "fields": {"win": "meow", "tracks": ["cheer", null, "click"]}}]})");
    auto engine = Boot();
    SceneObject* speaker = engine->content().Instantiate("Speaker");
    ASSERT_TRUE(speaker);
    auto* source = speaker->GetComponent<AudioSource>();
    auto* box = speaker->GetComponent<Jukebox>();
    ASSERT_TRUE(source && box);
    EXPECT_EQ(source->clip, AudioClips::Get(*engine, "pop"));
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    // Already true before the first tick, so instantiating the template is enough to start the
    // source.
    EXPECT_TRUE(source->isPlaying()) << "sources play on awake unless told otherwise";
    EXPECT_EQ(box->win->name(), "meow");
    ASSERT_EQ(box->tracks.size(), 3u);
    EXPECT_EQ(box->tracks[0]->name(), "cheer");
    EXPECT_FALSE(box->tracks[1]);
    EXPECT_EQ(box->tracks[2]->name(), "click");
    engine->Tick();
    // The cast holds only as long as Boot's engine gets the null device; its voices() list lets
    // the test see what would be playing.
    auto& null = static_cast<NullAudioDevice&>(engine->system<AudioSystem>()->device());
    ASSERT_EQ(null.voices().size(), 1u);
    EXPECT_EQ(null.voices()[0].clip->name(), "pop");
}

// Six faults in five added files, one of which has two: a bad noise name and a clip name already
// taken by sounds/pop.json. All are reported in one pass, so a fault in one file does not stop the
// check of the others.
TEST_F(AudioContent, CheckerReportsUnknownClipsAndBrokenSounds) {
    Write("templates/Speaker.json", R"({"name": "Speaker", "components": [
        {"type": "AudioSource", "fields": {"clip": "poop"}}]})");
    Write("sounds/broken.json", R"({"layers": [{"wave": "sine", "freq": "Q4", "duration": 1}]})");
    Write("sounds/ui/more.json", R"({"clips": {"pop": {"layers": [{"noise": "white", "duration": 1}]},
                                               "bad": {"layers": [{"noise": "blue", "duration": 1}]}}})");
    Write("sounds/garbled.json", "{ not json");
    Write("sounds/short.wav", "RIFF");
    auto engine = Boot();
    auto errors = engine->content().CheckAll();
    // Compares whole messages, so the file, the position inside it and the wording are all fixed
    // by this test.
    auto has = [&](const std::string& text) {
        for (auto& e : errors)
            if (e == text) return true;
        return false;
    };
    std::string all;
    for (auto& e : errors) all += e + "\n";
    EXPECT_TRUE(
        has("templates/Speaker.json: /components/0/fields/clip: unknown sound clip \"poop\" "
            "(no sounds/poop.json, .wav or bank entry)"))
        << all;
    EXPECT_TRUE(has("sounds/broken.json: /layers/0/freq: unknown note \"Q4\" (write e.g. A4, F#3, Bb2)"))
        << all;
    EXPECT_TRUE(has("sounds/ui/more.json: /clips/bad/layers/0/noise: expected one of white, pink")) << all;
    EXPECT_TRUE(has("sounds/ui/more.json: sound clip \"pop\" is also defined in sounds/pop.json")) << all;
    EXPECT_TRUE(has("sounds/garbled.json: not valid JSON")) << all;
    EXPECT_TRUE(has("sounds/short.wav: not a WAV file")) << all;
    // The exact count makes sure the good files from SetUp cause no messages and that no fault is
    // reported twice.
    EXPECT_EQ(errors.size(), 6u) << all;
}

TEST(AudioDevices, HeadlessEngineNeverOpensTheSoundHardware) {
    Engine engine(EngineOptions{.headless = true});
    InstallAudio(engine);
    EXPECT_STREQ(engine.system<AudioSystem>()->device().name(), "null");
    // SDL_WasInit returns the flags of the subsystems that are up, so 0 means that audio was not
    // even initialised.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(AudioDevices, WindowWithoutSoundFallsBackToSilenceWithOneWarning) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The driver name is put into the environment first because SDL reads it when audio is
    // initialised. It is removed straight after InstallAudio so that later tests in this process
    // do not inherit it.
    Engine engine(EngineOptions{.headless = false});
    engine.log().echo = false;
    InstallAudio(engine);
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_STREQ(engine.system<AudioSystem>()->device().name(), "null");
    // An assertion that stops the test, since the next line reads the first entry of the log.
    ASSERT_EQ(engine.log().lines().size(), 1u);
    EXPECT_NE(engine.log().lines()[0].find("without sound"), std::string::npos) << engine.log().lines()[0];
}

// SDL's file-writing driver stands in for speakers: what the callback mixed lands in a file.
TEST(AudioDevices, SdlDeviceMixesPlayingSourcesInItsCallback) {
    const fs::path raw = fs::path(TABBY_TEST_TMP) / ("sdl-out-" + std::to_string(::getpid()) + ".raw");
    fs::create_directories(raw.parent_path());
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    {
        // The inner block ends the engine's life before the checks below it, which need the device
        // closed and the output file no longer in use.
        Engine engine(EngineOptions{.headless = false});
        engine.log().echo = false;
        InstallAudio(engine);
        ASSERT_STREQ(engine.system<AudioSystem>()->device().name(), "sdl")
            << (engine.log().lines().empty() ? "" : engine.log().lines()[0]);
        // One second of a constant level. Wherever the loop happens to be when the callback mixes,
        // the sample is 0.5, so the test does not depend on timing.
        std::vector<float> level(48000, 0.5f);
        AudioClips::Of(engine)->Add(std::make_shared<AudioClip>("hum", 48000, 1, level));
        auto* source = engine.CreateObject("speaker")->AddComponent<AudioSource>();
        source->clip = AudioClips::Get(engine, "hum");
        source->loop = true;
        source->Play();
        engine.Tick();
        // The callback runs on SDL's thread at the pace of the (file) device.
        bool heard = false;
        // Waits up to 100 times 20 ms, about two seconds, and stops at the first match. The file
        // is opened anew each time to see what has been written since.
        for (int i = 0; i < 100 && !heard; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::ifstream in(raw, std::ios::binary);
            float s;
            // Reads the file as plain floats and accepts a sample within 0.001 of the source's
            // level; silence written before the source started is simply passed over.
            while (in.read(reinterpret_cast<char*>(&s), sizeof s))
                if (std::abs(s - 0.5f) < 1e-3f) heard = true;
        }
        EXPECT_TRUE(heard) << "the source's level reached the device";
    }
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device was closed with its engine";
    fs::remove(raw);
}

}  // namespace
