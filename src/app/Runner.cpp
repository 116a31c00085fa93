// Command-line entry of the game's programs: the headless runner and the content checker (the window
// and the bot plug in here too).
#include "app/Runner.h"

#include "app/Bot.h"
#include "app/GameSetup.h"
#include "app/InputSources.h"
#include "app/LevelFinishCheck.h"
#include "app/Options.h"
#include "app/Report.h"
#include "app/SaveReport.h"
#include "app/Soak.h"
#include "app/WindowRun.h"
#include "core/Constant.h"
#include "platform/content/Library.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"

#include <cstdio>

namespace tabby {

namespace {

int CheckContent(const Options& options) {
    std::vector<std::string> errors;
    platform::EngineOptions eo;
    eo.contentDir = options.contentDir;
    eo.seed = options.seed;
    auto engine = CreateGameEngine(eo, errors);
    engine->log().echo = false;
    auto more = engine->content().CheckAll();
    errors.insert(errors.end(), more.begin(), more.end());
    const size_t templates = engine->content().ResourceNames().size();
    // Content that loads may still hold a level no one can finish: each is played far enough to see.
    if (errors.empty()) {
        engine.reset();
        auto unfinishable = CheckLevelsFinishable(eo);
        errors.insert(errors.end(), unfinishable.begin(), unfinishable.end());
    }
    for (auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "check-content: %zu error(s)\n", errors.size());
        return 1;
    }
    std::printf("check-content: %zu templates, the scene list and every level's tasks are fine\n", templates);
    return 0;
}

int RunHeadless(const Options& options) {
    std::unique_ptr<InputSource> input;
    uint64_t seed = options.seed;
    bool failed = false;
    if (!options.replayFile.empty()) {
        auto replay = OpenReplay(options.replayFile, failed);
        if (failed) return 2;
        seed = replay->seed();
        input = std::move(replay);
    } else {
        input = std::make_unique<IdleInput>();
    }
    auto recorder = OpenRecorder(options.recordFile, seed, failed);
    if (failed) return 2;

    std::vector<std::string> errors;
    platform::EngineOptions eo;
    eo.dataDir = ResolveDataDir(options);
    eo.contentDir = options.contentDir;
    eo.seed = seed;
    eo.headless = true;
    eo.ads = options.ads;
    auto engine = CreateGameEngine(eo, errors);
    for (auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) return 1;
    SaveReport saves(*engine);
    // A replay runs to the end of its recording unless a limit is asked for; an idle run needs one.
    const bool replay = !options.replayFile.empty();
    std::optional<double> seconds = options.maxGameSeconds;
    if (!seconds && !replay) seconds = 60.0;
    engine->LoadScene(0);
    const platform::Micros end = seconds ? platform::SecondsToMicros(*seconds) : 0;
    while ((!seconds || engine->clock().realNow() < end) && !engine->quitRequested()) {
        if (replay && !input->HasMore()) break;
        platform::InputCommand command = input->Next(*engine);
        if (recorder) recorder->Write(command);
        engine->SetInput(std::move(command));
        engine->Tick();
    }
    engine->store().Save();
    const bool recorded = FinishRecording(recorder.get());
    const std::string saveProblem = SaveReport::Problem(*engine);
    platform::Scene* scene = engine->activeScene();
    std::printf("headless: %.2f s of game time, %llu ticks, scene \"%s\", %zu events logged%s%s\n",
                engine->clock().realtimeSinceStartup(),
                static_cast<unsigned long long>(engine->clock().frameCount()),
                scene ? scene->name().c_str() : "", static_cast<size_t>(engine->services().events().count()),
                saveProblem.empty() ? "" : "; ", saveProblem.c_str());
    return recorded && saveProblem.empty() ? 0 : 1;
}

// The bot plays each entry of --levels in a launch of its own on the same data folder: the store is set
// as a player who reached the entry would have it, then the game starts at its splash as on a phone.
int RunAutoplay(const Options& options) {
    std::string error;
    auto entries = ParseBotEntries(options.levels, error);
    if (!entries) {
        std::fprintf(stderr, "tabby-riot: %s\n", error.c_str());
        return 2;
    }
    bool failed = false;
    auto recorder = OpenRecorder(options.recordFile, options.seed, failed);
    if (failed) return 2;
    const double limit = options.maxGameSeconds.value_or(600.0);
    int failures = 0;
    for (const BotEntry& entry : *entries) {
        std::vector<std::string> errors;
        platform::EngineOptions eo;
        eo.dataDir = ResolveDataDir(options);
        eo.contentDir = options.contentDir;
        eo.seed = options.seed;
        eo.headless = true;
        eo.ads = options.ads;
        Constant::ResetForNewProcess();
        auto engine = CreateGameEngine(eo, errors);
        for (auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
        if (!errors.empty()) return 1;
        engine->log().echo = false;
        SaveReport saves(*engine);
        PrepareStoreFor(entry);
        Bot bot(entry);
        engine->LoadScene(0);
        const platform::Micros end = platform::SecondsToMicros(limit);
        while (engine->clock().realNow() < end && !engine->quitRequested() &&
               bot.outcome() == Bot::Outcome::Playing) {
            platform::InputCommand command = bot.Next(*engine);
            if (recorder) recorder->Write(command);
            engine->SetInput(std::move(command));
            engine->Tick();
        }
        engine->store().Save();
        // A win that could not be kept is no win for the player: the line says so and the run fails.
        const std::string saveProblem = SaveReport::Problem(*engine);
        std::printf("bot: %s%s%s\n", bot.ReportLine().c_str(), saveProblem.empty() ? "" : ", but ",
                    saveProblem.c_str());
        std::fflush(stdout);
        if (bot.outcome() != Bot::Outcome::Completed || !saveProblem.empty()) ++failures;
    }
    if (!FinishRecording(recorder.get())) ++failures;
    return failures == 0 ? 0 : 1;
}

}  // namespace

int RunMain(int argc, char** argv) {
    std::string error;
    auto options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "tabby-riot: %s (see tabby-riot --help)\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", UsageText());
        return 0;
    }
    if (!options->reportDirs.empty()) return RunReport(options->reportDirs, options->reportOut);
    // Folders are checked before anything runs, so a mistyped one is one line, not a run that fails later.
    const std::string contentDir = options->contentDir.empty() ? DefaultContentDir() : options->contentDir;
    if (!CheckFolders(*options, contentDir, error)) {
        std::fprintf(stderr, "tabby-riot: %s\n", error.c_str());
        return 2;
    }
    if (options->checkContent) return CheckContent(*options);
    if (!options->headless && (options->watch || (options->replayFile.empty() && !options->autoplay))) {
        bool noWindow = false;
        int code = RunWindowed(*options, noWindow);
        if (!noWindow) return code;
        if (!options->screenshots.empty()) return 1;  // a picture was asked for and cannot be taken
    }
    if (options->soakLevels > 0) return RunSoak(*options);
    if (options->autoplay && options->replayFile.empty()) return RunAutoplay(*options);
    return RunHeadless(*options);
}

}  // namespace tabby
