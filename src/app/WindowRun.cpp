// The windowed game: real time drives the fixed ticks, the window draws, devices become input commands;
// or the window shows a bot's or a recording's run at the speed it was played.
#include "app/WindowRun.h"

#include "app/Bot.h"
#include "app/GameSetup.h"
#include "app/InputScript.h"
#include "app/InputSources.h"
#include "app/SaveReport.h"
#include "core/Constant.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"

#ifdef TABBY_HAS_WINDOW
#include "platform/desktop/SessionNotifier.h"
#include "platform/input/InputMapper.h"
#include "platform/render/TestAdScreen.h"
#include "platform/render/Window.h"
#include "platform/ui/UiSystem.h"
#endif

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace tabby {

#ifndef TABBY_HAS_WINDOW
int RunWindowed(const Options& options, bool& noWindow) {
    if (!options.inputScript.empty()) {
        std::fprintf(stderr, "tabby-riot: --input-script needs a window, and this build has none\n");
        return 2;
    }
    noWindow = true;
    return 0;
}
#else

namespace {
// After a stall (a dragged window, a debugger) the game skips ahead instead of racing to catch up.
constexpr int kMaxTicksPerFrame = 5;
// A watched bot looks at each screen this long before tapping it.
constexpr double kWatchedReadingSeconds = 1.5;

// One launch of the game in the window: the player's, a replay's, or one bot entry's.
struct Session {
    std::unique_ptr<InputSource> input;  // none: the player's devices
    const BotEntry* entry = nullptr;     // a bot's entry, played on a store prepared for it
};

enum class SessionEnd { Over, WindowClosed, LastPicture, Failed };

// While the window waits in the background, how often the reminders' moments are checked, in real seconds.
constexpr double kReminderCheckSeconds = 5.0;

// How long the notice of a failed save stays on screen, in real seconds (the game may be paused).
constexpr double kNoticeSeconds = 8.0;

// A line across the top of the window over everything the game draws: the engine's notice to the player.
void DrawNotice(platform::CanvasDrawer& drawer, glm::ivec2 size, const std::string& text) {
    const float width = static_cast<float>(size.x);
    const platform::CanvasRect band{{width * 0.1f, 16.0f}, {width * 0.9f, 76.0f}};
    drawer.FillRect(band, {0.45f, 0.05f, 0.05f, 0.9f}, 8.0f);
    platform::TextDraw line;
    line.rect = {band.min + glm::vec2(12.0f, 6.0f), band.max - glm::vec2(12.0f, 6.0f)};
    line.text = text;
    line.fontSize = 20.0f;
    line.alignment = platform::TextAnchor::MiddleCenter;
    drawer.Text(line);
}

}  // namespace

int RunWindowed(const Options& options, bool& noWindow) {
    std::unique_ptr<InputScript> script;
    if (!options.inputScript.empty()) {
        std::string error;
        script = std::make_unique<InputScript>(options.inputScript, error);
        if (!error.empty()) {
            std::fprintf(stderr, "tabby-riot: %s\n", error.c_str());
            return 2;
        }
    }
    platform::Window window;
    platform::WindowOptions wanted;
    if (options.windowWidth > 0) {
        wanted.width = options.windowWidth;
        wanted.height = options.windowHeight;
    }
    if (!window.Open(wanted)) {
        // Keys played into a window that is not there would be lost without a word.
        if (script) {
            std::fprintf(stderr, "tabby-riot: --input-script needs a window (%s)\n", window.error().c_str());
            return 2;
        }
        std::fprintf(stderr, "tabby-riot: no window (%s), running headless\n", window.error().c_str());
        noWindow = true;
        return 0;
    }

    std::vector<BotEntry> entries;
    std::vector<Session> sessions;
    uint64_t seed = options.seed;
    bool failed = false;
    if (!options.replayFile.empty()) {
        auto replay = OpenReplay(options.replayFile, failed);
        if (failed) return 2;
        seed = replay->seed();
        sessions.push_back({std::move(replay), nullptr});
    } else if (options.autoplay) {
        std::string error;
        auto parsed = ParseBotEntries(options.levels, error);
        if (!parsed) {
            std::fprintf(stderr, "tabby-riot: %s\n", error.c_str());
            return 2;
        }
        entries = std::move(*parsed);
        for (const BotEntry& entry : entries) sessions.push_back({std::make_unique<Bot>(entry), &entry});
    } else {
        sessions.push_back({});
    }

    auto recorder = OpenRecorder(options.recordFile, seed, failed);
    if (failed) return 2;

    const std::string dataDir = ResolveDataDir(options);
    size_t nextShot = 0;
    int shots = 0;           // pictures asked for with F12
    double earlierTime = 0;  // game time of the sessions before this one: the pictures' clock runs on
    bool paused = false;
    int failures = 0;
    // A reminder that comes due while the player is away from the window is the desktop's to show.
    auto desktop = platform::MakeSessionNotifier("Tabby Riot : Recess Rampage");

    auto play = [&](Session& session) -> SessionEnd {
        std::vector<std::string> errors;
        platform::EngineOptions eo;
        eo.dataDir = dataDir;
        eo.contentDir = options.contentDir;
        eo.seed = seed;
        eo.headless = false;
        eo.ads = options.ads;
        if (session.entry) Constant::ResetForNewProcess();
        auto engine = CreateGameEngine(eo, errors);
        for (auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
        if (!errors.empty()) return SessionEnd::Failed;
        SaveReport saves(*engine);
        if (session.entry) {
            engine->log().echo = false;
            PrepareStoreFor(*session.entry);
        }
        auto* bot = dynamic_cast<Bot*>(session.input.get());
        if (bot) bot->SetReadingSeconds(kWatchedReadingSeconds);

        // The network's adverts show here as the test advert; a watched bot has nobody to close them, so
        // they close themselves. A replay is a run already played: its adverts complete at once, as they do
        // headless, so it plays the same run.
        const bool replay = session.input && !bot;
        std::optional<platform::TestAdScreen> adScreen;
        if (!replay) {
            adScreen.emplace(*engine);
            adScreen->closesItself = bot != nullptr;
        }
        auto adUp = [&] { return adScreen && adScreen->up(); };
        platform::InputMapper mapper;
        auto* ui = engine->system<platform::UiSystem>();
        using Clock = std::chrono::steady_clock;
        std::string notice;
        Clock::time_point noticeEnd;
        window.SetCanvasPainter([&](platform::CanvasDrawer& drawer) {
            platform::ui::DrawCanvas(*engine, drawer);
            if (adScreen) adScreen->Draw(drawer, window.size());
            if (auto fresh = saves.TakeNotice()) {
                notice = *fresh;
                noticeEnd = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(kNoticeSeconds));
            }
            if (!notice.empty() && Clock::now() < noticeEnd) DrawNotice(drawer, window.size(), notice);
        });
        if (ui) mapper.SetPointerClaimTest([ui](glm::vec2 p) { return ui->ClaimsPointer(p); });
        if (paused) engine->SetApplicationPaused(true);

        engine->LoadScene(0);
        auto last = Clock::now();
        auto nextReminderCheck = last;
        double owed = 0.0;  // seconds of real time not yet ticked
        bool f12 = false;   // the player asked for a screenshot
        SessionEnd end = SessionEnd::Over;

        while (!engine->quitRequested()) {
            auto handle = [&](const SDL_Event& e) {
                if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                                  e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)) {
                    bool nowPaused = e.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
                    // A watched run is not the player's: it carries on without the focus.
                    if (!session.input && nowPaused != paused)
                        engine->SetApplicationPaused(paused = nowPaused);
                }
                if (e.type == SDL_APP_LOWMEMORY)
                    if (auto* device = platform::DeviceInfo::Of(*engine)) device->RaiseLowMemory();
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12 && !e.key.repeat) {
                    f12 = true;
                    return;
                }
                // The advert is modal: the game hears nothing but the keys let go under it.
                if (adUp()) {
                    if (e.type == SDL_MOUSEBUTTONDOWN)
                        adScreen->PointerDown(
                            {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                    else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat)
                        adScreen->EscapePressed();
                    else if (e.type == SDL_KEYUP)
                        mapper.Handle(e);
                    return;
                }
                mapper.Handle(e);
            };
            bool open = window.PollEvents(handle);
            if (!open) {
                end = SessionEnd::WindowClosed;
                break;
            }

            glm::ivec2 size = window.size();
            mapper.SetWindowSize(size.x, size.y);
            if (ui) {
                ui->SetScreenSize(size.x, size.y);
                mapper.SetCanvasScale(ui->PointerScale());
            }

            auto now = Clock::now();
            owed += std::chrono::duration<double>(now - last).count();
            last = now;
            if (paused && now >= nextReminderCheck) {
                engine->services().notifications().DeliverDue(*desktop);
                nextReminderCheck = now + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(kReminderCheckSeconds));
            }
            constexpr double kTick = 1.0 / platform::kTicksPerSecond;
            int ticks = 0;
            auto tickStart = Clock::now();
            bool over = false;
            while (owed >= kTick && ticks < kMaxTicksPerFrame && !over) {
                // A script's events go onto SDL's queue at their tick and are handled as a player's are.
                if (script && !session.input) {
                    script->PushDue(engine->clock().realtimeSinceStartup());
                    if (!window.PollEvents(handle)) break;
                }
                // The devices' command is taken either way, so a watched run's presses do not pile up.
                platform::InputCommand command = mapper.TakeCommand();
                const bool underAdvert = adUp();
                if (underAdvert)
                    command = {};  // nobody plays under the advert, the watched bot included
                else if (session.input)
                    command = session.input->Next(*engine);
                if (!options.debugKeys) {
                    command.keys.clear();
                    command.heldKeys.clear();
                }
                // The ticks under an advert are not recorded: replayed, the advert completes at once.
                if (recorder && !underAdvert) recorder->Write(command);
                engine->SetInput(std::move(command));
                engine->Tick();
                if (adScreen) adScreen->Update();
                owed -= kTick;
                ++ticks;
                over = (bot && bot->outcome() != Bot::Outcome::Playing) ||
                       (session.input && !bot && !session.input->HasMore());
            }
            if (ticks == kMaxTicksPerFrame) owed = 0.0;
            window.ReportTickCost(
                std::chrono::duration<double, std::milli>(Clock::now() - tickStart).count());
            window.Draw(*engine);
            if (f12) {
                f12 = false;
                auto file =
                    std::filesystem::path(dataDir) / ("screenshot-" + std::to_string(++shots) + ".png");
                std::printf("screenshot %s: %s\n", window.Screenshot(file) ? "written" : "failed",
                            file.c_str());
            }

            const double time = earlierTime + engine->clock().realtimeSinceStartup();
            while (nextShot < options.screenshots.size() && time >= options.screenshots[nextShot].seconds) {
                const Screenshot& shot = options.screenshots[nextShot++];
                bool ok = window.Screenshot(shot.file);
                std::printf("screenshot %s: %s\n", ok ? "written" : "failed", shot.file.c_str());
                std::fflush(stdout);
                if (!ok) end = SessionEnd::Failed;
            }
            // A run that asked for pictures is a check: it ends once the last is taken.
            if (end == SessionEnd::Failed) break;
            if (!options.screenshots.empty() && nextShot == options.screenshots.size()) {
                end = SessionEnd::LastPicture;
                break;
            }
            if (over) break;
            if (options.maxGameSeconds && engine->clock().realtimeSinceStartup() >= *options.maxGameSeconds)
                break;
        }
        earlierTime += engine->clock().realtimeSinceStartup();
        engine->store().Save();
        const std::string saveProblem = SaveReport::Problem(*engine);
        // Whoever played, progress the disk refused fails the run (the player saw the notice).
        if (!saveProblem.empty() && !bot) ++failures;
        if (bot) {
            std::printf("bot: %s%s%s\n", bot->ReportLine().c_str(), saveProblem.empty() ? "" : ", but ",
                        saveProblem.c_str());
            std::fflush(stdout);
            if ((bot->outcome() != Bot::Outcome::Completed || !saveProblem.empty()) &&
                end == SessionEnd::Over)
                ++failures;
        }
        engine->Quit();
        window.SetCanvasPainter({});
        return end;
    };

    for (Session& session : sessions) {
        SessionEnd end = play(session);
        if (end == SessionEnd::Failed) {
            FinishRecording(recorder.get());
            return 1;
        }
        if (end != SessionEnd::Over) break;
    }
    if (!FinishRecording(recorder.get())) ++failures;
    return failures == 0 ? 0 : 1;
}
#endif

}  // namespace tabby
