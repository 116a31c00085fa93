// The debug log, the wire log of outside services, and the local analytics service.
#include "platform/services/Services.h"

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>

namespace platform {

// Records debug lines and service events in memory and appends them to files when a path is given.
// Analytics calls become JSON events in the EventLog that Services owns, where they are numbered
// and, if a clock is set, timed. Both logs flush after each entry, so earlier entries are not left
// in the stream's buffer if the process dies.
DebugLog::DebugLog(std::filesystem::path file) {
    if (!file.empty()) out_.open(file, std::ios::app);
}

void DebugLog::Write(Level level, const std::string& text) {
    const char* tag = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
    std::ostringstream line;
    if (clock) line << std::fixed << std::setprecision(3) << clock() << " ";
    line << tag << ": " << text;
    lines_.push_back(line.str());
    if (out_) out_ << line.str() << '\n' << std::flush;
    // Only warnings and errors are echoed to stderr; info lines stay in the log.
    if (echo && level != Level::Info) std::fprintf(stderr, "%s\n", line.str().c_str());
}

EventLog::EventLog(std::filesystem::path file) {
    if (!file.empty()) out_.open(file, std::ios::app);
}

// The event must be a JSON object or null, since fields are set by key. Its time is rounded to
// three decimals, 1.23456 becoming 1.235.
void EventLog::Append(nlohmann::json event) {
    event["seq"] = ++seq_;
    if (clock) event["t"] = std::round(clock() * 1000.0) / 1000.0;
    if (out_) out_ << event.dump() << '\n' << std::flush;
    // Moved last, because dump() above still needs the contents.
    events_.push_back(std::move(event));
}

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
        default: return "Undefined";
    }
}

void LocalAnalytics::DesignEvent(const std::string& id) {
    log_.Append({{"svc", "game-analytics"}, {"type", "design"}, {"id", id}});
}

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

Services::Services(const std::filesystem::path& dataDir) {
    // An empty directory must stay an empty path; joined with the name it would open a file in the
    // working directory.
    events_ = std::make_unique<EventLog>(dataDir.empty() ? std::filesystem::path() : dataDir / "events.jsonl");
    // The analytics service writes into the event log, so the log is created first.
    analytics_ = std::make_unique<LocalAnalytics>(*events_);
}

}  // namespace platform
