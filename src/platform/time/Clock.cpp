// The game clock: fixed logic ticks, scaled and real time in microseconds.
#include "platform/time/Clock.h"

#include <cmath>

namespace platform {

void Clock::Advance() {
    ++frame_;
    // Real time is derived from the tick count, so 60 ticks are exactly one second.
    Micros real = static_cast<Micros>((frame_ * static_cast<uint64_t>(kMicrosPerSecond) + kTicksPerSecond / 2) /
                                      kTicksPerSecond);
    realDelta_ = real - realNow_;
    realNow_ = real;
    double exact = static_cast<double>(realDelta_) * timeScale_ + scaledRemainder_;
    scaledDelta_ = static_cast<Micros>(std::floor(exact));
    scaledRemainder_ = exact - static_cast<double>(scaledDelta_);
    scaledNow_ += scaledDelta_;
    physicsAccumulator_ += scaledDelta_;
}

int Clock::TakePhysicsSteps() {
    if (fixedStep_ <= 0) return 0;
    // A long pause of the window must not bring a burst of catch-up steps.
    constexpr int kMaxStepsPerTick = 4;
    int steps = static_cast<int>(physicsAccumulator_ / fixedStep_);
    physicsAccumulator_ -= static_cast<Micros>(steps) * fixedStep_;
    if (steps > kMaxStepsPerTick) steps = kMaxStepsPerTick;
    return steps;
}

}  // namespace platform
