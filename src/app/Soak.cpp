// The long run of the bot through the real flow of levels, with a line per level and a summary.
#include "app/Soak.h"

#include "app/Bot.h"
#include "app/GameSetup.h"
#include "app/SaveReport.h"
#include "core/Constant.h"
#include "core/LevelManager.h"
#include "core/PrefManager.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiText.h"
#include "ui/UIManager.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>

namespace tabby {

namespace {

// A level whose tasks have not moved for this long (game seconds) is stuck: neither a task done nor a step
// of the current one's count on the objective line ("Make someone slip (1/2)"). The bot does each step of
// every level's tasks well inside it.
constexpr double kStuckSeconds = 240.0;
// A stuck level's report shows the bot as it is and as it was this long before (game seconds): whether it
// stood still all along or went round in a loop.
constexpr double kEarlierSeconds = 60.0;
constexpr double kSampleSeconds = 5.0;
// The longest one level may take, in game seconds, stuck or not.
constexpr double kLevelLimitSeconds = 600.0;

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Whether the settings file on disk reads back whole, as the next launch would read it.
bool StoreReadable(platform::Engine& engine, std::string& why) {
    bool fine = true;
    platform::SettingsStore reread(engine.store().file(), [&](const std::string& warning) {
        fine = false;
        why = warning;
    });
    return fine;
}

// The objective line as the screen shows it, with the current task's count.
std::string ObjectiveLine() {
    UIManager* ui = UIManager::instance.Get();
    return ui && ui->objectiveText ? ui->objectiveText->text : std::string();
}

std::string LevelName(int level) {
    return level == 0 ? "tutorial" : std::to_string(level);
}

}  // namespace

MemoryVerdict JudgeMemory(const std::vector<SoakLevel>& levels, size_t baselineLevels, double allowedGrowth) {
    MemoryVerdict v;
    if (baselineLevels == 0 || levels.size() <= baselineLevels) return v;
    v.judged = true;
    v.baselineKiB = levels[baselineLevels - 1].residentKiB;
    for (size_t i = baselineLevels; i < levels.size(); ++i)
        v.largestKiB = std::max(v.largestKiB, levels[i].residentKiB);
    v.growth = v.baselineKiB > 0 ? static_cast<double>(v.largestKiB - v.baselineKiB) / v.baselineKiB : 0.0;
    v.flat = v.growth <= allowedGrowth;
    return v;
}

int RunSoak(const Options& options) {
    std::vector<std::string> errors;
    platform::EngineOptions eo;
    eo.dataDir = ResolveDataDir(options);
    eo.contentDir = options.contentDir;
    eo.seed = options.seed;
    eo.headless = true;
    Constant::ResetForNewProcess();
    auto engine = CreateGameEngine(eo, errors);
    for (auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) return 1;
    engine->log().echo = false;
    SaveReport saves(*engine);
    // A fresh install: the run starts where a new player does, at the first tutorial.
    PrepareStoreFor(BotEntry{true, 0, "tutorial"});
    engine->LoadScene(0);

    std::vector<SoakLevel> played;
    std::string problem;
    for (int n = 1; n <= options.soakLevels && problem.empty(); ++n) {
        // The level is the game's to choose; the bot only plays what it is shown.
        const bool tutorial = !PrefManager::IsTutorialLevel();
        Bot bot(BotEntry{tutorial, tutorial ? 0 : PrefManager::LevelNumber(), "soak"});
        SoakLevel level;
        const double start = engine->clock().time();
        double lastProgress = start;
        int lastTasks = -1;
        std::string lastObjective;
        // The bot's state every kSampleSeconds, back to kEarlierSeconds ago.
        std::deque<std::pair<double, std::string>> earlier;
        while (bot.outcome() == Bot::Outcome::Playing && !engine->quitRequested()) {
            platform::InputCommand command = bot.Next(*engine);
            engine->SetInput(std::move(command));
            engine->Tick();
            const double now = engine->clock().time();
            // Read once, as the level starts: the last tick of an entry already shows the next level.
            if (level.level == 0 && !tutorial && LevelManager::Instance)
                level.level = LevelManager::PlayingLevelNumber();
            if (earlier.empty() || now - earlier.back().first >= kSampleSeconds) {
                earlier.emplace_back(now, bot.StateLine(*engine));
                while (now - earlier.front().first > kEarlierSeconds) earlier.pop_front();
            }
            if (std::string objective = ObjectiveLine();
                bot.tasksDone() != lastTasks || objective != lastObjective) {
                lastTasks = bot.tasksDone();
                lastObjective = std::move(objective);
                lastProgress = now;
            }
            if (now - lastProgress > kStuckSeconds || now - start > kLevelLimitSeconds) {
                level.stuck = true;
                break;
            }
        }
        level.completed = bot.outcome() == Bot::Outcome::Completed;
        level.gameSeconds = bot.levelSeconds();
        level.catches = bot.catches();
        engine->store().Save();
        level.residentKiB = ResidentKiB();
        played.push_back(level);
        std::printf(
            "soak %d: level %s %s in %.2f s of game time, tasks %d/%d, catches %d, resident %.1f MiB\n", n,
            LevelName(level.level).c_str(),
            level.completed ? "completed"
            : level.stuck   ? "stuck"
                            : "not completed",
            level.gameSeconds, bot.tasksDone(), bot.totalTasks(), level.catches, level.residentKiB / 1024.0);
        if (level.stuck) {
            std::printf("  now: %s\n", bot.StateLine(*engine).c_str());
            if (!earlier.empty())
                std::printf("  %.0f s before: %s\n", engine->clock().time() - earlier.front().first,
                            earlier.front().second.c_str());
        }
        std::fflush(stdout);
        std::string why;
        if (level.stuck)
            problem = "level " + LevelName(level.level) + " made no progress for " +
                      std::to_string(static_cast<int>(kStuckSeconds)) + " s of game time";
        else if (!level.completed)
            problem = "level " + LevelName(level.level) + " was not completed";
        else if (std::string save = SaveReport::Problem(*engine); !save.empty())
            problem = save;
        else if (!StoreReadable(*engine, why))
            problem = "the stored progress no longer reads back: " + why;
    }

    const MemoryVerdict memory = JudgeMemory(played);
    if (problem.empty() && memory.judged && !memory.flat)
        problem = "memory grew by " + std::to_string(static_cast<int>(memory.growth * 100.0 + 0.5)) +
                  " % after the first 20 levels";
    int completed = 0;
    for (const auto& l : played) completed += l.completed;
    std::printf("soak: %d of %zu levels completed", completed, played.size());
    if (memory.judged)
        std::printf("; resident %.1f MiB after 20 levels, at most %.1f MiB after (%+.1f %%)",
                    memory.baselineKiB / 1024.0, memory.largestKiB / 1024.0, memory.growth * 100.0);
    else
        std::printf("; too short a run (20 levels or fewer) to judge the memory");
    std::printf("%s%s\n", problem.empty() ? "" : "; failed: ", problem.c_str());
    return problem.empty() ? 0 : 1;
}

}  // namespace tabby
