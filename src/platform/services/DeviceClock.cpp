// The device's calendar clock.
#include "platform/services/DeviceClock.h"

#include <ctime>

namespace platform {

// Derives both fields from one reading of the system clock, so they describe the same instant.
LocalMoment SystemDeviceClock::Now() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {static_cast<int64_t>(now), local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec};
}

}  // namespace platform
