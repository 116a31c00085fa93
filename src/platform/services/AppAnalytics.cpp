// The local app-analytics service: named events with their parameters, in order, in the event log.
#include "platform/services/AppAnalytics.h"

#include "platform/services/Services.h"

namespace platform {

void LocalAppAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    // An array of pairs keeps the parameters' order, which a JSON object would not.
    nlohmann::json params = nlohmann::json::array();
    for (const auto& [key, value] : parameters) {
        nlohmann::json v;
        std::visit([&](const auto& x) { v = x; }, value);
        params.push_back({key, v});
    }
    log_.Append({{"svc", "app-analytics"}, {"type", "event"}, {"name", name}, {"params", params}});
}

}  // namespace platform
