// The local game-analytics service: its wire forms in the event log.
#include "platform/services/GameAnalytics.h"

#include "platform/services/Services.h"

namespace platform {

// Turns analytics calls into JSON lines in the shared event log, tagged with the service and the
// kind of event. The enumerations go through the name functions first, so the log holds words and
// not numbers. Timers also keep state between calls: a start stores a reading of the real clock
// under its name, and the matching stop takes it out and logs the difference.
const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
        // A value outside the enumeration, such as one cast from a number, also gets a printable
        // name; the callers put the result straight into JSON and need a valid string.
        default:
            return "Undefined";
    }
}

const char* AdActionName(AdAction action) {
    switch (action) {
        case AdAction::Clicked:
            return "Clicked";
        case AdAction::Show:
            return "Show";
        case AdAction::FailedShow:
            return "FailedShow";
        case AdAction::RewardReceived:
            return "RewardReceived";
        case AdAction::Request:
            return "Request";
        case AdAction::Loaded:
            return "Loaded";
        default:
            return "Undefined";
    }
}

const char* AdTypeName(AdType type) {
    switch (type) {
        case AdType::Video:
            return "Video";
        case AdType::RewardedVideo:
            return "RewardedVideo";
        case AdType::Playable:
            return "Playable";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::OfferWall:
            return "OfferWall";
        case AdType::Banner:
            return "Banner";
        default:
            return "Undefined";
    }
}

void LocalAnalytics::DesignEvent(const std::string& id) {
    log_.Append({{"svc", "game-analytics"}, {"type", "design"}, {"id", id}});
}

// The three parts are written even when they are empty, so a progression line has the same keys
// whatever the caller filled in.
void LocalAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& p1, const std::string& p2,
                                      const std::string& p3, int score) {
    log_.Append({{"svc", "game-analytics"},
                 {"type", "progression"},
                 {"status", ProgressionStatusName(status)},
                 {"p1", p1},
                 {"p2", p2},
                 {"p3", p3},
                 {"score", score}});
}

void LocalAnalytics::AdEvent(AdAction action, AdType type, const std::string& sdkName,
                             const std::string& placement) {
    log_.Append({{"svc", "game-analytics"},
                 {"type", "ad"},
                 {"action", AdActionName(action)},
                 {"adType", AdTypeName(type)},
                 {"sdk", sdkName},
                 {"placement", placement}});
}

void LocalAnalytics::StartTimer(const std::string& name) {
    // Starting a name that is already running overwrites its start, so the time measured so far is
    // dropped.
    timers_[name] = realMicros ? realMicros() : 0;
    log_.Append({{"svc", "game-analytics"}, {"type", "timer"}, {"action", "start"}, {"name", name}});
}

int64_t LocalAnalytics::StopTimer(const std::string& name) {
    int64_t ms = 0;
    // Tells a timer that was never started from one stopped within its first millisecond, since
    // both give 0 ms.
    bool running = false;
    if (auto it = timers_.find(name); it != timers_.end()) {
        running = true;
        // Microseconds to whole milliseconds, rounded toward zero: a start at 2000000 and a stop
        // at 3500900 give 1500.
        ms = ((realMicros ? realMicros() : 0) - it->second) / 1000;
        // Removing the entry ends the timer, so a second stop of the same name counts as not
        // running.
        timers_.erase(it);
    }
    nlohmann::json line = {
        {"svc", "game-analytics"}, {"type", "timer"}, {"action", "stop"}, {"name", name}, {"ms", ms}};
    // The extra key appears only on a stop without a start; an ordinary stop line does not carry
    // it.
    if (!running) line["running"] = false;
    log_.Append(std::move(line));
    return ms;
}

}  // namespace platform
