// The game-analytics service: design, progression and advertising events, and named timers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace platform {

class EventLog;

// The service's own enumerations; their value names are what reaches the wire.
enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class AdAction {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6
};
enum class AdType {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6
};
const char* ProgressionStatusName(ProgressionStatus status);
const char* AdActionName(AdAction action);
const char* AdTypeName(AdType type);

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual bool initialized() const = 0;
    virtual void DesignEvent(const std::string& id) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& p1, const std::string& p2,
                                  const std::string& p3, int score) = 0;
    // The service's advertising event: (action, type, sdk name, placement), in the caller's order.
    virtual void AdEvent(AdAction action, AdType type, const std::string& sdkName,
                         const std::string& placement) = 0;
    // Named timers; a stop returns the elapsed milliseconds of real time (0 for a timer never started).
    virtual void StartTimer(const std::string& name) = 0;
    virtual int64_t StopTimer(const std::string& name) = 0;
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
    void AdEvent(AdAction action, AdType type, const std::string& sdkName,
                 const std::string& placement) override;
    void StartTimer(const std::string& name) override;
    int64_t StopTimer(const std::string& name) override;
    // Real time in microseconds, set by the engine (timers read 0 without it).
    std::function<int64_t()> realMicros;

  private:
    EventLog& log_;
    bool initialized_ = false;
    std::map<std::string, int64_t> timers_;  // name -> start, microseconds of real time
};

}  // namespace platform
