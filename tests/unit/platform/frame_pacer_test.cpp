// The loop's timing on a fake clock: logic steps, presents and waits.
#include "platform/FramePacer.h"

#include <cmath>
#include <gtest/gtest.h>

using platform::FramePacer;

namespace {

// Drives a pacer like the loop does, with the stage changing every turn: the loop
// wakes after the wait it was given plus `lateBy` (a system waking late), runs the
// due steps and presents when allowed.
struct Drive {
    int steps = 0, presents = 0, turns = 0;
};

Drive drive(FramePacer& pacer, double& now, double seconds, double lateBy = 0) {
    Drive d;
    double end = now + seconds;
    while (now < end) {
        now += pacer.waitTime(now) + lateBy;
        ++d.turns;
        d.steps += pacer.stepsDue(now);
        if (pacer.mayPresent(now)) {
            pacer.presented(now);
            ++d.presents;
        }
    }
    return d;
}

TEST(FramePacer, LogicRunsAtSixtyStepsASecondHoweverTheLoopWakes) {
    for (double turn : {0.001, 0.007, 0.016, 0.05}) {
        SCOPED_TRACE(turn);
        double now = 0;
        FramePacer pacer(60, now);
        int steps = 0;
        for (int i = 0; i < std::lround(10 / turn); ++i)
            steps += pacer.stepsDue(now += turn);
        EXPECT_NEAR(steps, 600, 1);
    }
}

TEST(FramePacer, AStallSkipsTimeInsteadOfRacing) {
    double now = 0;
    FramePacer pacer(60, now);
    EXPECT_EQ(pacer.stepsDue(now += 3), 15) << "a quarter of a second caught up at most";
    EXPECT_EQ(pacer.stepsDue(now += 1.0 / 60), 1);
}

TEST(FramePacer, PresentsFollowTheDisplayAndNeverOutrunTheSteps) {
    struct Case {
        double refresh;
        double late; // seconds the system wakes the loop late
        int presentsPerSecond;
    } cases[] = {
        {60, 0, 60},      {60, 0.001, 60},  {59.94, 0.0005, 60}, {30, 0, 30},
        {144, 0, 60},     {240, 0.001, 60}, {0, 0, 60}, // an unknown rate counts as 60 Hz
        {50, 0.0004, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.refresh << " Hz, " << c.late * 1000 << " ms late");
        double now = 0;
        FramePacer pacer(c.refresh, now);
        drive(pacer, now, 1, c.late); // settle
        Drive d = drive(pacer, now, 10, c.late);
        // A display that 60 steps a second do not divide shows some steps twice as long.
        EXPECT_LE(d.presents / 10.0, c.presentsPerSecond + 1);
        EXPECT_GE(d.presents / 10.0, 0.9 * c.presentsPerSecond);
        EXPECT_LE(d.presents, d.steps);
    }
}

TEST(FramePacer, PresentsNeedAStepSinceTheLastOne) {
    double now = 0;
    FramePacer pacer(1000, now);
    ASSERT_EQ(pacer.stepsDue(now += 1.0 / 60), 1);
    EXPECT_TRUE(pacer.mayPresent(now));
    pacer.presented(now);
    now += 0.005; // the display could show another frame, but no step has run
    EXPECT_EQ(pacer.stepsDue(now), 0);
    EXPECT_FALSE(pacer.mayPresent(now));
}

TEST(FramePacer, TheLoopWaitsUntilTheNextStepAndNeverSpins) {
    double now = 0;
    FramePacer pacer(60, now);
    Drive d = drive(pacer, now, 10);
    EXPECT_LE(d.turns, 601) << "one wake-up per logic step";
    pacer.stepsDue(now);
    double wait = pacer.waitTime(now);
    EXPECT_GT(wait, 0);
    EXPECT_LE(wait, FramePacer::kStep + 1e-9);
    EXPECT_EQ(pacer.stepsDue(now + wait), 1);
    EXPECT_DOUBLE_EQ(pacer.waitTime(now + 1), 0) << "overdue: no wait";
}

} // namespace
