// The scene a tick benchmark times: the game's engine with a fixed seed and the store of a player who got
// to a level, the scene loaded and played past its first seconds, so what is timed is the steady play.
#pragma once

#include "app/GameSetup.h"
#include "core/Constant.h"
#include "core/PrefManager.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace tabby {

struct BenchScene {
    uint64_t seed = 1;
    int level = 1;
    int scene = 1;               // into the scene list
    double settleSeconds = 5.0;  // of game time, run before the timing starts

    std::unique_ptr<platform::Engine> Start() const {
        std::vector<std::string> errors;
        platform::EngineOptions options;
        options.seed = seed;
        auto engine = CreateGameEngine(options, errors);
        engine->log().echo = false;
        for (auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
        Constant::ResetForNewProcess();
        Constant::isGameStarted = true;
        PrefManager::SetIsTutorialLevel(true);
        PrefManager::SetLevelNumber(level);
        engine->LoadScene(scene);
        engine->RunFor(settleSeconds);
        return engine;
    }
};

}  // namespace tabby
