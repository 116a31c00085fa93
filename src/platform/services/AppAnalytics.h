// The app-analytics service: named events with ordered parameters (the advert-revenue "ad_impression").
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class EventLog;

using EventParameter = std::pair<std::string, std::variant<std::string, double, int64_t>>;

class AppAnalyticsService {
  public:
    virtual ~AppAnalyticsService() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual bool collectionEnabled() const = 0;
    // Parameters keep the caller's order on the wire.
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

class LocalAppAnalytics : public AppAnalyticsService {
  public:
    explicit LocalAppAnalytics(EventLog& log) : log_(log) {}
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    bool collectionEnabled() const override { return enabled_; }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

  private:
    EventLog& log_;
    bool enabled_ = false;
};

}  // namespace platform
