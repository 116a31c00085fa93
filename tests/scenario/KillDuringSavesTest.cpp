// The real program killed at random moments while it plays and saves (every other time just as a save is
// under way), over and over in one data folder:
// the settings file is always readable, never older than the last save seen complete, and a killed save's
// temporary file is gone after the next start. TABBY_KILL_ROUNDS sets the number of kills (a few by
// default; run it with 500 by hand after touching the store).
#include "platform/store/SettingsStore.h"
#include "scenario/ProgramRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace {

struct Snapshot {
    std::string bytes;
    struct timespec mtime {};
    bool present = false;
};

bool Older(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The settings file as a reader sees it now: saves replace it by a rename, so a read that started and
// ended on the same file is one complete save.
Snapshot Take(const fs::path& file) {
    for (;;) {
        Snapshot s;
        struct stat before {
        }, after{};
        if (::stat(file.c_str(), &before) != 0) return s;
        std::ifstream in(file, std::ios::binary);
        s.bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (::stat(file.c_str(), &after) != 0) continue;
        if (before.st_ino != after.st_ino) continue;  // replaced while read: read the new one
        s.mtime = after.st_mtim;
        s.present = true;
        return s;
    }
}

pid_t Launch(const fs::path& dir, int seed) {
    pid_t child = ::fork();
    if (child == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        const std::string seedText = std::to_string(seed), dirText = dir.string();
        ::execl(TABBY_APP_BINARY, TABBY_APP_BINARY, "--headless", "--autoplay", "--levels", "tutorial,1",
                "--seed", seedText.c_str(), "--data-dir", dirText.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

int Rounds() {
    if (const char* n = std::getenv("TABBY_KILL_ROUNDS"); n && *n) return std::max(1, std::atoi(n));
    return 12;
}

TEST(KillDuringSaves, TheLastCompletedSaveSurvivesEveryKill) {
    const fs::path dir = tabby::testing::FreshDir("kills", "data");
    const fs::path file = dir / "settings.json";
    const int rounds = Rounds();
    std::mt19937 random(20270102);
    // A whole run of the tutorial and level 1 takes about 0.8 s of real time here.
    std::uniform_int_distribution<int> killAfterMicros(0, 900000);
    int unreadable = 0, lost = 0, leftovers = 0, finished = 0, midSave = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const auto killAt = start + std::chrono::microseconds(killAfterMicros(random));
        pid_t child = Launch(dir, 1 + round % 5);
        ASSERT_GT(child, 0);
        // Every other round waits for a save to be under way (its temporary file is there) and kills it then.
        const bool inSave = round % 2 == 1;
        const std::string temporary = "settings.json.tmp-" + std::to_string(child);
        Snapshot last = Take(file);
        while (std::chrono::steady_clock::now() < killAt) {
            Snapshot now = Take(file);
            if (now.present) last = now;
            if (inSave && fs::exists(dir / temporary)) break;
            if (!inSave) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (Snapshot now = Take(file); now.present && !inSave) last = now;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status)) ++finished;

        // A kill inside a save leaves its temporary file: counted, to show the kills did land in saves.
        for (auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().find(".tmp-") != std::string::npos) ++midSave;
        std::vector<std::string> warnings;
        platform::SettingsStore after(file, [&](const std::string& w) { warnings.push_back(w); });
        const Snapshot kept = Take(file);
        if (!warnings.empty() || (last.present && !kept.present)) {
            ++unreadable;
            ADD_FAILURE() << "round " << round << ": " << (warnings.empty() ? "no file" : warnings.front());
        } else if (last.present && kept.bytes != last.bytes && Older(kept.mtime, last.mtime)) {
            ++lost;
            ADD_FAILURE() << "round " << round << ": the file is older than the last complete save";
        }
        for (auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().find(".tmp-") != std::string::npos) {
                ++leftovers;
                ADD_FAILURE() << "round " << round << ": " << entry.path() << " is left after the next start";
            }
    }
    std::printf(
        "kills: %d rounds (%d ran to the end first, %d killed inside a save): %d unreadable stores, %d "
        "lost saves, %d leftover temporary files\n",
        rounds, finished, midSave, unreadable, lost, leftovers);
    EXPECT_EQ(unreadable + lost + leftovers, 0);
}

}  // namespace
