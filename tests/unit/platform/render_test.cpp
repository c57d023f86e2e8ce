// The SDL renderer drawing shapes into an off-screen surface (no video driver needed):
// transforms, tints, alpha, caching and the viewport.
#include "platform/sdl/ShapeRasterizer.h"
#include "render_fixture.h"

#include <utility>

using namespace platform;
using namespace render_testing;

namespace {

using RenderOffscreen = OffscreenFixture;

TEST_F(RenderOffscreen, RectangleIsItsColourInsideAndBlackOutside) {
    stage->addChild(rectClip(100, 100, 200, 100, kRed));
    draw();
    // The right and bottom edges are exclusive: x runs from 100 to 299 and y from 100 to 199.
    // Pixel 300 is already outside.
    EXPECT_EQ(at(100, 100), kRed);
    EXPECT_EQ(at(299, 199), kRed);
    EXPECT_EQ(at(200, 150), kRed);
    EXPECT_EQ(at(99, 150), 0u);
    EXPECT_EQ(at(300, 150), 0u);
    EXPECT_EQ(at(200, 200), 0u);
    EXPECT_EQ(litTotal(), 200 * 100);
}

TEST_F(RenderOffscreen, ChildrenDrawOverTheirParentsDrawing) {
    ClipPtr parent = rectClip(100, 100, 200, 100, kRed);
    // The child's position is relative to its parent, so it covers x 150 to 199 and y 100 to 149
    // of the output.
    parent->addChild(rectClip(50, 0, 50, 50, kBlue));
    stage->addChild(parent);
    draw();
    EXPECT_EQ(at(160, 120), kBlue);
    EXPECT_EQ(at(120, 120), kRed);
}

TEST_F(RenderOffscreen, RotatedAndScaledClipsFollowTheirTransform) {
    struct Case {
        double rotation, scaleX, scaleY;
    } cases[] = {{0, 1, 1}, {90, 1, 1}, {180, 1, 1}, {30, 1, 1}, {-45, 2, 0.5}, {120, 1.5, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "rotation " << c.rotation << " scale " << c.scaleX << "x" << c.scaleY);
        // Clears the shape of the round before, which would otherwise light up points that should
        // be black.
        stage->removeAllChildren();
        ClipPtr clip = rectClip(400, 240, 100, 40, kRed);
        clip->rotation = c.rotation;
        clip->scaleX = c.scaleX;
        clip->scaleY = c.scaleY;
        stage->addChild(clip);
        draw();
        // Maps points of the clip to the stage. At this output size those are pixels, so the same
        // local points serve for all the transforms.
        Matrix m = clip->worldMatrix();
        // Points well inside, near each corner, and just outside each corner.
        for (Point inside : {Point{5, 5}, Point{95, 5}, Point{95, 35}, Point{5, 35}, Point{50, 20}})
            EXPECT_EQ(at(m.apply(inside)), kRed) << inside.x << "," << inside.y;
        // Six units outside stays clear of smoothed edges even at the smallest scale, 0.5, where
        // it is 3 pixels.
        for (Point outside : {Point{-6, -6}, Point{106, -6}, Point{106, 46}, Point{-6, 46}})
            EXPECT_EQ(at(m.apply(outside)), 0u) << outside.x << "," << outside.y;
    }
}

// A drawing of two halves shows each half where the transform puts it, also when the
// turn is a quarter, a half or a mirror (quads that land axis-aligned).
TEST_F(RenderOffscreen, QuarterTurnsAndMirrorsKeepTheDrawingsOrientation) {
    struct Case {
        double rotation, scaleX, scaleY;
    } cases[] = {{0, 1, 1},  {90, 1, 1}, {-90, 1, 1}, {180, 1, 1}, {270, 1, 1},
                 {0, -1, 1}, {0, 1, -1}, {90, -1, 1}, {45, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "rotation " << c.rotation << " scale " << c.scaleX << "x" << c.scaleY);
        stage->removeAllChildren();
        ClipPtr clip = rectClip(400, 240, 50, 40, kRed);
        // The blue half joins the red one at x = 50 in the same drawing. With two colours a turned
        // or mirrored picture looks different from a correct one, which a single rectangle would
        // not show.
        clip->graphics().rect(50, 0, 50, 40, Color{kBlue, 1});
        clip->rotation = c.rotation;
        clip->scaleX = c.scaleX;
        clip->scaleY = c.scaleY;
        stage->addChild(clip);
        draw();
        // The matrix says where each half belongs, so the expected places are not worked out again
        // for each turn.
        Matrix m = clip->worldMatrix();
        for (Point red : {Point{5, 5}, Point{45, 35}, Point{25, 20}})
            EXPECT_EQ(at(m.apply(red)), kRed) << red.x << "," << red.y;
        for (Point blue : {Point{55, 5}, Point{95, 35}, Point{75, 20}})
            EXPECT_EQ(at(m.apply(blue)), kBlue) << blue.x << "," << blue.y;
    }
}

TEST_F(RenderOffscreen, TintMixesTheDrawnColourWithTheTint) {
    struct Case {
        // The expected colour is shape * (1 - amount) + tint * amount for each channel. Red with a
        // quarter of green gives 255 * 0.75 = 191 (0xBF) and 255 * 0.25 = 64 (0x40).
        std::uint32_t shape;
        Tint tint;
        std::uint32_t expected;
    } cases[] = {
        {kRed, {0x000000, 1}, 0x000000},   // painted black
        {kBlue, {0xFFFFFF, 1}, 0xFFFFFF},  // painted white: the added pass alone
        {kRed, {0x808080, 0.5}, 0xC04040}, // half grey: 255/2 + 128/2, 128/2
        {kRed, {0x00FF00, 0.25}, 0xBF4000}, {kRed, {0x00FF00, 0}, kRed}, // amount 0: no tint
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << "tint " << c.tint.color << " amount " << c.tint.amount);
        stage->removeAllChildren();
        ClipPtr clip = rectClip(100, 100, 100, 100, c.shape);
        clip->tint = c.tint;
        stage->addChild(clip);
        draw();
        std::uint32_t p = at(150, 150);
        // Two steps of slack per channel for rounding while blending.
        EXPECT_NEAR(red(p), red(c.expected), 2);
        EXPECT_NEAR(green(p), green(c.expected), 2);
        EXPECT_NEAR(blue(p), blue(c.expected), 2);
        EXPECT_EQ(at(50, 50), 0u) << "a tint colours only where the clip draws";
    }
}

TEST_F(RenderOffscreen, TintsOfParentAndChildCompose) {
    // The child goes white, then the parent's half-black tint halves it.
    ClipPtr parent = Clip::make();
    // The order matters: white first and then halved gives 128 in all channels, while the parent's
    // tint first would leave the child's full white on top.
    parent->tint = {0x000000, 0.5};
    ClipPtr child = rectClip(100, 100, 50, 50, kBlue);
    child->tint = {0xFFFFFF, 1};
    parent->addChild(child);
    stage->addChild(parent);
    draw();
    std::uint32_t p = at(120, 120);
    EXPECT_NEAR(red(p), 128, 2);
    EXPECT_NEAR(green(p), 128, 2);
    EXPECT_NEAR(blue(p), 128, 2);
}

TEST_F(RenderOffscreen, AlphaBlendsOverWhatIsBelow) {
    // Ends at x = 400, in the middle of the half-transparent rectangle, which runs from 200 to
    // 600. So one clip is seen over blue at x = 300 and over black at x = 500.
    stage->addChild(rectClip(0, 0, 400, 480, kBlue));
    ClipPtr half = rectClip(200, 100, 400, 100, kRed);
    half->alpha = 0.5;
    stage->addChild(half);
    ClipPtr parent = Clip::make();
    // Alpha multiplies down the tree: 0.5 * 0.5 = 0.25, so the red there is 255 / 4, about 64.
    parent->alpha = 0.5;
    ClipPtr quarter = rectClip(500, 300, 50, 50, kRed);
    quarter->alpha = 0.5;
    parent->addChild(quarter);
    stage->addChild(parent);
    // A colour's own alpha is baked into the shape and blends the same way.
    stage->addChild(rectClip(600, 100, 50, 50, kWhite, 0.5));
    draw();
    std::uint32_t over = at(300, 150);
    EXPECT_NEAR(red(over), 128, 2);
    EXPECT_NEAR(blue(over), 127, 2);
    EXPECT_NEAR(red(at(500, 150)), 128, 2);
    EXPECT_EQ(blue(at(500, 150)), 0);
    EXPECT_NEAR(red(at(520, 320)), 64, 2);
    EXPECT_NEAR(green(at(620, 120)), 128, 2);
}

TEST_F(RenderOffscreen, HiddenAndTransparentClipsDrawNothingBelowThem) {
    ClipPtr hidden = rectClip(100, 100, 100, 100, kRed);
    hidden->visible = false;
    // The child is visible by itself; a single lit pixel would mean that the parent's state was
    // not passed on.
    hidden->addChild(rectClip(0, 0, 10, 10, kBlue));
    ClipPtr transparent = rectClip(300, 100, 100, 100, kRed);
    transparent->alpha = 0;
    transparent->addChild(rectClip(0, 0, 10, 10, kBlue));
    stage->addChild(hidden);
    stage->addChild(transparent);
    draw();
    EXPECT_EQ(litTotal(), 0);
}

TEST_F(RenderOffscreen, DrawingOutsideTheDesignAreaShowsOnAWiderOutput) {
    makeRenderer(1600, 480);
    // The height limits the scale to 1, so half of the spare width, (1600 - 800) / 2 = 400, lies
    // on the left.
    EXPECT_DOUBLE_EQ(renderer->viewport().offsetX, 400);
    stage->addChild(rectClip(-300, 0, 100, 50, kRed)); // left of the design area
    stage->addChild(rectClip(0, 100, 50, 50, kBlue));
    draw();
    ASSERT_EQ(width, 1600);
    // Stage x -300 becomes pixel 100, so the red clip covers 100 to 199. Pixel 420 is stage x 20,
    // and 390 is stage x -10, left of the blue clip.
    EXPECT_EQ(at(150, 20), kRed);
    EXPECT_EQ(at(420, 120), kBlue);
    EXPECT_EQ(at(390, 120), 0u);
}

TEST_F(RenderOffscreen, OutputLargerThanTheDesignScalesTheDrawing) {
    makeRenderer(1600, 960);
    stage->addChild(rectClip(100, 100, 50, 25, kRed));
    draw();
    // The scale is 2 both ways, so 50x25 units become 100x50 pixels starting at (200, 200).
    EXPECT_EQ(litTotal(), 100 * 50);
    EXPECT_EQ(at(200, 200), kRed);
    EXPECT_EQ(at(299, 249), kRed);
    EXPECT_EQ(at(300, 200), 0u);
}

TEST_F(RenderOffscreen, EditedShapesAreDrawnAnew) {
    ClipPtr clip = rectClip(100, 100, 100, 100, kRed);
    stage->addChild(clip);
    draw();
    // The first draw has to come before this edit, so that there is an older picture of the same
    // drawing that could wrongly be used again.
    clip->graphics().clear();
    clip->graphics().rect(0, 0, 100, 100, Color{kBlue, 1});
    draw();
    EXPECT_EQ(at(150, 150), kBlue);
}

TEST_F(RenderOffscreen, UnchangedTreesAreNotRasterisedAgain) {
    for (int i = 0; i < 20; ++i)
        stage->addChild(rectClip(i * 30, 10, 20, 20, kRed));
    draw();
    EXPECT_EQ(renderer->lastFrame().rasterised, 20);
    draw();
    // The counters describe the last frame only. The second frame reuses the 20 rasters, but still
    // draws 20 items.
    EXPECT_EQ(renderer->lastFrame().rasterised, 0);
    EXPECT_EQ(renderer->lastFrame().drawnItems, 20);
}

TEST_F(RenderOffscreen, ATweenedScaleRasterisesOnlyAtSteps) {
    ClipPtr clip = rectClip(100, 100, 100, 100, kRed);
    clip->graphics().circle(50, 50, 40, Color{kBlue, 1});
    stage->addChild(clip);
    int rasterised = 0;
    for (int i = 0; i <= 60; ++i) {
        clip->scaleX = clip->scaleY = 1 + i / 60.0; // 1 to 2 over a second
        draw();
        // Added up over 61 frames with as many different scales. At most 6 may rasterise; the
        // others have to stretch a picture they already have.
        rasterised += renderer->lastFrame().rasterised;
        // Five units from the corner lies outside the circle, whose centre is about 64 units away
        // with a radius of 40, so the red must show.
        EXPECT_EQ(at(Point{100 + 5 * clip->scaleX, 100 + 5 * clip->scaleY}), kRed);
    }
    EXPECT_LE(rasterised, 6);
}

TEST_F(RenderOffscreen, RasterisationsNoLongerDrawnAreFreed) {
    ClipPtr clip = rectClip(10, 10, 50, 50, kRed);
    stage->addChild(clip);
    for (int i = 0; i < 10; ++i) {
        clip->graphics().rect(0, 0, 5 + i, 5, Color{kBlue, 1}); // a new version each frame
        draw();
    }
    // Ten versions were drawn, but only the latest is still of use.
    EXPECT_EQ(renderer->lastFrame().cached, 1u) << "a new version replaces the old one";
    stage->removeAllChildren();
    // Only the passing of frames matters here, so render() is called without reading pixels back.
    // How many frames a raster survives is left open: by 400 it must be gone.
    for (int i = 0; i < 400; ++i)
        renderer->render(*stage);
    EXPECT_EQ(renderer->lastFrame().cached, 0u);
}

TEST_F(RenderOffscreen, ExtremeTransformsNeitherCrashNorDrawGarbage) {
    ClipPtr huge = rectClip(-3000, 100, 8000, 50, kRed); // wider than the largest texture
    ClipPtr flat = rectClip(100, 300, 50, 50, kBlue);
    // A scale of 0 leaves no area to draw, and the NaN position below leaves no place. Both clips
    // must be skipped without harming the frame.
    flat->scaleY = 0;
    ClipPtr lost = rectClip(100, 300, 50, 50, kBlue);
    lost->x = std::nan("");
    ClipPtr vast = rectClip(0, 0, 1, 1, kBlue);
    vast->x = 400;
    vast->y = 400;
    vast->scaleX = vast->scaleY = 1e4; // beyond the largest texture: stretched
    stage->addChild(huge);
    stage->addChild(flat);
    stage->addChild(lost);
    draw();
    EXPECT_EQ(at(0, 120), kRed);
    EXPECT_EQ(at(799, 120), kRed);
    EXPECT_EQ(at(120, 320), 0u);
    // At 1e4 the single unit covers 10000 pixels to the right and down from (400, 400). So (700,
    // 450) lies in it and (100, 200) does not.
    stage->addChild(vast);
    draw();
    EXPECT_EQ(at(700, 450), kBlue);
    EXPECT_EQ(at(100, 200), 0u);
    for (double enormous : {1e7, 1e12}) { // only must not break the renderer
        // No colour is checked at these scales; draw() only asserts that a frame of the right size
        // can still be read.
        vast->scaleX = vast->scaleY = enormous;
        draw();
    }
}

// A pop-up's backdrop: a translucent square far larger than the output, cut to it before
// drawing; the cut polygon no longer starts at its top-left corner.
TEST_F(RenderOffscreen, ATranslucentBackdropFarBeyondTheOutputIsDrawn) {
    stage->addChild(rectClip(0, 0, 800, 480, kWhite));
    stage->addChild(rectClip(-1000, -1000, 3000, 3000, 0x000000, 0.5));
    draw();
    // The four corners and the centre: a wrongly cut polygon could leave out one part and still
    // look right in another. Black at half alpha over white gives 128.
    for (auto [x, y] : {std::pair{0, 0}, {799, 0}, {400, 240}, {0, 479}, {799, 479}}) {
        EXPECT_NEAR(red(at(x, y)), 128, 2) << x << "," << y;
        EXPECT_NEAR(blue(at(x, y)), 128, 2) << x << "," << y;
    }
}

TEST_F(RenderOffscreen, ShapesFarOffTheOutputAreNotRasterised) {
    stage->addChild(rectClip(5000, 5000, 50, 50, kRed));
    draw();
    EXPECT_EQ(renderer->lastFrame().rasterised, 0);
    // The clip is dropped before it counts as drawn, so no raster is spent on it.
    EXPECT_EQ(renderer->lastFrame().drawnItems, 0);
}

TEST_F(RenderOffscreen, LowQualityDrawsWithoutAntialiasing) {
    // Edge pixels of a circle are partly covered: blended with antialiasing, all or
    // nothing without.
    auto partlyCovered = [&] {
        // Neither black nor fully white means partly covered, as the circle is white on a black
        // ground.
        int partial = 0;
        for (std::uint32_t p : frame)
            partial += (p & 0xFFFFFF) != 0 && (p & 0xFFFFFF) != kWhite;
        return partial;
    };
    ClipPtr clip = Clip::make();
    clip->graphics().circle(200, 200, 50.3, Color{kWhite, 1});
    stage->addChild(clip);
    draw();
    EXPECT_GT(partlyCovered(), 50);
    // The clip has not changed since the first draw, so the smoothed raster made for it must not
    // be used again after the switch.
    renderer->setQuality(Quality::Low);
    draw();
    EXPECT_EQ(partlyCovered(), 0);
    // The area of the circle, about 7949 pixels. Without smoothing a pixel counts in full or not
    // at all, so 150, about 2%, is allowed for the edge.
    EXPECT_NEAR(litTotal(), 3.14159 * 50.3 * 50.3, 150);
}

// --- viewport ---

// --- rasterising shapes ---

TEST(RenderShapes, RasterCoversTheShapeAtItsScaleWithStraightColours) {
    Graphics g;
    g.rect(10, 20, 30, 40, Color{kRed, 0.5});
    // The two scales differ so that an exchange of x and y would show in the pixel positions
    // below.
    Raster r = rasterizeShapes(g, 2, 3, true);
    ASSERT_FALSE(r.empty());
    // The raster may be larger than the shape but must contain it: x from 10 to 40 and y from 20
    // to 60 in the drawing's own units.
    EXPECT_LE(r.left, 10);
    EXPECT_LE(r.top, 20);
    EXPECT_GE(r.left + r.localWidth(), 40);
    EXPECT_GE(r.top + r.localHeight(), 60);
    // The middle of the rectangle, in raster pixels.
    int x = int((25 - r.left) * r.scaleX), y = int((40 - r.top) * r.scaleY);
    // Alpha is in the top byte and the red stays at its full 0xFF; multiplied by alpha it would
    // read 0x80800000.
    EXPECT_EQ(r.at(x, y), 0x80FF0000u) << "colours are not premultiplied";
    // Just outside the left edge: transparent, but red, so filtering fades to red.
    int edge = int((10 - r.left) * r.scaleX) - 1;
    EXPECT_EQ(r.at(edge, y), 0x00FF0000u);
    // The silhouette keeps the alpha of the pixel and replaces its colour with white.
    EXPECT_EQ(r.silhouette().at(x, y), 0x80FFFFFFu);
}

TEST(RenderShapes, NoRasterIsLargerThanTheLargestTexture) {
    Graphics g;
    g.rect(0, 0, 10000, 10, Color{kRed, 1});
    Raster r = rasterizeShapes(g, 1, 1, true);
    EXPECT_LE(r.width, kMaxTextureSize);
    // At scale 1 the shape would need 10000 pixels of width. The raster gets a lower scale
    // instead, and its width in local units still covers all of it.
    EXPECT_GE(r.localWidth(), 10000) << "a lower scale, the whole shape";
    // No shapes, or a scale of 0 as in the next line, gives an empty raster, which callers can
    // tell by empty().
    EXPECT_TRUE(rasterizeShapes(Graphics{}, 1, 1, true).empty());
    EXPECT_TRUE(rasterizeShapes(g, 0, 1, true).empty());
}

TEST(Viewport, FitsTheDesignAreaAndCentresIt) {
    struct Case {
        int w, h;
        // The scale is the smaller of w / 800 and h / 480, and the space left over is split
        // evenly. For 1920x1080 that is min(2.4, 2.25) = 2.25; the design area is then 1800 wide,
        // which leaves (1920 - 1800) / 2 = 60 on the left.
        double scale, offsetX, offsetY;
    } cases[] = {
        {800, 480, 1, 0, 0},  {1600, 480, 1, 400, 0},    {400, 480, 0.5, 0, 120},
        {1600, 960, 2, 0, 0}, {1920, 1080, 2.25, 60, 0}, {800, 800, 1, 0, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Viewport v = Viewport::fit(c.w, c.h);
        EXPECT_DOUBLE_EQ(v.scale, c.scale);
        EXPECT_DOUBLE_EQ(v.offsetX, c.offsetX);
        EXPECT_DOUBLE_EQ(v.offsetY, c.offsetY);
        EXPECT_EQ(v.outputWidth, c.w);
        EXPECT_EQ(v.outputHeight, c.h);
        Point corner = v.toPixel({800, 480});
        // Equal margins on both sides: at 1920 wide the far corner is at 800 * 2.25 + 60 = 1860,
        // which is 1920 - 60.
        EXPECT_DOUBLE_EQ(corner.x, c.w - c.offsetX);
        EXPECT_DOUBLE_EQ(corner.y, c.h - c.offsetY);
        // Going to pixels and back must return the same stage point, within rounding.
        Point back = v.toStage(v.toPixel({123, 45}));
        EXPECT_NEAR(back.x, 123, 1e-9);
        EXPECT_NEAR(back.y, 45, 1e-9);
    }
}

TEST(Viewport, AnEmptyOutputKeepsAUsableScale) {
    Viewport v = Viewport::fit(0, 0);
    // Fitting into 0x0 would by itself give a scale of 0, and toStage has to undo the scale, so it
    // must stay above 0 for the result to be finite.
    EXPECT_GT(v.scale, 0);
    Point p = v.toStage({10, 10});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

} // namespace
