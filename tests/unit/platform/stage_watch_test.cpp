// Change tracking: a frame is drawn only when something shown changed.
#include "platform/StageWatch.h"
#include "platform/Tweens.h"

#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A small stage that has already been shown once: a drawn box with an empty clip inside it, and a
// text label beside it. Tests change something, ask changed(), and call presented() when the frame
// counts as drawn.
class StageWatchTest : public ::testing::Test {
protected:
    StageWatchTest() {
        box->graphics().rect(0, 0, 10, 10, Color{0xFF0000, 1});
        label->makeTextField().setText("Hello");
        stage->addChild(box);
        stage->addChild(label);
        box->addChild(inner);
        // The answer is not needed, but the call is: presented() takes no stage, so it relies on
        // what changed() looked at last. Together they make this state the one later looks are
        // compared with.
        watch.changed(*stage);
        watch.presented();
    }
    ClipPtr stage = Clip::make("stage");
    ClipPtr box = Clip::make("box");
    ClipPtr inner = Clip::make("inner");
    ClipPtr label = Clip::make("label");
    StageWatch watch;
};

TEST_F(StageWatchTest, AStillStageAfterAPresentIsUnchanged) {
    EXPECT_FALSE(watch.changed(*stage));
    EXPECT_FALSE(watch.changed(*stage)) << "looking again changes nothing";
}

// The changes pile up on one stage, so their order matters. The moved deep child must still be
// inside the box, its removal comes after that, and hiding the box comes last because changes
// below a hidden clip do not count.
TEST_F(StageWatchTest, EveryShownPropertyMarksTheStageChanged) {
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"x", [&] { box->x += 0.5; }},
        {"y", [&] { box->y -= 1; }},
        {"scale", [&] { box->scaleX = 1.01; }},
        {"rotation", [&] { box->rotation = 3; }},
        {"alpha", [&] { box->alpha = 0.9; }},
        {"tint",
         [&] {
             box->tint = Tint{0x00FF00, 0.5};
         }},
        {"drawing",
         [&] {
             box->graphics().circle(5, 5, 2, Color{0x0000FF, 1});
         }},
        {"text", [&] { label->textField()->setText("Hello!"); }},
        {"text colour",
         [&] {
             label->textField()->color = Color{0xFFFFFF, 1};
         }},
        {"a child added", [&] { inner->addChild(Clip::make("new")); }},
        {"a deep child moved", [&] { inner->x = 4; }},
        {"children reordered", [&] { stage->swapChildren(box.get(), label.get()); }},
        {"a child removed", [&] { box->removeChild(inner.get()); }},
        {"visibility", [&] { box->visible = false; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        EXPECT_TRUE(watch.changed(*stage));
        // Accepts this change as shown, so the next entry is judged on its own change and not on
        // one left over.
        watch.presented();
        EXPECT_FALSE(watch.changed(*stage));
    }
}

TEST_F(StageWatchTest, WhatChangesBelowAHiddenClipIsNotShown) {
    box->visible = false;
    // Makes the hidden box part of the frame shown, so hiding it is not itself the change found
    // below.
    watch.changed(*stage);
    watch.presented();
    inner->x = 50;
    box->graphics().circle(1, 1, 1, Color{0, 1});
    EXPECT_FALSE(watch.changed(*stage));
    // Showing the box again brings back everything that was altered while it was hidden.
    box->visible = true;
    EXPECT_TRUE(watch.changed(*stage));
}

// Nothing on the stage is touched here. The request for a redraw lasts until presented() and is
// then used up.
TEST_F(StageWatchTest, AnInvalidatedOutputIsDrawnOnceMore) {
    watch.invalidate();
    EXPECT_TRUE(watch.changed(*stage));
    watch.presented();
    EXPECT_FALSE(watch.changed(*stage));
}

TEST_F(StageWatchTest, AnOverlayCountsWithTheStage) {
    ClipPtr overlay = Clip::make("overlay");
    overlay->makeTextField().setText("60 fps");
    // The overlay is not a child of the stage but is passed beside it. Showing it once first means
    // that only its new text can differ afterwards.
    watch.changed(*stage, overlay.get());
    watch.presented();
    overlay->textField()->setText("59 fps");
    EXPECT_TRUE(watch.changed(*stage, overlay.get()));
}

// Half a second at 60 steps a second is 30 steps. The loop runs for 60, so the second half shows
// that a finished tween leaves the box alone.
TEST_F(StageWatchTest, ATweenMarksTheStageWhileItRunsAndNotAfter) {
    Tweens tweens;
    tweens.to(box, 0.5, {{Prop::X, 100}});
    int changedSteps = 0, steps = 0;
    for (; steps < 60; ++steps) {
        tweens.update(1.0 / 60);
        if (watch.changed(*stage)) ++changedSteps;
        watch.presented();
    }
    EXPECT_EQ(changedSteps, 30) << "every step of the half second, none after";
}

// The 30 steps cover 0.5 seconds, so the call due at 0.2 falls well inside them. It sets a flag
// and touches no clip.
TEST_F(StageWatchTest, ADelayedCallAloneDrawsNothing) {
    Tweens tweens;
    bool called = false;
    tweens.delayedCall(0.2, [&] { called = true; });
    for (int i = 0; i < 30; ++i) {
        tweens.update(1.0 / 60);
        EXPECT_FALSE(watch.changed(*stage));
    }
    EXPECT_TRUE(called);
}

} // namespace

namespace {

// At 1.25 output pixels per stage unit (a 1000 x 600 window), with the first frame shown.
class PixelWatchTest : public ::testing::Test {
protected:
    // Passed to every look in this fixture, because whether a movement counts depends on its size
    // in output pixels and not in stage units.
    static constexpr double kScale = 1.25;
    PixelWatchTest() {
        box->graphics().rect(0, 0, 100, 100, Color{0xFF0000, 1});
        box->x = 100.2; // 125.25 pixels
        stage->addChild(box);
        watch.changed(*stage, nullptr, kScale);
        watch.presented();
    }
    bool changed() { return watch.changed(*stage, nullptr, kScale); }
    ClipPtr stage = Clip::make("stage");
    ClipPtr box = Clip::make("box");
    StageWatch watch;
};

// In pixels, the x step is 0.16 * 1.25 = 0.2, the turn moves the far corner by about 0.06 and the
// scale moves the right edge by about 0.04. Alpha 0.999 is 254.7 of 255, which rounds to the same
// byte.
TEST_F(PixelWatchTest, ChangesBelowAPixelAreNotDrawnUntilTheyAddUpToOne) {
    const std::pair<const char*, std::function<void()>> small[] = {
        {"x by a fifth of a pixel", [&] { box->x += 0.16; }},
        {"a turn moving no corner by a pixel", [&] { box->rotation = 0.02; }},
        {"a scale moving no corner by a pixel", [&] { box->scaleX = 1.0003; }},
        {"alpha within its byte", [&] { box->alpha = 0.999; }},
    };
    // presented() is left out on purpose: the comparison stays with the first frame, so small
    // changes can add up instead of being forgotten one by one.
    for (const auto& [what, change] : small) {
        change();
        EXPECT_FALSE(changed()) << what;
    }
    // The creeping x, once it has moved the box across a pixel against the frame shown.
    for (int i = 0; i < 4 && !changed(); ++i)
        box->x += 0.16;
    // The frame shown has the box at 125.25 pixels. The first step and up to four more bring x
    // from 100.2 to 101.0, which is 126.25 pixels, a whole pixel on.
    EXPECT_TRUE(changed()) << "creeping on";
}

// Here each change is large enough alone: 0.8 units is one pixel, a degree moves the far corner by
// about 3 pixels, 2 % widens the box by 2.5, and alpha 0.99 gives 252 instead of 255. Hiding comes
// last, as it would cover the others.
TEST_F(PixelWatchTest, APixelOfChangeOrAnyOtherChangeIsDrawn) {
    const std::pair<const char*, std::function<void()>> shown[] = {
        {"x by a pixel", [&] { box->x += 0.8; }},
        {"a turn of a degree", [&] { box->rotation = 1; }},
        {"a scale of 2 %", [&] { box->scaleX = 1.02; }},
        {"alpha by a byte", [&] { box->alpha = 0.99; }},
        {"a new drawing",
         [&] {
             box->graphics().circle(5, 5, 4, Color{0x00FF00, 1});
         }},
        {"hidden", [&] { box->visible = false; }},
    };
    for (const auto& [what, change] : shown) {
        change();
        EXPECT_TRUE(changed()) << what;
        watch.presented();
    }
}

TEST_F(PixelWatchTest, AMovedParentMovesWhatIsBelowIt) {
    ClipPtr holder = Clip::make("holder");
    stage->addChild(holder);
    ClipPtr child = Clip::make("child");
    child->graphics().rect(0, 0, 10, 10, Color{0x0000FF, 1});
    holder->addChild(child);
    // Takes the new holder and child into the frame shown, so that the scaling is the only
    // difference left.
    changed();
    watch.presented();
    // The holder draws nothing and the child's own properties stay the same, so the change shows
    // only when positions are worked out through the parents.
    holder->scaleX = holder->scaleY = 3; // the child's corner moves by 25 pixels
    EXPECT_TRUE(changed());
}

} // namespace
