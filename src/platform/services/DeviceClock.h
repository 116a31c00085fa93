// The device's calendar clock (local wall time), which only the local notifications read. Tests and
// headless runs that need a fixed moment install a FixedDeviceClock.
#pragma once

#include <cstdint>

namespace platform {

struct LocalMoment {
    int64_t epochSeconds = 0;  // seconds since 1970-01-01 UTC
    int secondsSinceLocalMidnight = 0;
};

class DeviceClock {
  public:
    virtual ~DeviceClock() = default;
    virtual LocalMoment Now() const = 0;
};

class SystemDeviceClock : public DeviceClock {
  public:
    LocalMoment Now() const override;
};

class FixedDeviceClock : public DeviceClock {
  public:
    explicit FixedDeviceClock(LocalMoment moment) : moment_(moment) {}
    LocalMoment Now() const override { return moment_; }
    void Set(LocalMoment moment) { moment_ = moment; }

  private:
    LocalMoment moment_;
};

}  // namespace platform
