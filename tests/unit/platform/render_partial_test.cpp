// Frames drawn only where they changed, over the last one and from the cached layer,
// against the same frames drawn whole.
#include "render_fixture.h"

#include <functional>

using namespace render_testing;

namespace {

// Draws one stage with two renderers, renderer in parts and whole in full, and compares the
// pixels. What renderer draws depends on the frames before it, so each call of sameFrames also
// moves its state on, and the number and order of calls matter in the tests.
struct PartialRedraws : OffscreenFixture {
    std::unique_ptr<SdlRenderer> whole;
    std::vector<ClipPtr> boxes;

    void SetUp() override {
        // The scale is 1.25, so the second column's left edge at 115 falls on 143.75, where a
        // redrawn area has to take in partly covered pixels.
        makeRenderer(1000, 600); // the design scaled: edges between pixels
        renderer->setPartialRedraws(true);
        whole = SdlRenderer::offscreen(1000, 600, fonts);
        ASSERT_NE(whole, nullptr);
        // A backdrop, a field of boxes (some translucent, some turned and scaled), and a
        // label: the bottom of the drawing order stays, what is above moves.
        stage->addChild(rectClip(0, 0, 800, 480, 0x203040));
        for (int i = 0; i < 24; ++i) {
            // Eight columns by three rows; box 9, for instance, stands at (115, 170). Every third
            // box is translucent, so redrawing one also needs what lies beneath it. Boxes 10 and
            // 14, changed below, are a turned and a scaled one.
            ClipPtr box = rectClip(20 + (i % 8) * 95, 40 + (i / 8) * 130, 70, 90,
                                   0x30A0F0 ^ std::uint32_t(i * 0x0F0F0F), i % 3 ? 1 : 0.6);
            box->graphics().circle(35, 45, 25, Color{0xFFFFFF, 0.5});
            if (i % 5 == 0) box->rotation = 17;
            if (i % 7 == 0) box->scaleX = 1.3;
            stage->addChild(box);
            boxes.push_back(box);
        }
    }
    // Draws a frame both ways; true when they are the same to 1 in each channel.
    ::testing::AssertionResult sameFrames() {
        draw();
        whole->render(*stage);
        int w = 0, h = 0;
        std::vector<std::uint32_t> reference = whole->readPixels(w, h);
        for (std::size_t i = 0; i < frame.size(); ++i) {
            // The shifts 0, 8 and 16 pick blue, green and red and leave the top byte out. The
            // casts to int keep a negative difference from wrapping: 0x20 against 0x21 passes,
            // 0x20 against 0x22 fails.
            for (int shift = 0; shift < 24; shift += 8) {
                if (std::abs(int(frame[i] >> shift & 0xFF) - int(reference[i] >> shift & 0xFF)) > 1)
                    return ::testing::AssertionFailure()
                           << "pixel " << i % std::size_t(w) << ", " << i / std::size_t(w)
                           << std::hex << ": " << (frame[i] & 0xFFFFFF) << " drawn in parts, "
                           << (reference[i] & 0xFFFFFF) << " whole";
            }
        }
        return ::testing::AssertionSuccess();
    }
    // Repeats an unchanged stage so that the costs and changes a test looks at afterwards don't
    // include the first drawing of the scene.
    void settle() {
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(sameFrames());
    }
};

TEST_F(PartialRedraws, EveryKindOfChangeLeavesTheFrameAsAWholeRedrawWould) {
    ClipPtr label = Clip::make("label");
    stage->addChild(label);
    // The changes add up, so their order matters: the swap needs box 2 already lying over box 1,
    // with 35 of its 70 units covered, and box 17 is placed from where box 9 ended up after its
    // two moves.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a box moved by part of a pixel", [&] { boxes[9]->x += 0.3; }},
        {"a box moved far", [&] { boxes[9]->y += 170; }},
        {"a turned box turned", [&] { boxes[10]->rotation += 9; }},
        {"a scaled box scaled", [&] { boxes[14]->scaleY = 1.7; }},
        {"a box faded", [&] { boxes[3]->alpha = 0.4; }},
        {"a box tinted",
         [&] {
             boxes[4]->tint = Tint{0xFF0000, 0.5};
         }},
        {"a box hidden", [&] { boxes[5]->visible = false; }},
        {"a box shown again", [&] { boxes[5]->visible = true; }},
        {"a box removed", [&] { stage->removeChild(boxes[6].get()); }},
        {"a box added", [&] { stage->addChild(rectClip(300, 200, 200, 50, 0xFFFF00, 0.7)); }},
        {"a box moved half over the next", [&] { boxes[2]->x = boxes[1]->x + 35; }},
        {"the two swapped in the drawing order",
         [&] { stage->swapChildren(boxes[1].get(), boxes[2].get()); }},
        {"a box moved half under another", [&] { boxes[17]->y = boxes[9]->y + 45; }},
        {"that box brought to the front", [&] { stage->bringToFront(boxes[17].get()); }},
        {"a drawing redrawn",
         [&] {
             boxes[12]->graphics().rect(0, 0, 30, 30, Color{kRed, 1});
         }},
        {"the backdrop recoloured",
         [&] {
             stage->childAt(0)->graphics().rect(0, 0, 800, 480, Color{0x402010, 1});
         }},
        {"nothing", [] {}},
    };
    settle();
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(sameFrames()) << what;
        // Nothing changes between the two comparisons, so this one catches a frame that came out
        // right but left the renderer with a wrong record to build the next on.
        EXPECT_TRUE(sameFrames()) << what << ", the frame after";
    }
}

TEST_F(PartialRedraws, ASmallChangeRedrawsLittleAndAStillFrameNothing) {
    settle();
    boxes[9]->x += 2;
    ASSERT_TRUE(sameFrames());
    const RenderStats& cost = renderer->lastFrame();
    // The box covers about 87.5 by 112.5 output pixels and moves by 2.5, so old and new place
    // together are some 10,000 pixels, well under the limit of 60,000.
    EXPECT_LT(cost.redrawnPixels, 1000 * 600 / 10) << "the box's old and new place";
    EXPECT_LT(cost.redrawnItems, cost.drawnItems);
    ASSERT_TRUE(sameFrames());
    EXPECT_EQ(renderer->lastFrame().redrawnPixels, 0);
    EXPECT_EQ(renderer->lastFrame().redrawnItems, 0);
}

TEST_F(PartialRedraws, TheUnchangedBottomIsDrawnFromTheCachedLayerUntilItChanges) {
    // The top box moves every frame; everything below it stays.
    ClipPtr mover = rectClip(0, 0, 40, 40, kWhite);
    stage->addChild(mover);
    for (int i = 0; i < 6; ++i) {
        mover->x = 10 + i * 3;
        ASSERT_TRUE(sameFrames());
    }
    EXPECT_GT(renderer->layerOps(), 0u);
    EXPECT_LE(renderer->lastFrame().redrawnItems, 6) << "the layer, the mover, what it crosses";
    // The layer has to be dropped in the very frame in which something it holds changes; drawing
    // from it once more would show box 0 at its old place.
    boxes[0]->x += 1; // below the mover: the layer no longer holds
    mover->x += 3;
    ASSERT_TRUE(sameFrames());
    EXPECT_EQ(renderer->layerOps(), 0u);
    for (int i = 0; i < 6; ++i) {
        mover->x += 3;
        ASSERT_TRUE(sameFrames());
    }
    EXPECT_GT(renderer->layerOps(), 0u) << "made again once settled";
}

TEST_F(PartialRedraws, AnInvalidatedOutputOrABigChangeIsDrawnWhole) {
    settle();
    renderer->invalidate();
    ASSERT_TRUE(sameFrames());
    EXPECT_EQ(renderer->lastFrame().redrawnPixels, 1000 * 600);
    ClipPtr fade = rectClip(0, 0, 800, 480, 0x000000, 0.5); // a fade over everything
    stage->addChild(fade);
    ASSERT_TRUE(sameFrames());
    EXPECT_EQ(renderer->lastFrame().redrawnPixels, 1000 * 600);
    // Changing a clip that is already on the stage must lead to a whole redraw just as adding it
    // did, since the fade covers all 600,000 output pixels.
    fade->alpha = 0.7;
    ASSERT_TRUE(sameFrames());
    EXPECT_EQ(renderer->lastFrame().redrawnPixels, 1000 * 600);
}

} // namespace
