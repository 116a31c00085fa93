// The game clock: fixed 1/60 s logic ticks, scaled and real time as integer microseconds.
#pragma once

#include <cstdint>

namespace platform {

using Micros = int64_t;

inline constexpr int kTicksPerSecond = 60;
inline constexpr Micros kMicrosPerSecond = 1'000'000;

inline Micros SecondsToMicros(double s) { return static_cast<Micros>(s * 1e6 + (s >= 0 ? 0.5 : -0.5)); }
inline double MicrosToSeconds(Micros us) { return static_cast<double>(us) / 1e6; }

class Clock {
public:
    // Advances one logic tick. Real time follows the tick count exactly (no drift); scaled time adds
    // the tick's real length times the time scale.
    void Advance();

    uint64_t frameCount() const { return frame_; }
    Micros realNow() const { return realNow_; }
    Micros scaledNow() const { return scaledNow_; }
    Micros realDelta() const { return realDelta_; }
    Micros scaledDelta() const { return scaledDelta_; }

    // Seconds, for game code.
    float deltaTime() const { return static_cast<float>(MicrosToSeconds(scaledDelta_)); }
    float unscaledDeltaTime() const { return static_cast<float>(MicrosToSeconds(realDelta_)); }
    double time() const { return MicrosToSeconds(scaledNow_); }
    double realtimeSinceStartup() const { return MicrosToSeconds(realNow_); }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    // Physics runs on its own fixed step of scaled time, from an accumulator.
    Micros fixedStep() const { return fixedStep_; }
    float fixedDeltaTime() const { return static_cast<float>(MicrosToSeconds(fixedStep_)); }
    void SetFixedDeltaTime(double seconds) { fixedStep_ = SecondsToMicros(seconds); }
    // How many physics steps this tick owes; consumes them from the accumulator.
    int TakePhysicsSteps();

private:
    uint64_t frame_ = 0;
    Micros realNow_ = 0, scaledNow_ = 0, realDelta_ = 0, scaledDelta_ = 0;
    double scaledRemainder_ = 0.0;  // sub-microsecond carry of scaled time
    float timeScale_ = 1.0f;
    Micros fixedStep_ = 20'000;
    Micros physicsAccumulator_ = 0;
};

}  // namespace platform
