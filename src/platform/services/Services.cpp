// The debug log, the wire log of outside services, and the set of local services built on them.
#include "platform/services/Services.h"

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>

namespace platform {

// Writes two append-only logs, one of plain text and one of JSON lines, and builds the local
// services on top of them. Each log stamps an entry, flushes it to its file, and keeps a bounded
// tail in memory. Services owns the whole set and passes references between its members, so the
// logs and the clock must exist before what uses them.
DebugLog::DebugLog(std::filesystem::path file) {
    if (!file.empty()) out_.open(file, std::ios::app);
}

void DebugLog::Write(Level level, const std::string& text) {
    const char* tag = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
    std::ostringstream line;
    if (clock) line << std::fixed << std::setprecision(3) << clock() << " ";
    line << tag << ": " << text;
    lines_.push_back(line.str());
    // One line comes in per call, so dropping one is enough to hold the limit.
    if (lines_.size() > kKeptLines) lines_.pop_front();
    if (out_) out_ << line.str() << '\n' << std::flush;
    if (echo && level != Level::Info) std::fprintf(stderr, "%s\n", line.str().c_str());
}

EventLog::EventLog(std::filesystem::path file) {
    if (!file.empty()) out_.open(file, std::ios::app);
}

void EventLog::Append(nlohmann::json event) {
    // Numbers start at 1 and go on rising after old events leave memory.
    event["seq"] = ++seq_;
    // Rounded to milliseconds: 12.34567 becomes 12.346.
    if (clock) event["t"] = std::round(clock() * 1000.0) / 1000.0;
    // Written before the move below, which leaves event without its contents.
    if (out_) out_ << event.dump() << '\n' << std::flush;
    events_.push_back(std::move(event));
    if (events_.size() > kKeptEvents) events_.pop_front();
}

namespace {
// Without a data folder the path stays empty, which the logs and file-backed services take as
// memory only or defaults.
std::filesystem::path InFolder(const std::filesystem::path& dir, const char* name) {
    return dir.empty() ? std::filesystem::path() : dir / name;
}
}  // namespace

Services::Services(const std::filesystem::path& dataDir, DebugLog* debug, bool headless) : dataDir_(dataDir) {
    if (!debug) {
        ownDebug_ = std::make_unique<DebugLog>();
        // The private log stays off stderr; its lines can only be read in memory.
        ownDebug_->echo = false;
        debug = ownDebug_.get();
    }
    debug_ = debug;
    events_ = std::make_unique<EventLog>(InFolder(dataDir, "events.jsonl"));
    analytics_ = std::make_unique<LocalAnalytics>(*events_);
    appAnalytics_ = std::make_unique<LocalAppAnalytics>(*events_);
    attribution_ = std::make_unique<LocalAttribution>(*events_, *debug_);
    remoteConfig_ = std::make_unique<LocalRemoteConfig>(InFolder(dataDir, "remote_config.json"), *debug_);
    consent_ = std::make_unique<LocalConsent>(*debug_);
    deviceClock_ = std::make_unique<SystemDeviceClock>();
    notifications_ = std::make_unique<LocalNotifications>(InFolder(dataDir, "notifications.json"), *deviceClock_, *debug_);
    ads_ = std::make_unique<LocalAdNetwork>(*debug_);
    if (headless)
        browser_ = std::make_unique<RecordingBrowser>(*debug_);
    else
        browser_ = std::make_unique<SdlBrowser>(*debug_);
}

Services::~Services() = default;

void Services::SetRealClock(std::function<int64_t()> realMicros) {
    // Only the local analytics takes the clock. A service swapped in later does not inherit it, so
    // this must be called again.
    if (auto* local = dynamic_cast<LocalAnalytics*>(analytics_.get())) local->realMicros = std::move(realMicros);
}

void Services::SetDeviceClock(std::unique_ptr<DeviceClock> c) {
    deviceClock_ = std::move(c);
    // The old service holds a reference to the clock just destroyed, so it must be replaced here.
    // This also discards a service set through SetNotifications.
    notifications_ = std::make_unique<LocalNotifications>(InFolder(dataDir_, "notifications.json"), *deviceClock_, *debug_);
}

}  // namespace platform
