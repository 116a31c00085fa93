// The run's one random stream (xoshiro256**), seedable so a headless run repeats exactly.
#pragma once

#include <cstdint>

namespace platform {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t NextU64();
    // lo <= n < hiExclusive; returns lo when the range is empty.
    int RangeInt(int lo, int hiExclusive);
    // lo <= x <= hi.
    float RangeFloatInclusive(float lo, float hi);
    // 0 <= x <= 1.
    float Value() { return RangeFloatInclusive(0.0f, 1.0f); }

private:
    uint64_t s_[4];
};

}  // namespace platform
