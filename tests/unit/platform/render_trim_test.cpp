// What the renderer keeps: textures of what is still drawn, and nothing more once the
// stage has been still (TreeDrawer::trim); large filled rectangles keep no texture.
#include "render_fixture.h"
#include "support/ScratchFolder.h"

namespace render_testing {
namespace {

using RenderTrim = OffscreenFixture;

// Each clip carries a circle besides its rectangle and ends up with one texture, hence the count
// of 2. Taking a clip off the stage frees nothing by itself. The draw between removal and trim()
// matters, because trim() goes by the last frame, which would otherwise still show both clips.
TEST_F(RenderTrim, TrimmingFreesEveryTextureTheLastFrameDidNotDraw) {
    ClipPtr kept = rectClip(10, 10, 20, 20, kRed);
    kept->graphics().circle(10, 10, 5, Color{kBlue, 1});
    ClipPtr gone = rectClip(100, 10, 20, 20, kBlue);
    gone->graphics().circle(10, 10, 5, Color{kRed, 1});
    stage->addChild(kept);
    stage->addChild(gone);
    draw();
    ASSERT_EQ(renderer->lastFrame().cached, 2u);
    stage->removeChild(gone.get());
    draw();
    EXPECT_EQ(renderer->lastFrame().cached, 2u) << "kept a while, should it come back";
    renderer->trim();
    EXPECT_EQ(renderer->lastFrame().cached, 1u);
    draw();
    EXPECT_EQ(renderer->lastFrame().rasterised, 0) << "what is shown stays rasterised";
    EXPECT_EQ(at(15, 15), kRed);
}

TEST_F(RenderTrim, ImagesNoFrameDrawsAreFreed) {
    testing_support::ScratchFolder folder("render-trim");
    // A PNG to show: a frame of this renderer, written out.
    stage->addChild(rectClip(0, 0, 800, 480, kRed));
    draw();
    const std::string png = folder / "red.png";
    ASSERT_TRUE(renderer->saveScreenshot(png));
    stage->removeAllChildren();

    auto image = std::make_shared<Image>(Image{png, 800, 480});
    ClipPtr picture = Clip::make("picture");
    picture->setImage(image);
    stage->addChild(picture);
    draw();
    EXPECT_EQ(renderer->lastFrame().images, 1u);
    EXPECT_EQ(at(400, 240), kRed);
    stage->removeAllChildren();
    // This empty frame has to come before trim(); straight after the removal, the last frame would
    // still be one that drew the picture.
    draw();
    renderer->trim();
    EXPECT_EQ(renderer->lastFrame().images, 0u);

    stage->addChild(picture);
    draw();
    stage->removeAllChildren();
    // No trim() in this half: 400 frames without the picture must be enough for the renderer to
    // let it go by itself.
    for (int i = 0; i < 400; ++i)
        renderer->render(*stage);
    EXPECT_EQ(renderer->lastFrame().images, 0u) << "freed after a while of frames, too";
}

TEST_F(RenderTrim, ALargeFilledRectangleIsFilledAndKeepsNoTexture) {
    // From -300 the rectangle reaches 1100 across and 780 down, past every edge of the 800 by 480
    // stage.
    stage->addChild(rectClip(-300, -300, 1400, 1080, 0x102030));
    stage->addChild(rectClip(100, 100, 600, 300, kWhite, 0.5));
    draw();
    EXPECT_EQ(renderer->lastFrame().cached, 0u);
    EXPECT_EQ(renderer->lastFrame().drawnItems, 2);
    EXPECT_EQ(at(10, 10), 0x102030u);
    // White at alpha 0.5 over red 0x10 gives (16 + 255) / 2 = 135, and over blue 0x30 gives 151;
    // the margin of 2 allows for rounding.
    EXPECT_NEAR(red(at(400, 240)), (0x10 + 255) / 2, 2) << "blended at its alpha";
    EXPECT_NEAR(blue(at(400, 240)), (0x30 + 255) / 2, 2);
}

TEST_F(RenderTrim, AnOpaqueBackdropDrawnFirstIsTheClearAndOneDrawnLaterCoversWhatIsBelow) {
    stage->addChild(rectClip(-10, -10, 820, 500, 0x203040));
    draw();
    EXPECT_EQ(at(0, 0), 0x203040u);
    EXPECT_EQ(at(799, 479), 0x203040u);

    stage->removeAllChildren();
    stage->addChild(rectClip(10, 10, 20, 20, kRed));
    // Were a full-size backdrop used as the clear whatever its place in the order, the red square
    // would still show at (15, 15).
    stage->addChild(rectClip(-10, -10, 820, 500, kBlue));
    draw();
    EXPECT_EQ(at(15, 15), kBlue) << "the later backdrop is drawn over the square";
    stage->removeAllChildren();
    draw();
    EXPECT_EQ(at(15, 15), 0u) << "an empty stage clears to black";
}

} // namespace
} // namespace render_testing
