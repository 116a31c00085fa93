// A running game on the real content, headless, with its own data folder: the fixture of game tests.
#pragma once

#include "app/GameSetup.h"
#include "core/Constant.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace tabby::testing {

inline std::filesystem::path FreshDataDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    auto dir = std::filesystem::path(TABBY_TEST_TMP) / ("game-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class GameFixture : public ::testing::Test {
public:
    void SetUp() override {
        Constant::ResetForNewProcess();
        dataDir = FreshDataDir();
    }
    void TearDown() override { engine.reset(); }

    // A process launch: a new engine on the same data folder. Constant keeps its values, as in one process.
    platform::Engine& Launch(uint64_t seed = 1) {
        engine.reset();
        std::vector<std::string> errors;
        platform::EngineOptions options;
        options.dataDir = dataDir;
        options.seed = seed;
        options.ads = ads;
        engine = CreateGameEngine(options, errors);
        engine->log().echo = false;
        EXPECT_TRUE(errors.empty()) << errors.front();
        return *engine;
    }
    // Launch and open a scene as the game would on its way there.
    platform::Engine& LaunchInto(int buildIndex) {
        Launch();
        engine->LoadScene(buildIndex);
        engine->Tick();
        return *engine;
    }

    void RunSeconds(double seconds) { engine->RunFor(seconds); }
    // Ticks until `done` holds; false when `maxSeconds` of game time pass first.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 30.0) {
        platform::Micros end = engine->clock().realNow() + platform::SecondsToMicros(maxSeconds);
        while (engine->clock().realNow() < end) {
            if (done()) return true;
            engine->Tick();
        }
        return done();
    }
    std::string SceneName() const { return engine->activeScene() ? engine->activeScene()->name() : ""; }

    // The design-event identifiers logged so far, in order.
    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> ids;
        for (auto& e : engine->services().events().events())
            if (e.value("type", "") == "design") ids.push_back(e.value("id", ""));
        return ids;
    }
    std::vector<nlohmann::json> Progressions() const {
        std::vector<nlohmann::json> out;
        for (auto& e : engine->services().events().events())
            if (e.value("type", "") == "progression") out.push_back(e);
        return out;
    }
    platform::SettingsStore& store() { return engine->store(); }

    std::filesystem::path dataDir;
    // The advertising network of the next launch (the game's default: every load fills).
    platform::AdNetworkSettings ads;
    std::unique_ptr<platform::Engine> engine;
};

}  // namespace tabby::testing
