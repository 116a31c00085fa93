// The local remote configuration: remote_config.json of the data folder, else the defaults.
#include "platform/services/RemoteConfig.h"

#include "platform/services/Services.h"

#include <fstream>

namespace platform {

// Loads string values from a local JSON file on the first call, then tells the subscribers on this
// and later calls. Lookups go through the loaded values, then the defaults, then the caller's
// fallback. A missing or unusable file still counts as ready, so the game goes on with defaults.
void LocalRemoteConfig::Fetch() {
    if (!ready_) {
        std::string problem;
        std::error_code ec;
        if (file_.empty() || !std::filesystem::exists(file_, ec)) {
            problem = "no " + (file_.empty() ? std::string("remote_config.json") : file_.string());
        } else {
            std::ifstream in(file_);
            nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
            if (!j.is_object()) {
                problem = file_.string() + " is not a JSON object";
            } else {
                // {"lives": 5, "ads": true} is stored as "5" and "true".
                for (auto& [key, value] : j.items()) {
                    // Values are strings, as the service delivers them; numbers and flags are kept as text.
                    values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
                }
            }
        }
        if (!problem.empty()) {
            values_.clear();
            debug_.Warning("remote configuration: " + problem + "; using the defaults");
        }
        // Set before the listeners run, so one that asks ready() gets true.
        ready_ = true;
    }
    for (auto& listener : listeners_) listener();
}

std::string LocalRemoteConfig::Get(const std::string& key, const std::string& fallback) const {
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return fallback;
}

void LocalRemoteConfig::OnUpdated(std::function<void()> listener) {
    // A late subscriber is called at once and also stored, so it hears later fetches too.
    if (ready_ && listener) listener();
    listeners_.push_back(std::move(listener));
}

}  // namespace platform
