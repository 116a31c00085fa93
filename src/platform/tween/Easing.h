// Easing curves and loop kinds of tweens; both readable by name from content ("OutBounce", "Yoyo").
#pragma once

#include "platform/content/Registry.h"

#include <array>
#include <string_view>
#include <utility>

namespace platform {

enum class Ease : uint8_t { Linear, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine, OutBounce };

// Restart jumps back to the start at every loop; Yoyo plays forward, then backward.
enum class LoopType : uint8_t { Restart, Yoyo };

// Progress 0..1 to eased progress (0 at 0 and 1 at 1 for every curve).
float Evaluate(Ease ease, float t);

template <>
struct EnumNames<Ease> {
    static constexpr std::array<std::pair<std::string_view, Ease>, 8> values{{
        {"Linear", Ease::Linear},
        {"InQuad", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},
        {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},
        {"OutBounce", Ease::OutBounce},
    }};
};

template <>
struct EnumNames<LoopType> {
    static constexpr std::array<std::pair<std::string_view, LoopType>, 2> values{{
        {"Restart", LoopType::Restart},
        {"Yoyo", LoopType::Yoyo},
    }};
};

}  // namespace platform
