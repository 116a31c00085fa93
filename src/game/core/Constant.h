// Process-wide flags and tunables shared by every scene, and the logging and analytics helpers.
#pragma once

#include "core/GameLayer.h"

#include <string>

namespace tabby {

// The scenes by name; the splash loads the gameplay scene by the name of GamePlay.
enum class SceneNames { SplashScene = 0, Menu = 1, GamePlay = 2 };
const char* SceneNameText(SceneNames scene);

// The analytics service's progression statuses.
enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

// Lives as long as the process: a scene load resets nothing here, and nothing here is stored.
struct Constant {
    static inline bool canLog = true;
    static inline bool canNotify = true;
    // Cursor into the food-counter queue's kids; shared by the whole process despite its name.
    static inline int randomKid = 0;
    static inline bool FirstTimeAdShow = true;
    static inline bool ShowFirstTimeNoThanksAd = true;
    static inline int totalLevels = 11;
    // The chapter panel has been shown, or play has started, in this process.
    static inline bool isGameStarted = false;
    static inline bool CameraRotate = false;

    // One design event ("Gameplay:Microwave:Interact"), written to the debug log first.
    static void LogDesignEvent(const std::string& log);
    static void LogProgressionEvent(GAProgressionStatus status, const std::string& world, const std::string& point,
                                    const std::string& phase, int prize);
    // The game's progression event for the level being played: "RuckusRun", "Episode1", "Mission<n>".
    static void LogMissionProgression(GAProgressionStatus status);
    static void Log(const std::string& logString);

    // Back to the launch values (tests start each case as a fresh process would).
    static void ResetForNewProcess();
};

// The debug channels, gated by Constant::canLog.
struct Logger {
    static void Log(const std::string& Message);
    static void LogError(const std::string& Message);
    static void LogWarning(const std::string& Message);
};

}  // namespace tabby
