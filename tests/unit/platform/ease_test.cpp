/*
 * Checks the easing function in two ways: against a table of worked-out values, and through
 * properties that hold along the curves. The properties are exact ends, clamping outside the run,
 * in curves mirroring out curves, and in-out curves being symmetric about the middle. A slip in a
 * single constant shows up in the table, while a wrong branch between the chosen times is more
 * likely to break a property.
 */
#include "platform/Tweens.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

using platform::Ease;
using platform::ease;

namespace {

// The tests for the ends and for clamping loop over this list, so a new curve is covered by them
// only once it is added here.
constexpr std::array kAllEases = {
    Ease::Linear,    Ease::QuadIn,     Ease::QuadOut,      Ease::QuadInOut, Ease::BackIn,
    Ease::BackOut,   Ease::BackInOut,  Ease::BounceIn,     Ease::BounceOut, Ease::BounceInOut,
    Ease::ElasticIn, Ease::ElasticOut, Ease::ElasticInOut,
};

// One point on a curve: the progress t, from 0 to 1, and the eased value there, which for back and
// elastic curves may lie outside 0 to 1.
struct EaseCase {
    Ease ease;
    double t;
    double expected;
};

// Values of the classic easing equations (back overshoot 1.70158, elastic amplitude 1 and
// period 0.3, the in-out elastic joining the in and out halves), worked out separately.
constexpr EaseCase kCases[] = {
    {Ease::Linear, 0.25, 0.25},
    {Ease::Linear, 0.7, 0.7},
    {Ease::QuadIn, 0.25, 0.0625},
    {Ease::QuadIn, 0.7, 0.49},
    {Ease::QuadOut, 0.1, 0.19},
    {Ease::QuadOut, 0.5, 0.75},
    {Ease::QuadOut, 0.9, 0.99},
    {Ease::QuadInOut, 0.25, 0.125},
    {Ease::QuadInOut, 0.5, 0.5},
    {Ease::QuadInOut, 0.7, 0.82},
    {Ease::BackIn, 0.1, -0.01431422},
    {Ease::BackIn, 0.5, -0.0876975},
    {Ease::BackIn, 0.9, 0.59117202},
    {Ease::BackOut, 0.1, 0.40882798},
    {Ease::BackOut, 0.5, 1.0876975},
    {Ease::BackOut, 0.7, 1.08019954},
    {Ease::BackInOut, 0.1, -0.037518552},
    {Ease::BackInOut, 0.25, -0.09968184375},
    {Ease::BackInOut, 0.7, 1.078833484},
    {Ease::BounceIn, 0.1, 0.011875},
    {Ease::BounceIn, 0.5, 0.234375},
    {Ease::BounceIn, 0.7, 0.319375},
    {Ease::BounceOut, 0.1, 0.075625},
    {Ease::BounceOut, 0.25, 0.47265625},
    {Ease::BounceOut, 0.5, 0.765625},
    {Ease::BounceOut, 0.7, 0.930625},
    {Ease::BounceOut, 0.9, 0.988125},
    {Ease::BounceInOut, 0.1, 0.03},
    {Ease::BounceInOut, 0.25, 0.1171875},
    {Ease::BounceInOut, 0.7, 0.955},
    {Ease::ElasticIn, 0.1, 0.001953125},
    {Ease::ElasticIn, 0.25, -0.005524271728019903},
    {Ease::ElasticIn, 0.7, 0.125},
    {Ease::ElasticIn, 0.9, -0.25},
    {Ease::ElasticOut, 0.1, 1.25},
    {Ease::ElasticOut, 0.25, 0.9116116523516815},
    {Ease::ElasticOut, 0.5, 1.015625},
    {Ease::ElasticOut, 0.9, 0.998046875},
    {Ease::ElasticInOut, 0.1, -0.0009765625},
    {Ease::ElasticInOut, 0.25, -0.0078125},
    {Ease::ElasticInOut, 0.7, 1.015625},
    {Ease::ElasticInOut, 0.9, 1.0009765625},
};

TEST(Ease, MatchesTheClosedFormsAtChosenTimes) {
    for (const EaseCase& c : kCases) {
        // For example, QuadOut at 0.1 is 1 - 0.9 * 0.9 = 0.19.
        EXPECT_NEAR(ease(c.ease, c.t), c.expected, 1e-9)
            << "ease " << static_cast<int>(c.ease) << " at t=" << c.t;
    }
}

TEST(Ease, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (Ease e : kAllEases) {
        // Compared exactly, not nearly. The elastic-in formula by itself gives about -0.0005 at 0,
        // because its factor 2^-10 isn't zero, so the ends need handling of their own.
        EXPECT_EQ(ease(e, 0.0), 0.0) << static_cast<int>(e);
        EXPECT_EQ(ease(e, 1.0), 1.0) << static_cast<int>(e);
    }
}

TEST(Ease, ProgressOutsideTheRunIsClamped) {
    for (Ease e : kAllEases) {
        EXPECT_EQ(ease(e, -0.5), 0.0) << static_cast<int>(e);
        EXPECT_EQ(ease(e, 1.5), 1.0) << static_cast<int>(e);
        // Every ordered comparison with NaN is false, so a plain range check can let it through;
        // it has to count as the start of the run.
        EXPECT_EQ(ease(e, std::nan("")), 0.0) << static_cast<int>(e);
    }
}

TEST(Ease, InCurvesMirrorTheirOutCurves) {
    const std::pair<Ease, Ease> pairs[] = {{Ease::QuadIn, Ease::QuadOut},
                                           {Ease::BackIn, Ease::BackOut},
                                           {Ease::BounceIn, Ease::BounceOut},
                                           {Ease::ElasticIn, Ease::ElasticOut}};
    for (auto [in, out] : pairs) {
        // The table shows the same pairing: BounceIn at 0.1 is 0.011875 and BounceOut at 0.9 is
        // 0.988125, which add up to 1.
        for (double t = 0.05; t < 1; t += 0.05)
            EXPECT_NEAR(ease(in, t), 1 - ease(out, 1 - t), 1e-12) << static_cast<int>(in);
    }
}

TEST(Ease, InOutCurvesAreSymmetricAboutTheMiddle) {
    for (Ease e : {Ease::QuadInOut, Ease::BackInOut, Ease::BounceInOut, Ease::ElasticInOut}) {
        EXPECT_NEAR(ease(e, 0.5), 0.5, 1e-12) << static_cast<int>(e);
        // Half the range is enough, as each round compares t with its partner 1 - t. QuadInOut
        // gives 0.18 at 0.3 and 0.82 at 0.7.
        for (double t = 0.05; t < 0.5; t += 0.05)
            EXPECT_NEAR(ease(e, 1 - t), 1 - ease(e, t), 1e-12) << static_cast<int>(e);
    }
}

TEST(Ease, BounceOutTouchesOneAtEachLanding) {
    // These are the joins between the curve's parabolas. The factor 7.5625 is 2.75 squared, so the
    // first piece reaches exactly 1 at 1 / 2.75, and both neighbouring pieces must agree there.
    for (double landing : {1 / 2.75, 2 / 2.75, 2.5 / 2.75})
        EXPECT_NEAR(ease(Ease::BounceOut, landing), 1.0, 1e-12);
}

} // namespace
