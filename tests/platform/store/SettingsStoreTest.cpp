// The player's settings file: values survive a restart, a broken file is kept aside, a crash loses nothing.
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Exercises SettingsStore on real files: a test gets its own directory, opens a store on a
// settings.json inside it, and judges the outcome through a second store on the same path or by
// looking at the directory. Set calls change only memory and Save writes the file, so a second
// store sees a value only once it has been saved and loaded. The corruption tests put bad bytes on
// disk before the constructor runs, because the constructor is what loads the file. The last test
// forks a child and kills it while it saves. Directory names carry the process id, so test
// processes running side by side do not share files, and leftovers under the same name are deleted
// first.
fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::path(TABBY_TEST_TMP) / ("store-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The inner scope destroys the first store before the second opens, so the values can only have
// come from disk.
TEST(SettingsStore, ValuesSurviveASaveAndAReload) {
    fs::path file = FreshDir("roundtrip") / "settings.json";
    {
        SettingsStore store(file);
        store.SetInt("levelNumber", 4);
        store.SetFloat("volume", 0.25f);
        store.SetString("PurchaseCostumeNumber", "0,2");
        EXPECT_TRUE(store.Save());
    }
    SettingsStore again(file);
    EXPECT_EQ(again.GetInt("levelNumber", 1), 4);
    EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.25f);
    EXPECT_EQ(again.GetString("PurchaseCostumeNumber"), "0,2");
}

// Reading with a default must not mark the store dirty. Save on a clean store still returns true,
// but it writes no file.
TEST(SettingsStore, ReadingNeverCreatesAKey) {
    fs::path file = FreshDir("read") / "settings.json";
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(file)) << "nothing to write";
}

TEST(SettingsStore, WritesAreVisibleAtOnceAndReachDiskOnlyOnSave) {
    fs::path file = FreshDir("visible") / "settings.json";
    SettingsStore store(file);
    store.SetInt("CompletedLevels", 3);
    EXPECT_EQ(store.GetInt("CompletedLevels"), 3);
    // This store loads before anything has been saved, so it has to call Reload later to pick up
    // the value.
    SettingsStore other(file);
    EXPECT_FALSE(other.HasKey("CompletedLevels"));
    store.Save();
    other.Reload();
    EXPECT_EQ(other.GetInt("CompletedLevels"), 3);
}

struct CorruptCase {
    const char* name;
    const char* bytes;
};
class CorruptFile : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptFile, IsKeptAsideWithOneWarningAndReadAsEmpty) {
    fs::path dir = FreshDir(std::string("corrupt-") + GetParam().name);
    fs::path file = dir / "settings.json";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the store below loads them.
    std::ofstream(file) << GetParam().bytes;
    std::vector<std::string> warnings;
    SettingsStore store(file, [&](const std::string& w) { warnings.push_back(w); });
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(store.GetInt("levelNumber", 1), 1);
    EXPECT_FALSE(fs::exists(file));
    fs::path aside = dir / "settings.json.corrupt-1";
    ASSERT_TRUE(fs::exists(aside));
    std::ifstream in(aside);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    // The comparison stops at the first zero byte of the parameter, so a case must not contain one
    // in the middle.
    EXPECT_EQ(kept, GetParam().bytes) << "the broken file is kept as it was";
    // The game goes on and can save again.
    store.SetInt("levelNumber", 2);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(file).GetInt("levelNumber"), 2);
}

// Each case fails at a different stage: JSON cut short, bytes that are not JSON, a format number
// that is not accepted, a string where an int belongs, and a file of zero length. The case names
// become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, CorruptFile,
                         ::testing::Values(CorruptCase{"Truncated", "{\"format\": 1, \"ints\": {\"levelNumber\": 3"},
                                           CorruptCase{"NotJson", "\x01\x02garbage"},
                                           CorruptCase{"WrongFormat", "{\"format\": 99, \"ints\": {}}"},
                                           CorruptCase{"WrongType", "{\"format\": 1, \"ints\": {\"a\": \"x\"}}"},
                                           CorruptCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStore, ASecondCorruptFileDoesNotOverwriteTheFirstKeptOne) {
    fs::path dir = FreshDir("twice");
    fs::path file = dir / "settings.json";
    std::ofstream(file) << "first";
    // Opening the store moves "first" away, so the next line creates a new file instead of
    // overwriting the kept one.
    SettingsStore a(file);
    std::ofstream(file) << "second";
    SettingsStore b(file);
    EXPECT_TRUE(fs::exists(dir / "settings.json.corrupt-1"));
    EXPECT_TRUE(fs::exists(dir / "settings.json.corrupt-2"));
}

// A child process saves over and over; it is killed at a different moment each round. Whatever
// moment it dies at, the file on disk is a complete save.
TEST(SettingsStore, AKillDuringASaveNeverLeavesAnUnreadableFile) {
    fs::path dir = FreshDir("kill");
    fs::path file = dir / "settings.json";
    {
        // Puts one complete save on disk before the first kill, so "round" must be readable even
        // if a child dies before finishing any save.
        SettingsStore seed(file);
        seed.SetInt("round", -1);
        seed.Save();
    }
    // The wait before the kill is 200 + (round * 137) % 3000 microseconds: 200 in round 0, 337 in
    // round 1, and 214 in round 22, where 3014 wraps to 14.
    for (int round = 0; round < 40; ++round) {
        int pipeFd[2];
        ASSERT_EQ(::pipe(pipeFd), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFd[0]);
            SettingsStore store(file);
            // One byte tells the parent that the store is open and saving is about to start, so
            // the wait is not used up by process start-up.
            char ready = 1;
            (void)!::write(pipeFd[1], &ready, 1);
            // The loop has no exit: the child ends only by the signal, and so cannot fall through
            // into the parent's checks.
            for (int i = 0;; ++i) {
                store.SetInt("round", i);
                // A bulky value so each save takes a while.
                store.SetString("padding", std::string(20000 + i % 7, 'x'));
                store.Save();
            }
        }
        ::close(pipeFd[1]);
        char ready;
        // Blocks until the child is ready. The parent has already closed its own write end, so a
        // child that died early gives 0 here instead of a hang.
        ASSERT_EQ(::read(pipeFd[0], &ready, 1), 1);
        ::close(pipeFd[0]);
        ::usleep(static_cast<useconds_t>(200 + round * 137 % 3000));
        ::kill(child, SIGKILL);
        // Waiting for the child reaps it and makes sure it has stopped writing before the file is
        // opened below.
        int status = 0;
        ::waitpid(child, &status, 0);

        std::vector<std::string> warnings;
        SettingsStore after(file, [&](const std::string& w) { warnings.push_back(w); });
        ASSERT_TRUE(warnings.empty()) << "round " << round << ": " << warnings.front();
        EXPECT_TRUE(after.HasKey("round"));
        // Leftover temporary files from the killed save are harmless; clean them for the next round.
        for (auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().find(".tmp-") != std::string::npos) fs::remove(entry.path());
    }
}

}  // namespace
