// The outside services the game talks to, each behind one interface with a local implementation:
// the wire log (events.jsonl) that analytics, attribution and adverts write, and the debug log.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
    // Lines written so far in this process (for tests and the bot's report).
    const std::vector<std::string>& lines() const { return lines_; }
    // Also echo warnings and errors to stderr.
    bool echo = true;
    // Optional game-time stamp, set by the engine.
    std::function<double()> clock;

private:
    std::ofstream out_;
    std::vector<std::string> lines_;
    std::set<std::string> warnedKeys_;
};

// events.jsonl: one JSON object a line, each with "svc" and "type"; the engine adds "seq" and "t".
class EventLog {
public:
    explicit EventLog(std::filesystem::path file = {});
    void Append(nlohmann::json event);
    // Events appended in this process, in order.
    const std::vector<nlohmann::json>& events() const { return events_; }
    std::function<double()> clock;

private:
    std::ofstream out_;
    std::vector<nlohmann::json> events_;
    uint64_t seq_ = 0;
};

// The game-analytics service.
enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
const char* ProgressionStatusName(ProgressionStatus status);

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual bool initialized() const = 0;
    virtual void DesignEvent(const std::string& id) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& p1, const std::string& p2,
                                  const std::string& p3, int score) = 0;
};

// Writes the service's wire forms to the event log.
class LocalAnalytics : public AnalyticsService {
public:
    explicit LocalAnalytics(EventLog& log) : log_(log) {}
    void Initialize() override { initialized_ = true; }
    bool initialized() const override { return initialized_; }
    void DesignEvent(const std::string& id) override;
    void ProgressionEvent(ProgressionStatus status, const std::string& p1, const std::string& p2,
                          const std::string& p3, int score) override;

private:
    EventLog& log_;
    bool initialized_ = false;
};

class Services {
public:
    explicit Services(const std::filesystem::path& dataDir);
    EventLog& events() { return *events_; }
    AnalyticsService& analytics() { return *analytics_; }
    // Tests swap in a recording double.
    void SetAnalytics(std::unique_ptr<AnalyticsService> a) { analytics_ = std::move(a); }

private:
    std::unique_ptr<EventLog> events_;
    std::unique_ptr<AnalyticsService> analytics_;
};

}  // namespace platform
