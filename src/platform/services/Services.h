// The outside services the game talks to, each behind one interface with a local implementation:
// the wire log (events.jsonl) that analytics, attribution and adverts write, the debug log, and the
// services that keep their state in the data folder (remote configuration, pending notifications).
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/services/AdInfo.h"
#include "platform/services/Advertising.h"
#include "platform/services/AppAnalytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/Browser.h"
#include "platform/services/Consent.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/GameAnalytics.h"
#include "platform/services/Notifications.h"
#include "platform/services/RemoteConfig.h"

namespace platform {

// debug.log: the debug channel. Never mixed into the wire log.
class DebugLog {
public:
    enum class Level { Info, Warning, Error };
    explicit DebugLog(std::filesystem::path file = {});
    void Write(Level level, const std::string& text);
    void Info(const std::string& text) { Write(Level::Info, text); }
    void Warning(const std::string& text) { Write(Level::Warning, text); }
    void Error(const std::string& text) { Write(Level::Error, text); }
    // A warning written the first time its key is seen in this log, for faults met again every frame.
    void WarnOnce(const std::string& key, const std::string& text) {
        if (warnedKeys_.insert(key).second) Warning(text);
    }
    // The lines written lately in this process, oldest first (for tests and the bot's report): the last
    // kKeptLines of them, so a session that plays for hours holds no more than that in memory; the file
    // keeps every line.
    static constexpr size_t kKeptLines = 2048;
    const std::deque<std::string>& lines() const { return lines_; }
    // Also echo warnings and errors to stderr.
    bool echo = true;
    // Optional game-time stamp, set by the engine.
    std::function<double()> clock;

private:
    std::ofstream out_;
    std::deque<std::string> lines_;
    std::set<std::string> warnedKeys_;
};

// events.jsonl: one JSON object a line, each with "svc" and "type"; the engine adds "seq" and "t".
class EventLog {
public:
    explicit EventLog(std::filesystem::path file = {});
    void Append(nlohmann::json event);
    // The events appended lately in this process, in order: the last kKeptEvents of them (the file keeps
    // them all, and a long session no more than these in memory).
    static constexpr size_t kKeptEvents = 1024;
    const std::deque<nlohmann::json>& events() const { return events_; }
    // Every event appended in this process.
    uint64_t count() const { return seq_; }
    std::function<double()> clock;

private:
    std::ofstream out_;
    std::deque<nlohmann::json> events_;
    uint64_t seq_ = 0;
};

class Services {
public:
    // `debug` is the engine's debug channel (a private one when none is given); a headless engine gets
    // the recording browser, a windowed one the system browser.
    explicit Services(const std::filesystem::path& dataDir, DebugLog* debug = nullptr, bool headless = true);
    ~Services();
    EventLog& events() { return *events_; }
    AnalyticsService& analytics() { return *analytics_; }
    AppAnalyticsService& appAnalytics() { return *appAnalytics_; }
    AttributionService& attribution() { return *attribution_; }
    RemoteConfigService& remoteConfig() { return *remoteConfig_; }
    ConsentService& consent() { return *consent_; }
    NotificationService& notifications() { return *notifications_; }
    BrowserService& browser() { return *browser_; }
    DeviceClock& deviceClock() { return *deviceClock_; }
    AdvertisingService& ads() { return *ads_; }
    // The local network when it is the one in use (not a test's double).
    LocalAdNetwork* localAds() { return dynamic_cast<LocalAdNetwork*>(ads_.get()); }
    // Real time in microseconds for the analytics timers; set by the engine.
    void SetRealClock(std::function<int64_t()> realMicros);

    // Tests swap in doubles.
    void SetAnalytics(std::unique_ptr<AnalyticsService> a) { analytics_ = std::move(a); }
    void SetAppAnalytics(std::unique_ptr<AppAnalyticsService> a) { appAnalytics_ = std::move(a); }
    void SetAttribution(std::unique_ptr<AttributionService> a) { attribution_ = std::move(a); }
    void SetRemoteConfig(std::unique_ptr<RemoteConfigService> r) { remoteConfig_ = std::move(r); }
    void SetConsent(std::unique_ptr<ConsentService> c) { consent_ = std::move(c); }
    void SetBrowser(std::unique_ptr<BrowserService> b) { browser_ = std::move(b); }
    void SetAds(std::unique_ptr<AdvertisingService> a) { ads_ = std::move(a); }
    // The notification service reads the device clock: replace the clock first, then the service
    // is rebuilt on it (keeping the same pending file).
    void SetDeviceClock(std::unique_ptr<DeviceClock> c);
    void SetNotifications(std::unique_ptr<NotificationService> n) { notifications_ = std::move(n); }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<DebugLog> ownDebug_;
    DebugLog* debug_ = nullptr;
    std::unique_ptr<EventLog> events_;
    std::unique_ptr<AnalyticsService> analytics_;
    std::unique_ptr<AppAnalyticsService> appAnalytics_;
    std::unique_ptr<AttributionService> attribution_;
    std::unique_ptr<RemoteConfigService> remoteConfig_;
    std::unique_ptr<ConsentService> consent_;
    std::unique_ptr<DeviceClock> deviceClock_;
    std::unique_ptr<NotificationService> notifications_;
    std::unique_ptr<BrowserService> browser_;
    std::unique_ptr<AdvertisingService> ads_;
};

}  // namespace platform
