// Remote configuration: string values by key. The local service reads remote_config.json of the data
// folder ({"key": "value", ...}); when the file is absent or unreadable it serves the defaults, with one
// warning. Loading never waits on anything: the file is small and local.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class DebugLog;

class RemoteConfigService {
  public:
    virtual ~RemoteConfigService() = default;
    // Loads the values (once; later calls only re-announce) and tells every subscriber it is ready.
    virtual void Fetch() = 0;
    virtual bool ready() const = 0;
    virtual std::string Get(const std::string& key, const std::string& fallback) const = 0;
    virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;
    // Called on the main thread once the values are ready (at once when they already are).
    virtual void OnUpdated(std::function<void()> listener) = 0;
};

class LocalRemoteConfig : public RemoteConfigService {
  public:
    LocalRemoteConfig(std::filesystem::path file, DebugLog& debug) : file_(std::move(file)), debug_(debug) {}
    void Fetch() override;
    bool ready() const override { return ready_; }
    std::string Get(const std::string& key, const std::string& fallback) const override;
    void SetDefaults(std::map<std::string, std::string> defaults) override {
        defaults_ = std::move(defaults);
    }
    void OnUpdated(std::function<void()> listener) override;

  private:
    std::filesystem::path file_;
    DebugLog& debug_;
    bool ready_ = false;
    std::map<std::string, std::string> defaults_, values_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace platform
