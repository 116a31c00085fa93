// The easing curves at the quarter points, against values worked out by hand from their formulas.
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <array>

using namespace platform;

namespace {

// Compares each easing curve with five known values and checks that progress outside 0 to 1 is
// clamped. A Curve pairs an ease with its expected results, and the parameterised test feeds the
// matching times to Evaluate one by one. The clamp test walks the enum's name table instead, so it
// does not depend on which curves are listed here.
struct Curve {
    Ease ease;
    std::array<float, 5> at;  // t = 0, .25, .5, .75, 1
};

class EasingCurve : public ::testing::TestWithParam<Curve> {};

TEST_P(EasingCurve, MatchesItsFormulaAtTheQuarterPoints) {
    const Curve& c = GetParam();
    const std::array<float, 5> t{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (size_t i = 0; i < t.size(); ++i)
        EXPECT_NEAR(Evaluate(c.ease, t[i]), c.at[i], 1e-5f) << EnumName(c.ease) << " at " << t[i];
}

INSTANTIATE_TEST_SUITE_P(Eases, EasingCurve,
                         ::testing::Values(Curve{Ease::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
                                           Curve{Ease::InQuad, {0, 0.0625f, 0.25f, 0.5625f, 1}},
                                           Curve{Ease::OutQuad, {0, 0.4375f, 0.75f, 0.9375f, 1}},
                                           Curve{Ease::InOutQuad, {0, 0.125f, 0.5f, 0.875f, 1}},
                                           Curve{Ease::InSine, {0, 0.0761205f, 0.2928932f, 0.6173166f, 1}},
                                           Curve{Ease::OutSine, {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
                                           Curve{Ease::InOutSine, {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
                                           Curve{Ease::OutBounce, {0, 0.4726563f, 0.765625f, 0.9726563f, 1}}),
                         [](const auto& info) { return std::string(EnumName(info.param.ease)); });

// Compares exactly, with no tolerance: a finished tween must land on its end value, not close to
// it.
TEST(Easing, ClampsProgressOutsideZeroToOne) {
    for (auto& [name, ease] : EnumNames<Ease>::values) {
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << name;
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << name;
    }
}

}  // namespace
