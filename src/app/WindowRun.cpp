// The windowed game: real time drives the fixed ticks, the window draws, devices become input commands.
#include "app/WindowRun.h"

#include "app/GameSetup.h"
#include "app/InputSources.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"

#ifdef TABBY_HAS_WINDOW
#include "platform/input/InputMapper.h"
#include "platform/render/Window.h"
#include "platform/ui/UiSystem.h"
#endif

#include <chrono>
#include <filesystem>
#include <cstdio>

namespace tabby {

#ifndef TABBY_HAS_WINDOW
int RunWindowed(const Options&, bool& noWindow) {
    noWindow = true;
    return 0;
}
#else

namespace {
// After a stall (a dragged window, a debugger) the game skips ahead instead of racing to catch up.
constexpr int kMaxTicksPerFrame = 5;
}  // namespace

int RunWindowed(const Options& options, bool& noWindow) {
    platform::Window window;
    if (!window.Open({})) {
        std::fprintf(stderr, "tabby-riot: no window (%s), running headless\n", window.error().c_str());
        noWindow = true;
        return 0;
    }
    std::vector<std::string> errors;
    platform::EngineOptions eo;
    eo.dataDir = ResolveDataDir(options);
    eo.contentDir = options.contentDir;
    eo.seed = options.seed;
    eo.headless = false;
    auto engine = CreateGameEngine(eo, errors);
    for (auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) return 1;

    std::unique_ptr<InputRecorder> recorder;
    if (!options.recordFile.empty()) {
        recorder = std::make_unique<InputRecorder>(options.recordFile, options.seed);
        if (!recorder->ok()) {
            std::fprintf(stderr, "tabby-riot: cannot write the recording %s\n", options.recordFile.c_str());
            return 2;
        }
    }

    platform::InputMapper mapper;
    auto* ui = engine->system<platform::UiSystem>();
    window.SetCanvasPainter([&](platform::CanvasDrawer& drawer) { platform::ui::DrawCanvas(*engine, drawer); });
    if (ui) mapper.SetPointerClaimTest([ui](glm::vec2 p) { return ui->ClaimsPointer(p); });

    engine->LoadScene(0);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double owed = 0.0;  // seconds of real time not yet ticked
    bool shotTaken = options.screenshotFile.empty();
    bool paused = false;
    bool f12 = false;  // the player asked for a screenshot
    int shots = 0;

    while (!engine->quitRequested()) {
        bool open = window.PollEvents([&](const SDL_Event& e) {
            if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                              e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)) {
                bool nowPaused = e.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
                if (nowPaused != paused) engine->SetApplicationPaused(paused = nowPaused);
            }
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12 && !e.key.repeat) {
                f12 = true;
                return;
            }
            mapper.Handle(e);
        });
        if (!open) break;

        glm::ivec2 size = window.size();
        mapper.SetWindowSize(size.x, size.y);
        if (ui) {
            ui->SetScreenSize(size.x, size.y);
            mapper.SetCanvasScale(ui->PointerScale());
        }

        auto now = Clock::now();
        owed += std::chrono::duration<double>(now - last).count();
        last = now;
        constexpr double kTick = 1.0 / platform::kTicksPerSecond;
        int ticks = 0;
        auto tickStart = Clock::now();
        while (owed >= kTick && ticks < kMaxTicksPerFrame) {
            platform::InputCommand command = mapper.TakeCommand();
            if (!options.debugKeys) command.keys.clear();
            if (recorder) recorder->Write(command);
            engine->SetInput(std::move(command));
            engine->Tick();
            owed -= kTick;
            ++ticks;
        }
        if (ticks == kMaxTicksPerFrame) owed = 0.0;
        window.ReportTickCost(std::chrono::duration<double, std::milli>(Clock::now() - tickStart).count());
        window.Draw(*engine);
        if (f12) {
            f12 = false;
            auto file = std::filesystem::path(eo.dataDir) / ("screenshot-" + std::to_string(++shots) + ".png");
            std::printf("screenshot %s: %s\n", window.Screenshot(file) ? "written" : "failed", file.c_str());
        }

        if (!shotTaken && engine->clock().realtimeSinceStartup() >= options.screenshotSeconds) {
            shotTaken = true;
            bool ok = window.Screenshot(options.screenshotFile);
            std::printf("screenshot %s: %s\n", ok ? "written" : "failed", options.screenshotFile.c_str());
            if (!ok) return 1;
            // A screenshot run is a check: it ends once the picture is taken.
            break;
        }
        if (options.maxGameSeconds && engine->clock().realtimeSinceStartup() >= *options.maxGameSeconds) break;
    }
    engine->Quit();
    return 0;
}
#endif

}  // namespace tabby
