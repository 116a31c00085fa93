// Described clips make their samples only for a device that sounds, keep them in the data folder's sound
// cache, and never trust a cache entry that is broken or a cache folder that cannot be written: each costs
// one warning and the clip is synthesised again, sounding the same.
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipSynthesizer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SoundCache.h"
#include "platform/content/Library.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <fstream>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Speakers that read every sample they are handed, as the SDL device's mixer does.
class ListeningDevice : public AudioDevice {
  public:
    const char* name() const override { return "listening"; }
    void Submit(const std::vector<AudioVoice>& voices, float) override {
        for (const AudioVoice& v : voices) {
            EXPECT_TRUE(v.clip->HasSamples()) << v.clip->name() << " reached the device without samples";
            heard.push_back(v.clip->name());
        }
    }
    std::vector<std::string> heard;
};

constexpr const char* kPop = R"({"layers": [{"wave": "sine", "sweep": [600, 150], "duration": 0.08}]})";
constexpr const char* kHiss = R"({"layers": [{"noise": "pink", "duration": 0.05}]})";

class SoundCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::path(TABBY_TEST_TMP) / ("sound-cache-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        content = root / "content";
        data = root / "data";
        fs::create_directories(content / "sounds");
        fs::create_directories(data);
        std::ofstream(content / "resources.json") << R"({"scenes": []})";
        std::ofstream(content / "sounds/pop.json") << kPop;
        std::ofstream(content / "sounds/hiss.json") << kHiss;
    }
    void TearDown() override {
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root);
    }

    // An engine on the test's folders; `sounding` gives it speakers, otherwise the headless null device.
    std::unique_ptr<Engine> Boot(bool sounding, std::shared_ptr<SoundBank> bank = nullptr) {
        auto e = std::make_unique<Engine>(EngineOptions{.dataDir = data, .contentDir = content});
        e->log().echo = false;
        std::unique_ptr<AudioDevice> device;
        if (sounding) {
            auto listening = std::make_unique<ListeningDevice>();
            speakers = listening.get();
            device = std::move(listening);
        } else {
            device = std::make_unique<NullAudioDevice>();
        }
        InstallAudio(*e, std::move(device));
        if (bank) AudioClips::Of(*e)->ShareBank(bank);
        std::vector<std::string> errors;
        EXPECT_TRUE(e->content().LoadIndex(errors)) << (errors.empty() ? "" : errors.front());
        return e;
    }
    // Plays `clip` once and ticks until it has reached the device.
    static AudioClipPtr Play(Engine& engine, const std::string& clip) {
        auto* source = engine.CreateObject("speaker")->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = AudioClips::Get(engine, clip);
        source->Play();
        engine.Tick();
        return source->clip;
    }
    // The samples a fresh synthesis gives.
    static std::vector<float> Synthesised(const std::string& name, const char* text) {
        std::vector<std::string> errors;
        auto description = SoundDescription::Parse(nlohmann::json::parse(text), errors);
        return ClipSynthesizer::Synthesise(*description, name);
    }
    static uint64_t KeyOf(const std::string& name, const char* text) {
        return ClipSynthesizer::CacheKey(name, nlohmann::json::parse(text));
    }
    fs::path Entry(const std::string& name, const char* text) const {
        return data / AudioSystem::kSoundCacheFolder / SoundCache::EntryName(KeyOf(name, text));
    }
    static std::vector<std::string> Warnings(Engine& engine) {
        std::vector<std::string> lines;
        for (const std::string& line : engine.log().lines())
            if (line.find("sound cache") != std::string::npos) lines.push_back(line);
        return lines;
    }
    static std::vector<char> Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const fs::path& file, const std::vector<char>& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // The names in the cache folder, temporary files included.
    std::vector<std::string> CacheFiles() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (auto& f : fs::directory_iterator(data / AudioSystem::kSoundCacheFolder, ec))
            names.push_back(f.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root, content, data;
    ListeningDevice* speakers = nullptr;
};

TEST_F(SoundCacheTest, HeadlessPlayKnowsTheLengthButSynthesisesNothing) {
    auto engine = Boot(false);
    AudioClipPtr pop = Play(*engine, "pop");
    ASSERT_TRUE(pop);
    EXPECT_NEAR(pop->length(), 0.09, 1e-4) << "the length comes from the description";
    EXPECT_FALSE(pop->HasSamples());
    for (int i = 0; i < 10; ++i) engine->Tick();
    EXPECT_FALSE(pop->HasSamples());
    EXPECT_TRUE(CacheFiles().empty());
    EXPECT_TRUE(engine->content().CheckAll().empty())
        << "the check reads descriptions, it does not play them";
    EXPECT_FALSE(pop->HasSamples());
}

TEST_F(SoundCacheTest, FirstPlayMakesTheSamplesOnceAndTheNextLaunchReadsThem) {
    {
        auto engine = Boot(true);
        AudioClipPtr pop = Play(*engine, "pop");
        EXPECT_EQ(speakers->heard, std::vector<std::string>{"pop"});
        EXPECT_EQ(pop->samples(), Synthesised("pop", kPop));
        EXPECT_EQ(CacheFiles(), std::vector<std::string>{Entry("pop", kPop).filename().string()})
            << "only the clip that was played is made";
        EXPECT_TRUE(Warnings(*engine).empty());
    }
    // The next launch must take the entry as it is: one of the same key with other samples shows it did.
    SoundCache planted(data / AudioSystem::kSoundCacheFolder, [](const std::string& w) { FAIL() << w; });
    const std::vector<float> marked(Synthesised("pop", kPop).size(), 0.25f);
    ASSERT_TRUE(planted.Write(KeyOf("pop", kPop), {44100, 1, static_cast<int64_t>(marked.size())}, marked));
    auto engine = Boot(true);
    EXPECT_EQ(Play(*engine, "pop")->samples(), marked);
    EXPECT_TRUE(Warnings(*engine).empty());
}

// Every way an entry can be wrong: each is noticed, warned about once, made again and rewritten.
TEST_F(SoundCacheTest, BrokenEntriesAreMadeAgainWithOneWarningEach) {
    {
        auto engine = Boot(true);
        Play(*engine, "pop");
    }
    const fs::path entry = Entry("pop", kPop);
    const std::vector<char> good = Bytes(entry);
    ASSERT_GT(good.size(), 48u);
    auto with = [&](size_t at, char value) {
        std::vector<char> b = good;
        b[at] = value;
        return b;
    };
    struct Case {
        const char* what;
        std::vector<char> bytes;
        const char* warning;
    };
    // clang-format off
    const Case cases[] = {
        {"cut mid-samples",   std::vector<char>(good.begin(), good.end() - 100), "truncated"},
        {"cut mid-header",    std::vector<char>(good.begin(), good.begin() + 20), "truncated"},
        {"empty",             {},                                                "truncated"},
        {"longer",            [&] { auto b = good; b.resize(b.size() + 4); return b; }(), "too long"},
        {"not an entry",      with(0, 'X'),                                      "not a sound cache entry"},
        {"another format",    with(8, 7),                                        "another version"},
        {"older synthesiser", with(12, static_cast<char>(ClipSynthesizer::kVersion + 1)), "another version"},
        {"another sound",     with(16, static_cast<char>(good[16] ^ 1)),         "holds the sound"},
        {"another rate",      with(24, static_cast<char>(good[24] ^ 1)),         "rate, channels or length"},
        {"a flipped sample",  with(good.size() - 7, static_cast<char>(good[good.size() - 7] ^ 0x10)), "checksum"},
    };
    // clang-format on
    const std::vector<float> expected = Synthesised("pop", kPop);
    for (const Case& c : cases) {
        Put(entry, c.bytes);
        auto engine = Boot(true);
        EXPECT_EQ(Play(*engine, "pop")->samples(), expected) << c.what;
        const auto warnings = Warnings(*engine);
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        EXPECT_NE(warnings[0].find(entry.string()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << c.what << ": " << warnings[0];
        EXPECT_EQ(Bytes(entry), good) << c.what << ": the entry is rewritten whole";
    }
}

// A folder that cannot be written: one warning for the run, however many clips play, and every clip
// still sounds as it should.
TEST_F(SoundCacheTest, UnwritableCacheFolderCostsOneWarningAndTheSoundsStillPlay) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::function<void(SoundCache&)> inject;
        const char* reason;
        bool notAsRoot = false;  // root writes into a read-only folder
    };
    const fs::path folder = data / AudioSystem::kSoundCacheFolder;
    const Case cases[] = {
        {"a file where the folder goes", [&] { std::ofstream(folder) << "x"; }, nullptr, "Not a directory"},
        {"a full disk", nullptr,
         [](SoundCache& cache) {
             // The disk fills after the header: a part of the entry has been written when it fails.
             cache.SetWriteBytes([](int fd, const void* bytes, size_t size) -> ssize_t {
                 if (size <= 48) return ::write(fd, bytes, size);
                 errno = ENOSPC;
                 return -1;
             });
         },
         "No space left on device"},
        {"a read-only folder",
         [&] {
             fs::create_directories(folder);
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         },
         nullptr, "Permission denied", true},
    };
    for (const Case& c : cases) {
        if (c.notAsRoot && ::geteuid() == 0) continue;
        fs::remove_all(data);
        fs::create_directories(data);
        if (c.spoil) c.spoil();
        auto engine = Boot(true);
        if (c.inject) c.inject(*AudioClips::Of(*engine)->cache());
        EXPECT_EQ(Play(*engine, "pop")->samples(), Synthesised("pop", kPop)) << c.what;
        EXPECT_EQ(Play(*engine, "hiss")->samples(), Synthesised("hiss", kHiss)) << c.what;
        const auto warnings = Warnings(*engine);
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        EXPECT_NE(warnings[0].find(c.reason), std::string::npos) << c.what << ": " << warnings[0];
        EXPECT_FALSE(AudioClips::Of(*engine)->cache()->writable());
        if (fs::is_directory(folder)) {
            EXPECT_TRUE(CacheFiles().empty()) << c.what << ": no entry and no temporary file is left";
        }
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    }
}

// The bot plays each entry in an engine of its own: engines sharing a bank make a clip once.
TEST_F(SoundCacheTest, EnginesSharingABankShareTheirClips) {
    auto bank = std::make_shared<SoundBank>();
    AudioClipPtr first;
    {
        auto engine = Boot(true, bank);
        first = Play(*engine, "pop");
    }
    fs::remove_all(data / AudioSystem::kSoundCacheFolder);
    auto again = Boot(false, bank);
    EXPECT_EQ(AudioClips::Get(*again, "pop"), first);
    EXPECT_TRUE(AudioClips::Get(*again, "pop")->HasSamples());
    auto own = Boot(false);
    EXPECT_NE(AudioClips::Get(*own, "pop"), first) << "an engine without the bank makes its own";
}

// Sound draws nothing from the game's random stream, so whether and when a clip is made cannot move
// what the game does.
TEST_F(SoundCacheTest, MakingSamplesLeavesTheGamesRandomStreamAlone) {
    auto quiet = Boot(false);
    auto sounding = Boot(true);
    for (Engine* e : {quiet.get(), sounding.get()}) {
        e->random().Seed(42);
        Play(*e, "hiss");
        Play(*e, "pop");
    }
    EXPECT_TRUE(AudioClips::Get(*sounding, "hiss")->HasSamples());
    EXPECT_FALSE(AudioClips::Get(*quiet, "hiss")->HasSamples());
    EXPECT_EQ(quiet->random().NextU64(), sounding->random().NextU64());
}

}  // namespace
