// The player's settings file: values survive a restart, a broken file is kept aside, a crash loses nothing.
#include "platform/store/SettingsStore.h"

#include <cstring>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Emptying the folder matters for tests that call this in a loop with one name: every pass starts
// without the files of the pass before.
fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::path(TABBY_TEST_TMP) / ("store-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(SettingsStore, ValuesSurviveASaveAndAReload) {
    fs::path file = FreshDir("roundtrip") / "settings.json";
    {
        // The first store is destroyed before the second one is built, so the values below can
        // come only from the file.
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

TEST(SettingsStore, ReadingNeverCreatesAKey) {
    fs::path file = FreshDir("read") / "settings.json";
    SettingsStore store(file);
    // The fallback is returned but not stored. If it were stored, the key would exist, the store
    // would be dirty and Save would write a file.
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_FALSE(store.dirty());
    // Saving with no changes counts as a success and does not touch the disk.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(file)) << "nothing to write";
}

TEST(SettingsStore, WritesAreVisibleAtOnceAndReachDiskOnlyOnSave) {
    fs::path file = FreshDir("visible") / "settings.json";
    SettingsStore store(file);
    store.SetInt("CompletedLevels", 3);
    EXPECT_EQ(store.GetInt("CompletedLevels"), 3);
    // This store loads while there is no file yet, so it must not see the other store's unsaved
    // value. It also does not notice the later save by itself; it takes Reload to pick that up.
    SettingsStore other(file);
    EXPECT_FALSE(other.HasKey("CompletedLevels"));
    store.Save();
    other.Reload();
    EXPECT_EQ(other.GetInt("CompletedLevels"), 3);
}

struct CorruptCase {
    // This becomes part of both the test name and the folder name. The test framework accepts only
    // letters, digits and underscores in it.
    const char* name;
    const char* bytes;
};
class CorruptFile : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptFile, IsKeptAsideWithOneWarningAndReadAsEmpty) {
    fs::path dir = FreshDir(std::string("corrupt-") + GetParam().name);
    fs::path file = dir / "settings.json";
    std::ofstream(file) << GetParam().bytes;
    std::vector<std::string> warnings;
    // The file is read inside the constructor, so the warning callback has to be passed in there;
    // one set afterwards would miss the warning.
    SettingsStore store(file, [&](const std::string& w) { warnings.push_back(w); });
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(store.GetInt("levelNumber", 1), 1);
    // The broken file is moved, not copied, which frees the name for the next save.
    EXPECT_FALSE(fs::exists(file));
    fs::path aside = dir / "settings.json.corrupt-1";
    ASSERT_TRUE(fs::exists(aside));
    std::ifstream in(aside);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, GetParam().bytes) << "the broken file is kept as it was";
    // The game goes on and can save again.
    store.SetInt("levelNumber", 2);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(file).GetInt("levelNumber"), 2);
}

// These cases fail at different stages. 1e400 is too large for a double, so the number itself
// cannot be read, while 1e300 is a readable double that no int can hold, so converting it without
// a range check would be undefined behaviour. An empty file counts as broken too.
INSTANTIATE_TEST_SUITE_P(Files, CorruptFile,
                         ::testing::Values(CorruptCase{"Truncated", "{\"format\": 1, \"ints\": {\"levelNumber\": 3"},
                                           CorruptCase{"NotJson", "\x01\x02garbage"},
                                           CorruptCase{"WrongFormat", "{\"format\": 99, \"ints\": {}}"},
                                           CorruptCase{"NotAnObject", "[1, 2]"},
                                           CorruptCase{"NumberBeyondDouble", "{\"format\": 1, \"floats\": {\"a\": 1e400}}"},
                                           CorruptCase{"HugeFormat", "{\"format\": 1e300, \"ints\": {\"a\": 1}}"},
                                           CorruptCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStore, ASecondCorruptFileDoesNotOverwriteTheFirstKeptOne) {
    fs::path dir = FreshDir("twice");
    fs::path file = dir / "settings.json";
    std::ofstream(file) << "first";
    // Building this store moves "first" to corrupt-1 and frees the path, so the next line writes a
    // new file. The second store must then find number 1 taken and use 2.
    SettingsStore a(file);
    std::ofstream(file) << "second";
    SettingsStore b(file);
    EXPECT_TRUE(fs::exists(dir / "settings.json.corrupt-1"));
    EXPECT_TRUE(fs::exists(dir / "settings.json.corrupt-2"));
}

// Binary mode returns the bytes unchanged. A file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// One wrong value in the player's file: every other key is kept; the value is converted where it is plainly
// meant, else dropped, with one warning that names it.
struct ValueCase {
    const char* name;
    const char* levelNumber;     // the JSON written for ints/levelNumber
    std::optional<int> expected;  // what it reads as (nullopt: dropped)
};
class OneBadValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(OneBadValue, CostsOnlyItselfWithOneWarningNamingTheKey) {
    fs::path dir = FreshDir(std::string("value-") + GetParam().name);
    fs::path file = dir / "settings.json";
    // The value is inserted without quotes, so each case decides its own JSON type: "\"5\"" gives
    // a text and 5.0 a number. It sits among valid keys of all three sections, which must come
    // through untouched.
    std::ofstream(file) << R"({"format": 1, "ints": {"CompletedLevels": 7, "levelNumber": )" << GetParam().levelNumber
                        << R"(}, "floats": {"volume": 0.5}, "strings": {"PurchaseCostumeNumber": "0,2"}})";
    std::vector<std::string> warnings;
    SettingsStore store(file, [&](const std::string& w) { warnings.push_back(w); });
    // The next line reads warnings[0], so the test has to stop here if there is none.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("levelNumber"), std::string::npos) << warnings[0];
    EXPECT_TRUE(fs::exists(file)) << "the file is read, not moved aside";
    EXPECT_EQ(store.GetInt("CompletedLevels"), 7);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_EQ(store.GetString("PurchaseCostumeNumber"), "0,2");
    // A dropped value leaves the key absent, not set to 0, so the caller's own default applies.
    EXPECT_EQ(store.HasKey("levelNumber"), GetParam().expected.has_value());
    if (GetParam().expected) {
        EXPECT_EQ(store.GetInt("levelNumber", -1), *GetParam().expected);
    }
}

// Only whole numbers within the int range are converted, whether written as text or as 5.0; 2.5 is
// dropped, not rounded. -2147483649 is one below the smallest 32-bit int, so it checks the exact
// edge, while 1e300 has to be range-checked before any cast.
INSTANTIATE_TEST_SUITE_P(Values, OneBadValue,
                         ::testing::Values(
                             // clang-format off
                             ValueCase{"Text",          "\"5\"",         5},
                             ValueCase{"WholeFloat",    "5.0",           5},
                             ValueCase{"Fraction",      "2.5",           std::nullopt},
                             ValueCase{"Bool",          "true",          std::nullopt},
                             ValueCase{"Null",          "null",          std::nullopt},
                             ValueCase{"List",          "[5]",           std::nullopt},
                             ValueCase{"WordText",      "\"five\"",      std::nullopt},
                             ValueCase{"BeyondInt32",   "1000000000000", std::nullopt},
                             ValueCase{"BelowInt32",    "-2147483649",   std::nullopt},
                             ValueCase{"HugeFloat",     "1e300",         std::nullopt}
                             // clang-format on
                             ),
                         [](const auto& info) { return std::string(info.param.name); });

// Whole-file oddities that are not worth the player's progress.
TEST(SettingsStore, AFormatWrittenAsTextOrASectionOfTheWrongKindKeepsTheRest) {
    struct Case {
        const char* text;
        size_t warnings;
    };
    // A format given as text or left out is still read as the current one. A key present in both
    // ints and strings keeps its int, and a section that is a list or is unknown costs only
    // itself.
    const Case cases[] = {
        {R"({"format": "1", "ints": {"levelNumber": 4}})", 1},
        {R"({"ints": {"levelNumber": 4}})", 1},
        {R"({"format": 1, "ints": {"levelNumber": 4}, "floats": [1, 2]})", 1},
        {R"({"format": 1, "ints": {"levelNumber": 4}, "strings": {"levelNumber": "x"}})", 1},
        {R"({"format": 1, "ints": {"levelNumber": 4}, "extra": 1})", 1},
    };
    for (const Case& c : cases) {
        fs::path file = FreshDir("whole") / "settings.json";
        std::ofstream(file) << c.text;
        std::vector<std::string> warnings;
        SettingsStore store(file, [&](const std::string& w) { warnings.push_back(w); });
        EXPECT_EQ(warnings.size(), c.warnings) << c.text;
        EXPECT_EQ(store.GetInt("levelNumber"), 4) << c.text;
        EXPECT_TRUE(fs::exists(file)) << c.text;
    }
}

// What the store writes it reads back the same: no value it accepts becomes one it refuses.
TEST(SettingsStore, NothingItAcceptsIsSavedAsSomethingItRefuses) {
    fs::path file = FreshDir("finite") / "settings.json";
    // The largest float is about 3.4e38, so 1e39 is a valid double that would turn into infinity.
    // -1e-30 is small but well within a float's range, so it must not be dropped.
    std::ofstream(file) << R"({"format": 1, "floats": {"big": 1e39, "fine": 3.5, "small": -1e-30}})";
    std::vector<std::string> warnings;
    SettingsStore store(file, [&](const std::string& w) { warnings.push_back(w); });
    EXPECT_EQ(warnings.size(), 1u) << "1e39 does not fit a float";
    EXPECT_FALSE(store.HasKey("big"));
    store.SetFloat("volume", 0.75f);
    // A refused value must leave the earlier 0.75 in place. For speed, which has no earlier value,
    // the key must not come into being at all.
    store.SetFloat("volume", std::nanf(""));
    store.SetFloat("speed", INFINITY);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.75f) << "a value that cannot be saved is refused";
    EXPECT_FALSE(store.HasKey("speed"));
    ASSERT_TRUE(store.Save());
    // The JSON library writes NaN and infinity as null, so a null in the file would mean that such
    // a value had slipped through. On the next load it would be a value of the wrong type.
    EXPECT_EQ(ReadAll(file).find("null"), std::string::npos) << ReadAll(file);
    warnings.clear();
    SettingsStore again(file, [&](const std::string& w) { warnings.push_back(w); });
    EXPECT_TRUE(warnings.empty());
    EXPECT_FLOAT_EQ(again.GetFloat("fine"), 3.5f);
    EXPECT_FLOAT_EQ(again.GetFloat("small"), -1e-30f);
    EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.75f);
}

// A save killed before its rename leaves a temporary file; the next start removes it, but never the one
// of a save still in progress in a live process.
TEST(SettingsStore, ATemporaryFileOfAKilledSaveIsRemovedAtTheNextStart) {
    fs::path dir = FreshDir("stale");
    fs::path file = dir / "settings.json";
    // This child exists only to supply the id of a process that has ended. The parent waits for
    // it, because an ended child that has not been waited for still holds its id and would look
    // alive.
    pid_t dead = ::fork();
    // _exit leaves without running the exit handlers and stream flushes inherited from the test
    // program.
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const fs::path stale = dir / ("settings.json.tmp-" + std::to_string(dead));
    const fs::path live = dir / "settings.json.tmp-1";  // pid 1 is always running
    // No process can have this id on Linux, so the different base name is the only thing that
    // keeps the file from being removed.
    const fs::path other = dir / "other.json.tmp-99999999";
    for (const auto& f : {stale, live, other}) std::ofstream(f) << "{\"format\": 1";
    SettingsStore store(file);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(other)) << "only the store's own temporary files are touched";
}

// Things at the settings file's place that are not a settings file: none hangs the start, costs memory or
// floods the log; each is kept aside and the game starts fresh.
TEST(SettingsStore, APipeAHugeFileOrANestOfBracketsIsKeptAsideQuickly) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // Opening a pipe for reading waits until someone writes, so the kind of file has to be checked
    // before it is opened. The huge file is one byte over the limit, the nested one challenges a
    // parser that recurses on every bracket, and the long text ends in a control character that
    // JSON does not allow inside a string.
    const Case cases[] = {
        {"pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }},
        {"folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
        {"huge", [](const fs::path& f) { std::ofstream(f) << std::string(SettingsStore::kMaxFileBytes + 1, '['); }},
        {"nested", [](const fs::path& f) { std::ofstream(f) << std::string(100000, '['); }},
        {"long-text", [](const fs::path& f) {
             std::ofstream(f) << "{\"format\": 1, \"strings\": {\"a\": \"" << std::string(500000, 'x') << "\x01";
         }},
    };
    for (const Case& c : cases) {
        fs::path dir = FreshDir(std::string("odd-") + c.name);
        fs::path file = dir / "settings.json";
        c.make(file);
        std::vector<std::string> warnings;
        SettingsStore store(file, [&](const std::string& w) { warnings.push_back(w); });
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        // The bound leaves room for two shortened quotes and 300 characters of other text. A
        // warning that quoted the 500,000-character string in full would far exceed it.
        EXPECT_LT(warnings[0].size(), 2 * SettingsStore::kMaxQuotedChars + 300) << c.name;
        EXPECT_TRUE(fs::exists(dir / "settings.json.corrupt-1")) << c.name;
        store.SetInt("levelNumber", 2);
        ASSERT_TRUE(store.Save()) << c.name;
        // The save must create an ordinary file, not write into the pipe or folder that stood here
        // before.
        EXPECT_TRUE(fs::is_regular_file(file)) << c.name;
        EXPECT_EQ(SettingsStore(file).GetInt("levelNumber"), 2) << c.name;
    }
}

// A settings file the player linked elsewhere stays a link: the save lands where it points.
TEST(SettingsStore, ASaveWritesThroughASymbolicLink) {
    fs::path dir = FreshDir("link");
    fs::create_directories(dir / "synced");
    fs::path file = dir / "settings.json";
    // A relative link target is resolved from the folder that holds the link, so this points to
    // synced/tabby.json inside dir and not below the working directory.
    fs::create_symlink("synced/tabby.json", file);  // dangling until the first save
    {
        SettingsStore store(file);
        store.SetInt("levelNumber", 3);
        ASSERT_TRUE(store.Save());
    }
    // Renaming a temporary file onto the link's own path would replace the link with a regular
    // file. The save has to work out the target first and rename there.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(SettingsStore(dir / "synced/tabby.json").GetInt("levelNumber"), 3);
    // The first save went through a dangling link; this one goes through a link whose target
    // exists, and both must behave the same.
    SettingsStore again(file);
    again.SetInt("levelNumber", 4);
    ASSERT_TRUE(again.Save());
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(SettingsStore(dir / "synced/tabby.json").GetInt("levelNumber"), 4);
}

// A refused save is never silent, and it names what the system said about the call that failed.
TEST(SettingsStore, AFailedSaveSaysTheSystemsReasonAndIsTriedAgain) {
    fs::path dir = FreshDir("refused");
    std::ofstream(dir / "notafolder") << "x";
    // The parent in this path is an ordinary file, so the system answers ENOTDIR. This fails for
    // every user, while a folder with its permissions removed would not stop root.
    SettingsStore store(dir / "notafolder" / "settings.json");
    std::vector<std::string> heard;
    store.SetSaveFailureListener([&](const std::string& m) { heard.push_back(m); });
    store.SetInt("levelNumber", 2);
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NE(heard[0].find(std::strerror(ENOTDIR)), std::string::npos) << heard[0];
    EXPECT_EQ(store.saveError(), heard[0]);
    EXPECT_TRUE(store.dirty()) << "the next save tries again";

    // A full disk, as a file-size limit in a child process: the reason is the write's, not a later call's.
    int pipeFd[2];
    // A child has its own copy of memory, so its error text has to come back through a pipe. The
    // limit is set in the child because it would otherwise apply to the rest of the test run.
    ASSERT_EQ(::pipe(pipeFd), 0);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFd[0]);
        // Going over the file-size limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored, the write fails with EFBIG and the store can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // Sixteen bytes are far too few for the 1000-character value below. The limit applies to
        // regular files and not to pipes, so the message still reaches the parent.
        rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SettingsStore full(dir / "settings.json");
        full.SetString("padding", std::string(1000, 'x'));
        full.Save();
        (void)!::write(pipeFd[1], full.saveError().data(), full.saveError().size());
        ::_exit(0);
    }
    ::close(pipeFd[1]);
    std::string said;
    char buffer[256];
    // The loop ends when read reports end of file, which happens only once every write end is
    // closed. The parent therefore has to close its own copy before reading.
    for (ssize_t n; (n = ::read(pipeFd[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
    ::close(pipeFd[0]);
    ::waitpid(child, nullptr, 0);
    EXPECT_NE(said.find(std::strerror(EFBIG)), std::string::npos) << said;
    EXPECT_NE(said.find("cannot write"), std::string::npos) << said;
    // No store has been opened on this folder since the failure, so the failed save itself must
    // have removed its temporary file.
    for (auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

// A child process saves over and over; it is killed at a different moment each round. Whatever
// moment it dies at, the file on disk is a complete save.
TEST(SettingsStore, AKillDuringASaveNeverLeavesAnUnreadableFile) {
    fs::path dir = FreshDir("kill");
    fs::path file = dir / "settings.json";
    {
        // The seed puts a complete file in place before the first kill. Without it, a child killed
        // before its first save had finished would leave no file, and the check for "round" would
        // fail.
        SettingsStore seed(file);
        seed.SetInt("round", -1);
        seed.Save();
    }
    const char* rounds = std::getenv("TABBY_KILL_ROUNDS");
    // Unset or empty means 40 rounds. Text that is not a number reads as 0 and is raised to 1, as
    // is a negative number, so the loop runs at least once.
    const int count = rounds && *rounds ? std::max(1, std::atoi(rounds)) : 40;
    // The pause before the kill is 200 + (round * 137) % 3000 microseconds, so between 200 and
    // 3199. Round 1 waits 337, round 21 waits 3077, and round 22 wraps around to 214.
    for (int round = 0; round < count; ++round) {
        int pipeFd[2];
        ASSERT_EQ(::pipe(pipeFd), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFd[0]);
            SettingsStore store(file);
            // The byte tells the parent that the store has loaded. The pause is counted from
            // there, so the kill falls among the saves and not during the child's start.
            char ready = 1;
            (void)!::write(pipeFd[1], &ready, 1);
            for (int i = 0;; ++i) {
                store.SetInt("round", i);
                // A bulky value so each save takes a while.
                store.SetString("padding", std::string(20000 + i % 7, 'x'));
                store.Save();
            }
        }
        ::close(pipeFd[1]);
        char ready;
        // This blocks until the child is ready. If the child dies first, read returns 0, because
        // the parent has already closed its own write end, and the test fails instead of hanging.
        ASSERT_EQ(::read(pipeFd[0], &ready, 1), 1);
        ::close(pipeFd[0]);
        ::usleep(static_cast<useconds_t>(200 + round * 137 % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        std::vector<std::string> warnings;
        // Opening the store does two things here: it loads the file, which must give no warning,
        // and it removes the killed child's temporary file, which the loop below relies on.
        SettingsStore after(file, [&](const std::string& w) { warnings.push_back(w); });
        ASSERT_TRUE(warnings.empty()) << "round " << round << ": " << warnings.front();
        EXPECT_TRUE(after.HasKey("round"));
        // The killed save's temporary file is gone once the store started again.
        for (auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
                << "round " << round << ": " << entry.path();
    }
}

}  // namespace
