// The machine the game runs on as the quality cuts see it: processor frequency, memory and core count read
// from the operating system, and the operating system's low-memory notice handed to whoever listens.
//
// A headless run reports a fixed reference machine instead, so that a seeded run plays the same on every
// computer (the quality cuts change the physics step); the window reports the real one.
#pragma once

#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;

struct DeviceSpecs {
    std::string model;
    float processorFrequencyMHz = 0.0f;  // the fastest core's top clock
    float systemMemoryMB = 0.0f;
    int processorCount = 0;
};

class DeviceInfo : public EngineSystem {
  public:
    // The engine's device, or nullptr when it has none.
    static DeviceInfo* Of(Engine& engine);

    // What this computer says (/proc, /sys and SDL).
    static DeviceSpecs ReadMachine();
    // The reference machine of headless runs: 8 cores at 2.4 GHz with 8 GB.
    static DeviceSpecs Reference();
    // The highest "cpu MHz" of /proc/cpuinfo text; 0 when there is none.
    static float ParseCpuInfoMHz(std::string_view cpuinfo);
    // "MemTotal" of /proc/meminfo text in MB (1024 kB each); 0 when missing.
    static float ParseMemInfoMB(std::string_view meminfo);
    // "cores,MHz,MB" into `specs`; false (and `specs` untouched) unless it is exactly three positive numbers.
    static bool ParseSpecs(std::string_view text, DeviceSpecs& specs);
    // "model name" of /proc/cpuinfo text, or empty.
    static std::string ParseCpuModel(std::string_view cpuinfo);

    explicit DeviceInfo(DeviceSpecs specs) : specs_(std::move(specs)) {}
    const DeviceSpecs& specs() const { return specs_; }
    void SetSpecs(DeviceSpecs specs) { specs_ = std::move(specs); }

    // `listener` hears each low-memory notice while `owner` exists.
    void OnLowMemory(Component& owner, std::function<void()> listener);
    // The operating system says memory is short (the window's SDL notice; tests).
    void RaiseLowMemory();
    int lowMemoryNotices() const { return notices_; }

    void OnPhase(Engine&, TickPhase) override {}

  private:
    struct Listener {
        Handle<Component> owner;
        std::function<void()> call;
    };
    DeviceSpecs specs_;
    std::vector<Listener> listeners_;
    int notices_ = 0;
};

// Adds the device to an engine: the real machine in a window, the reference one headless; the environment's
// TABBY_DEVICE_SPECS stands in for either.
void InstallDevice(Engine& engine, bool headless);

}  // namespace platform
