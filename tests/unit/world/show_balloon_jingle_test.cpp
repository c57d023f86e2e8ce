// The balloon trick's win is heard: the fifth balloon popped in order plays the trick's
// jingle, once, and no balloon before it does.
#include "services/Sounds.h"
#include "show_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using services::Sounds;
using show_test::Show;

namespace {

constexpr const char* kWinJingle = "Trick_Complete_Jingle2";
constexpr int kPopsToWin = 5;

class BalloonJingle : public Show {
protected:
    void SetUp() override {
        Sounds::bind(room.game.runtime);
        ASSERT_TRUE(Sounds::loadLibrary(BIMLOW_ASSET_DIR));
    }
    void TearDown() override { Sounds::unbind(); }

    // The trick's view with the wand in Mr Bimlow's hand and the balloons out.
    void balloonsReady() {
        engine().makeStatus("balloon_frame", 4);
        room.show(11);
        ASSERT_EQ(object().currentFrame(), 4);
        tap("arm1");
        ASSERT_EQ(object().currentFrame(), 5);
        room.game.wait(0.8);
    }
    void pop(int n) { tap("b" + std::to_string(n)); }

    static int jingles() {
        const auto& cues = Sounds::cuesPlayed();
        return static_cast<int>(std::count(cues.begin(), cues.end(), kWinJingle));
    }
};

TEST_F(BalloonJingle, TheFifthBalloonInOrderPlaysTheWinJingleOnce) {
    balloonsReady();
    for (int n = 0; n < kPopsToWin - 1; ++n)
        pop(n);
    EXPECT_EQ(jingles(), 0) << "not before the last balloon";
    pop(kPopsToWin - 1);
    ASSERT_EQ(status("win"), 1);
    EXPECT_EQ(jingles(), 1);
    room.game.wait(1.5); // back on the podium
    EXPECT_EQ(jingles(), 1) << "the win is heard once";
}

} // namespace
