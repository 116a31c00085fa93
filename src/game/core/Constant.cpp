// Process-wide flags and tunables, and the logging and analytics helpers every subsystem calls.
#include "core/Constant.h"

#include "core/PrefManager.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

namespace {
// Sends the game's log lines to the engine's debug log and its events to the analytics service.
// Both are reached through the current engine, and without one the calls do nothing. The canLog
// flag silences the debug text alone: analytics events go out whatever its value.
platform::DebugLog* DebugChannel() {
    platform::Engine* e = platform::Engine::Current();
    return e ? &e->log() : nullptr;
}
const char* StatusName(GAProgressionStatus s) {
    switch (s) {
        case GAProgressionStatus::Start: return "Start";
        case GAProgressionStatus::Complete: return "Complete";
        case GAProgressionStatus::Fail: return "Fail";
        default: return "Undefined";
    }
}
}  // namespace

const char* SceneNameText(SceneNames scene) {
    switch (scene) {
        case SceneNames::SplashScene: return "SplashScene";
        case SceneNames::Menu: return "Menu";
        case SceneNames::GamePlay: return "GamePlay";
    }
    // Reached just for a value outside the enum, since the switch covers each named scene.
    return "";
}

void Constant::LogDesignEvent(const std::string& log) {
    Log("Design:: " + log);
    if (platform::Engine* e = platform::Engine::Current()) e->services().analytics().DesignEvent(log);
}

void Constant::LogProgressionEvent(GAProgressionStatus status, const std::string& world, const std::string& point,
                                   const std::string& phase, int prize) {
    // The cast carries the number across unchanged, so GAProgressionStatus and
    // platform::ProgressionStatus must keep matching values.
    if (platform::Engine* e = platform::Engine::Current())
        e->services().analytics().ProgressionEvent(static_cast<platform::ProgressionStatus>(status), world, point,
                                                   phase, prize);
    // The debug line leaves out world, phase and prize. A completed mission logs "Log >> Prog::
    // Complete:Episode1Test:", without the mission number.
    Log(std::string("Prog:: ") + StatusName(status) + ":" + point + "Test:");
}

// The mission number is read from PrefManager at the moment of the call, so call it before the
// stored level moves on if the event is meant for the level just played.
void Constant::LogMissionProgression(GAProgressionStatus status) {
    LogProgressionEvent(status, "RuckusRun", "Episode1",
                        "Mission" + std::to_string(PrefManager::GetCurrentLevelForProgression()), 0);
}

void Constant::Log(const std::string& logString) {
    if (!canLog) return;
    if (auto* d = DebugChannel()) d->Info("Log >> " + logString);
}

// These values repeat the initialisers in Constant.h. A flag added or changed there needs the same
// here, or state leaks from one test case into the next.
void Constant::ResetForNewProcess() {
    canLog = true;
    canNotify = true;
    randomKid = 0;
    FirstTimeAdShow = true;
    ShowFirstTimeNoThanksAd = true;
    totalLevels = 11;
    isGameStarted = false;
    CameraRotate = false;
}

// Unlike Constant::Log, the three Logger methods pass the message on without the "Log >> " prefix,
// each at its own severity.
void Logger::Log(const std::string& Message) {
    if (!Constant::canLog) return;
    if (auto* d = DebugChannel()) d->Info(Message);
}
void Logger::LogError(const std::string& Message) {
    if (!Constant::canLog) return;
    if (auto* d = DebugChannel()) d->Error(Message);
}
void Logger::LogWarning(const std::string& Message) {
    if (!Constant::canLog) return;
    if (auto* d = DebugChannel()) d->Warning(Message);
}

}  // namespace tabby
