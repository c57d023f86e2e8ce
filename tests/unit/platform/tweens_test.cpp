/*
 * Drives the tween engine in steps of a sixtieth of a second and checks clip values, callbacks and
 * live tweens after a known number of steps. A tween waits out its delay, takes its start values,
 * writes eased values on each update and runs its callback once it has finished. The tests share
 * one engine, one clip and a list to which callbacks add names, so the list shows what finished
 * and in which order. Later groups cover tweens that compete for a property, are killed, lose
 * their clip or owner, or are changed from inside a callback.
 */
#include "platform/Tweens.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using platform::Clip;
using platform::ClipPtr;
using platform::Ease;
using platform::Prop;
using platform::TweenId;
using platform::TweenOptions;

namespace {

// 1/60 has no exact binary form, so summed steps may miss a whole second by a rounding error, yet
// the tests expect tweens to end on an exact step.
constexpr double kStep = 1.0 / 60;

class TweensTest : public ::testing::Test {
protected:
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            tweens.update(kStep);
    }
    TweenOptions linear() {
        TweenOptions o;
        o.ease = Ease::Linear;
        return o;
    }
    // Options whose callback notes `name` in `calls`.
    TweenOptions noting(std::string name, Ease e = Ease::Linear) {
        TweenOptions o;
        o.ease = e;
        // The name is captured by value because the callback runs long after this function has
        // returned; calls is reached through the fixture.
        o.onComplete = [this, name] { calls.push_back(name); };
        return o;
    }

    platform::Tweens tweens;
    ClipPtr clip = Clip::make("ball");
    std::vector<std::string> calls;
};

// --- values over time ---

TEST_F(TweensTest, ToTweenFollowsItsEaseFromTheStartValues) {
    for (Ease e : {Ease::QuadOut, Ease::Linear, Ease::BackIn, Ease::BounceOut, Ease::ElasticOut}) {
        // Each round starts over, since the round before left the clip at its target values.
        clip->x = 10;
        clip->alpha = 1;
        TweenOptions o;
        o.ease = e;
        tweens.to(clip, 1.0, {{Prop::X, 110}, {Prop::Alpha, 0}}, o);
        for (int step = 1; step < 60; ++step) {
            tweens.update(kStep);
            const double eased = platform::ease(e, step / 60.0);
            ASSERT_NEAR(clip->x, 10 + 100 * eased, 1e-9)
                << "ease " << static_cast<int>(e) << " step " << step;
            ASSERT_NEAR(clip->alpha, 1 - eased, 1e-9);
        }
        tweens.update(kStep);
        // Compared exactly, unlike the steps before: the last update must land on the target
        // itself, not on an eased value close to it.
        EXPECT_EQ(clip->x, 110);
        EXPECT_EQ(clip->alpha, 0);
        EXPECT_EQ(tweens.count(), 0u);
    }
}

TEST_F(TweensTest, OneSecondTweenEndsOnTheSixtiethStep) {
    tweens.to(clip, 1.0, {{Prop::Y, 5}}, noting("done"));
    steps(59);
    EXPECT_TRUE(calls.empty());
    steps(1);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    EXPECT_EQ(clip->y, 5);
}

TEST_F(TweensTest, DelayCountsFirstAndStartValuesAreTakenWhenTheRunBegins) {
    clip->x = 0;
    auto o = noting("done");
    o.delay = 0.5;
    tweens.to(clip, 0.5, {{Prop::X, 100}}, o);
    steps(15);
    EXPECT_EQ(clip->x, 0);
    clip->x = 50; // moved during the delay: the run starts from here
    // The first 15 steps finish the delay of 30 and the other 15 are half of the run, so x is
    // halfway between 50 and 100.
    steps(15 + 15);
    EXPECT_NEAR(clip->x, 75, 1e-9);
    steps(14);
    EXPECT_TRUE(calls.empty());
    steps(1);
    EXPECT_EQ(clip->x, 100);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweensTest, FromTweenSetsValuesAtOnceAndReturnsToTheOldOnes) {
    clip->x = 40;
    clip->scaleX = 1;
    auto o = linear();
    o.delay = 0.25;
    tweens.from(clip, 0.5, {{Prop::X, 0}, {Prop::ScaleX, 3}}, o);
    // No update has run yet: from writes its values during the call and remembers 40 and 1 as the
    // place to return to.
    EXPECT_EQ(clip->x, 0);
    EXPECT_EQ(clip->scaleX, 3);
    steps(15); // the delay holds the from-values
    EXPECT_NEAR(clip->x, 0, 1e-9);
    // After 15 delay steps this is step 15 of 30 in the run: x is halfway from 0 to 40 and scaleX
    // halfway from 3 to 1.
    steps(15);
    EXPECT_NEAR(clip->x, 20, 1e-9);
    EXPECT_NEAR(clip->scaleX, 2, 1e-9);
    steps(15);
    EXPECT_EQ(clip->x, 40);
    EXPECT_EQ(clip->scaleX, 1);
}

TEST_F(TweensTest, ValueTweenFeedsItsSetter) {
    std::vector<double> seen;
    tweens.value(
        2, 4, 0.05, [&](double v) { seen.push_back(v); }, linear());
    // 0.05 s is three steps, each a third of the way from 2 to 4. The fourth step must not call
    // the setter again.
    steps(4);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 2 + 2.0 / 3, 1e-9);
    EXPECT_NEAR(seen[1], 2 + 4.0 / 3, 1e-9);
    EXPECT_EQ(seen[2], 4);
}

TEST_F(TweensTest, ZeroDurationTweenCompletesOnTheNextUpdate) {
    clip->rotation = 0;
    tweens.to(clip, 0, {{Prop::Rotation, 90}}, noting("done"));
    // Even without a duration, nothing is written and no callback runs inside the call to to().
    EXPECT_EQ(clip->rotation, 0);
    EXPECT_TRUE(calls.empty());
    tweens.update(kStep);
    EXPECT_EQ(clip->rotation, 90);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweensTest, DelayedCallRunsOnceAfterItsDelay) {
    int called = 0;
    TweenId id = tweens.delayedCall(0.5, [&] { ++called; });
    steps(29);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(tweens.active(id));
    steps(1);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(tweens.active(id));
    steps(60);
    EXPECT_EQ(called, 1);
    // 29 + 1 + 60 steps make 1.5 s: time goes on after the last tween has ended.
    EXPECT_NEAR(tweens.time(), 1.5, 1e-9);
}

// --- repeat and yoyo ---

TEST_F(TweensTest, YoyoRunsGoBackAndTheCallbackComesOnceAtTheEnd) {
    clip->x = 0;
    auto o = noting("done");
    // Counts the runs after the first, so there are three runs and 180 steps: out, back and out
    // again.
    o.repeat = 2;
    o.yoyo = true;
    tweens.to(clip, 1.0, {{Prop::X, 100}}, o);
    // Step 75 is 15 steps into the way back, so x has dropped from 100 to 75; step 135 is 15 steps
    // into the third run and gives 25.
    const std::pair<int, double> expected[] = {
        {15, 25}, {60, 100}, {75, 75}, {105, 25}, {120, 0}, {135, 25}, {179, 100 * 59.0 / 60}};
    int at = 0;
    for (auto [step, x] : expected) {
        steps(step - at);
        at = step;
        EXPECT_NEAR(clip->x, x, 1e-9) << "step " << step;
    }
    EXPECT_TRUE(calls.empty());
    steps(1);
    EXPECT_EQ(clip->x, 100);
    EXPECT_EQ(calls.size(), 1u);
    steps(60);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweensTest, YoyoWithAnOddRepeatEndsBackAtTheStart) {
    clip->y = 10;
    auto o = noting("done", Ease::QuadIn);
    o.repeat = 1;
    o.yoyo = true;
    tweens.to(clip, 0.5, {{Prop::Y, 20}}, o);
    steps(45); // halfway through the run back
    // The way back retraces the way out. QuadIn at one half is 0.25, which gives 12.5; easing
    // afresh from 20 down to 10 would give 17.5 here.
    EXPECT_NEAR(clip->y, 10 + 10 * platform::ease(Ease::QuadIn, 0.5), 1e-9);
    steps(15);
    EXPECT_EQ(clip->y, 10);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweensTest, RepeatWithoutYoyoStartsEachRunAgain) {
    clip->x = 0;
    auto o = linear();
    o.repeat = 1;
    tweens.to(clip, 1.0, {{Prop::X, 60}}, o);
    steps(70);
    // Step 70 is 10 steps into the second run, which began at 0 again: 60 * 10 / 60.
    EXPECT_NEAR(clip->x, 10, 1e-9);
}

TEST_F(TweensTest, RepeatForeverNeverCompletes) {
    auto o = noting("done");
    o.repeat = -1;
    o.yoyo = true;
    TweenId id = tweens.to(clip, 0.1, {{Prop::X, 1}}, o);
    // Ten seconds, or a hundred runs of 0.1 s. The linear ease never overshoots, so x has to stay
    // between the two ends.
    steps(600);
    EXPECT_TRUE(tweens.active(id));
    EXPECT_TRUE(calls.empty());
    EXPECT_GE(clip->x, 0);
    EXPECT_LE(clip->x, 1);
}

// --- overwrite ---

TEST_F(TweensTest, StartingTweenTakesItsPropertiesFromOlderTweensOfTheClip) {
    clip->x = 0;
    clip->y = 0;
    TweenId older = tweens.to(clip, 1.0, {{Prop::X, 100}, {Prop::Y, 100}}, noting("older"));
    steps(30);
    tweens.to(clip, 0.4, {{Prop::X, -50}}, noting("newer"));
    steps(15);
    // The newer tween starts on step 31, after the older one has moved x that step.
    const double startX = 100.0 * 31 / 60;
    // 15 of the newer tween's 24 steps are done, which is 0.625. From about 51.67 towards -50 that
    // gives -11.875.
    EXPECT_NEAR(clip->x, startX + (-50 - startX) * 0.625, 1e-9);
    EXPECT_NEAR(clip->y, 75, 1e-9); // the older keeps its y
    steps(9);
    EXPECT_EQ(clip->x, -50);
    EXPECT_EQ(calls, std::vector<std::string>{"newer"});
    // The older tween ends on step 60 and still runs its callback, but it writes only y: x stays
    // where the newer one left it.
    steps(6);
    EXPECT_EQ(clip->x, -50);
    EXPECT_EQ(clip->y, 100);
    EXPECT_FALSE(tweens.active(older));
    EXPECT_EQ(calls, (std::vector<std::string>{"newer", "older"}));
}

TEST_F(TweensTest, TweenLeftWithNothingToTweenIsDroppedWithoutItsCallback) {
    TweenId older = tweens.to(clip, 1.0, {{Prop::Alpha, 0}}, noting("older"));
    steps(10);
    tweens.to(clip, 0.1, {{Prop::Alpha, 0.5}}, noting("newer"));
    // Overwriting happens when the newer tween starts, so it takes one update before the older
    // one, which had only alpha, is gone.
    steps(1);
    EXPECT_FALSE(tweens.active(older));
    steps(100);
    EXPECT_EQ(calls, std::vector<std::string>{"newer"});
    EXPECT_EQ(clip->alpha, 0.5);
}

TEST_F(TweensTest, DelayedTweenOverwritesOnlyOnceItStarts) {
    clip->x = 0;
    auto later = noting("later");
    later.delay = 0.5;
    tweens.to(clip, 0.25, {{Prop::X, -100}}, later);
    TweenId now = tweens.to(clip, 1.0, {{Prop::X, 100}}, noting("now"));
    steps(29); // waiting tweens leave the running ones alone
    EXPECT_NEAR(clip->x, 100.0 * 29 / 60, 1e-9);
    EXPECT_TRUE(tweens.active(now));
    steps(1);
    EXPECT_FALSE(tweens.active(now));
    // The delayed tween was added first, so on step 30 it takes x before the other one can move
    // it, and x keeps its value from step 29.
    EXPECT_NEAR(clip->x, 100.0 * 29 / 60, 1e-9);
    steps(15);
    EXPECT_EQ(clip->x, -100);
    steps(60);
    EXPECT_EQ(calls, std::vector<std::string>{"later"});
}

TEST_F(TweensTest, OverwriteLeavesOtherClipsAlone) {
    ClipPtr other = Clip::make("other");
    tweens.to(other, 1.0, {{Prop::X, 100}}, linear());
    tweens.to(clip, 1.0, {{Prop::X, 100}}, linear());
    steps(30);
    // Both tweens move x, but a property is only taken from tweens of the same clip.
    EXPECT_NEAR(other->x, 50, 1e-9);
}

// --- kill ---

TEST_F(TweensTest, KillStopsATweenWithoutItsCallback) {
    TweenId id = tweens.to(clip, 1.0, {{Prop::X, 100}}, noting("done"));
    steps(30);
    const double x = clip->x;
    tweens.kill(id);
    EXPECT_FALSE(tweens.active(id));
    steps(60);
    EXPECT_EQ(clip->x, x);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweensTest, KillTweensOfStopsRunningAndDelayedTweensOfThatClipOnly) {
    ClipPtr other = Clip::make("other");
    tweens.to(clip, 1.0, {{Prop::X, 100}}, noting("running"));
    auto delayed = noting("delayed");
    delayed.delay = 2;
    tweens.to(clip, 1.0, {{Prop::Y, 100}}, delayed);
    tweens.to(other, 0.5, {{Prop::Y, 100}}, noting("other"));
    // One step gets the first tween going while the second still waits out its delay, so the kill
    // has to reach both kinds.
    steps(1);
    EXPECT_TRUE(tweens.isTweening(clip.get()));
    tweens.killTweensOf(clip.get());
    EXPECT_FALSE(tweens.isTweening(clip.get()));
    EXPECT_TRUE(tweens.isTweening(other.get()));
    EXPECT_EQ(tweens.count(), 1u);
    // Four seconds, past the point at 3 s where the delayed tween would have ended had it
    // survived.
    steps(240);
    EXPECT_EQ(clip->y, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"other"});
}

TEST_F(TweensTest, ClearDropsEverythingQuietly) {
    tweens.to(clip, 1.0, {{Prop::X, 100}}, noting("a"));
    tweens.delayedCall(0.1, [&] { calls.push_back("b"); });
    tweens.clear();
    EXPECT_EQ(tweens.count(), 0u);
    steps(120);
    EXPECT_TRUE(calls.empty());
}

// --- things that go away ---

TEST_F(TweensTest, TweenOfAClipThatIsGoneIsDroppedWithoutItsCallback) {
    tweens.to(clip, 0.5, {{Prop::X, 100}}, noting("done"));
    steps(10);
    // Kept only to ask about the address once the clip is gone; the test never reads through it.
    Clip* raw = clip.get();
    clip.reset();
    EXPECT_FALSE(tweens.isTweening(raw));
    // No update has run since the reset, so count itself must leave out a tween whose clip is
    // gone. This also shows that a tween does not keep its clip alive.
    EXPECT_EQ(tweens.count(), 0u);
    steps(60);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweensTest, TweenWhoseOwnerExpiredDoesNotRun) {
    // The only strong reference. The tweens must hold the owner weakly, or the reset below would
    // never make it expire.
    auto owner = std::make_shared<int>(0);
    int called = 0;
    tweens.delayedCall(
        0.2, [&] { ++called; }, owner);
    auto o = linear();
    o.owner = owner;
    double seen = -1;
    TweenId id = tweens.value(
        0, 1, 1, [&](double v) { seen = v; }, o);
    // Six steps are 0.1 s: the delayed call is halfway through its wait and the value tween has
    // already fed its setter, so the owner goes away in the middle of both.
    steps(6);
    const double before = seen;
    owner.reset();
    EXPECT_FALSE(tweens.active(id));
    steps(60);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(seen, before);
}

TEST_F(TweensTest, OwnerThatWasNeverSetMeansNoOwner) {
    int called = 0;
    // An empty weak_ptr reports itself as expired, just like one whose object is gone, so the
    // engine has to tell the two apart or this call would never run.
    tweens.delayedCall(
        0.1, [&] { ++called; }, std::weak_ptr<const void>{});
    steps(6);
    EXPECT_EQ(called, 1);
}

// --- callbacks that change the tweens ---

TEST_F(TweensTest, TweenStartedByACallbackBeginsOnTheNextUpdate) {
    clip->x = 0;
    auto o = linear();
    o.onComplete = [&] { tweens.to(clip, 0.5, {{Prop::X, 30}}, linear()); };
    tweens.to(clip, 0.5, {{Prop::Y, 1}}, o);
    steps(30);
    // The callback ran on step 30, but the tween it added is not advanced in that same update.
    EXPECT_EQ(clip->x, 0);
    EXPECT_EQ(tweens.count(), 1u);
    steps(1);
    // The first of 30 steps on the way to 30.
    EXPECT_NEAR(clip->x, 1, 1e-9);
    steps(29);
    EXPECT_EQ(clip->x, 30);
}

TEST_F(TweensTest, CallbackThatKillsATweenFinishingInTheSameUpdateSilencesIt) {
    TweenId second = 0;
    auto first = noting("first");
    // second is captured by reference because its id is only assigned further down, after this
    // callback has been made.
    first.onComplete = [&] {
        calls.push_back("first");
        tweens.kill(second);
    };
    tweens.to(clip, 0.5, {{Prop::X, 1}}, first);
    // Both tweens finish on step 30. The kill therefore hits one that is already done and only
    // waiting for its callback, and must still silence it.
    second = tweens.delayedCall(0.5, [&] { calls.push_back("second"); });
    steps(60);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(TweensTest, CallbackThatKillsARunningTweenStopsIt) {
    ClipPtr other = Clip::make("other");
    TweenId running = tweens.to(other, 1.0, {{Prop::X, 100}}, noting("running"));
    tweens.delayedCall(0.25, [&] { tweens.kill(running); });
    steps(15);
    const double x = other->x;
    steps(60);
    EXPECT_EQ(other->x, x);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweensTest, CallbackThatDestroysAClipSilencesItsOtherTweens) {
    ClipPtr victim = Clip::make("victim");
    // Lets go of the last reference while the victim's own tween finishes in the same update, so
    // the clip has to be checked again before each callback runs.
    tweens.delayedCall(0.5, [&] { victim.reset(); });
    tweens.to(victim, 0.5, {{Prop::X, 1}}, noting("victim"));
    tweens.to(clip, 0.5, {{Prop::X, 1}}, noting("survivor"));
    steps(60);
    EXPECT_EQ(calls, std::vector<std::string>{"survivor"});
}

TEST_F(TweensTest, CallbacksMayKillThemselvesClearAndStartMore) {
    TweenId self = 0;
    self = tweens.delayedCall(0.1, [&] {
        calls.push_back("self");
        // Its own tween has already finished, so this kill must do no harm while the callback is
        // still running.
        tweens.kill(self);
        tweens.clear();
        tweens.delayedCall(0.1, [&] { calls.push_back("again"); });
    });
    tweens.delayedCall(0.1, [&] { calls.push_back("cleared"); });
    steps(6);
    // clear also silenced the second call, which was due in this same update, while the call added
    // after it stays and runs six steps later.
    EXPECT_EQ(calls, std::vector<std::string>{"self"});
    EXPECT_EQ(tweens.count(), 1u);
    steps(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "again"}));
}

TEST_F(TweensTest, ACallbackSeesItsOwnTweenAsFinished) {
    TweenId id = 0;
    // Starts as true so that the test also fails if the callback never runs.
    bool activeInside = true;
    id = tweens.delayedCall(0.1, [&] { activeInside = tweens.active(id); });
    steps(6);
    EXPECT_FALSE(activeInside);
}

TEST_F(TweensTest, CallbacksOfOneUpdateRunInTheOrderTheTweensFinished) {
    // All three finish within the 61st step: 1.01 s, 1.005 s and 1.005 s.
    tweens.to(clip, 1.01, {{Prop::X, 1}}, noting("late"));
    tweens.delayedCall(1.005, [&] { calls.push_back("early"); });
    // A value tween without a setter still runs its time and calls back.
    tweens.value(0, 1, 1.005, nullptr, noting("early too"));
    steps(60);
    EXPECT_TRUE(calls.empty());
    steps(1);
    // The order follows the end times, not the order of adding: "late" was added first but ends
    // last. The two that end together keep the order in which they were added.
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "early too", "late"}));
}

} // namespace
