// The button router: presses and releases to the topmost shown button, hover changes
// on desktops, and the pointer-out that follows a lift on touch screens.
#include "core/PointerRouter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using core::PointerRouter;
using platform::Clip;
using platform::ClipPtr;

namespace {

class PointerRouterTest : public ::testing::Test {
protected:
    // A 100 x 100 square button at (x, 0) on the stage, logging its events.
    ClipPtr button(const std::string& name, double x) {
        ClipPtr c = Clip::make(name);
        c->graphics().rect(0, 0, 100, 100, platform::Color{0xEAE1D4, 1});
        c->x = x;
        stage->addChild(c);
        PointerRouter::Handlers h;
        // Each handler copies name, since the string behind the reference may be gone by the time
        // the handler runs.
        h.onOver = [this, name] { log.push_back(name + " over"); };
        h.onOut = [this, name] { log.push_back(name + " out"); };
        h.onPress = [this, name] { log.push_back(name + " press"); };
        h.onRelease = [this, name] { log.push_back(name + " release"); };
        router.add(c, std::move(h));
        return c;
    }

    ClipPtr stage = Clip::make("stage");
    PointerRouter router;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(PointerRouterTest, MovesReportOverAndOutOfTheTopmostButton) {
    ClipPtr a = button("a", 0);
    ClipPtr b = button("b", 50); // overlaps a from x 50 to 100, drawn above it
    router.move({20, 20});
    router.move({30, 30}); // still over a: nothing new
    // x 70 lies in both squares (0 to 100 and 50 to 150); b takes the hover, and the out of a is
    // logged before the over of b.
    router.move({70, 20});
    router.move({300, 20});
    EXPECT_EQ(log, (Log{"a over", "a out", "b over", "b out"}));
    EXPECT_EQ(router.hovered(), nullptr);
}

TEST_F(PointerRouterTest, DesktopReleaseRunsOnlyOverThePressedButton) {
    ClipPtr a = button("a", 0);
    ClipPtr b = button("b", 200);
    router.press({20, 20});
    // No release is logged for a, yet the hover moves on to b. That is why the next press at x 20
    // logs "b out" and "a over" before "a press".
    router.release({220, 20}); // over another button
    router.press({20, 20});
    router.release({20, 20});
    EXPECT_EQ(log, (Log{"a over", "a press", "a out", "b over", "b out", "a over", "a press",
                        "a release"}));
    EXPECT_EQ(router.hovered(), a.get()); // a mouse stays where it is
}

TEST_F(PointerRouterTest, TouchReleaseEndsWithPointerOut) {
    router.setTouch(true);
    ClipPtr a = button("a", 0);
    router.press({20, 20});
    router.release({20, 20});
    EXPECT_EQ(log, (Log{"a over", "a press", "a release", "a out"}));
    EXPECT_EQ(router.hovered(), nullptr);
}

TEST_F(PointerRouterTest, PlainReleaseActionStillWorks) {
    ClipPtr c = Clip::make("plain");
    c->graphics().rect(0, 0, 10, 10, platform::Color{0, 1});
    stage->addChild(c);
    int runs = 0;
    // This form of add takes only a release action, so the move and the press below must cope with
    // a button that has no handlers for them.
    router.add(c, [&runs] { ++runs; });
    router.move({5, 5});
    EXPECT_TRUE(router.press({5, 5}));
    EXPECT_TRUE(router.release({5, 5}));
    EXPECT_EQ(runs, 1);
}

TEST_F(PointerRouterTest, HandlerMayRemoveItsOwnButton) {
    ClipPtr a = button("a", 0);
    PointerRouter::Handlers h;
    h.onRelease = [this, &a] {
        router.remove(a.get());
        a->removeFromParent();
    };
    router.add(a, std::move(h));
    router.press({20, 20});
    EXPECT_TRUE(router.release({20, 20}));
    EXPECT_FALSE(router.press({20, 20}));
}

TEST_F(PointerRouterTest, HiddenButtonsTakeNothing) {
    ClipPtr a = button("a", 0);
    a->visible = false;
    router.move({20, 20});
    EXPECT_FALSE(router.press({20, 20}));
    EXPECT_TRUE(log.empty());
}

// A button that does not answer now (disabled, faded) is no part of the hover set and
// hides nothing below it; once it answers again, it is back.
TEST_F(PointerRouterTest, AButtonThatDoesNotAnswerIsLeftOutOfTheHoverSet) {
    ClipPtr below = button("below", 0);
    ClipPtr a = Clip::make("a");
    stage->addChild(a);
    a->graphics().rect(0, 0, 100, 100, platform::Color{0xEAE1D4, 1});
    bool answers = false;
    PointerRouter::Handlers h;
    h.answers = [&answers] { return answers; };
    router.add(a, std::move(h));

    EXPECT_FALSE(router.reachable(a.get()));
    EXPECT_EQ(router.shownButtons(), (std::vector<Clip*>{below.get()}));
    answers = true;
    EXPECT_TRUE(router.reachable(a.get()));
    EXPECT_EQ(router.shownButtons(), (std::vector<Clip*>{below.get(), a.get()}));
}

} // namespace
