// The SDL renderer drawing text and images, and writing screenshots.
#include "platform/Trace.h"
#include "render_fixture.h"
#include "support/ScratchFolder.h"

#include <filesystem>

using namespace platform;
using namespace render_testing;
using testing_support::ScratchFolder;

namespace {

using RenderContent = OffscreenFixture;

// A small PNG of one colour, written through a renderer of that size.
std::string writePng(SdlFonts& fonts, const std::string& path, int w, int h, std::uint32_t rgb) {
    // A renderer and stage of its own, so the fixture's are left alone. The output has w by h
    // pixels, and so has the PNG.
    std::unique_ptr<SdlRenderer> small = SdlRenderer::offscreen(w, h, fonts);
    ClipPtr stage = Clip::make();
    // The design area is fitted and centred in the output, so an output of another shape shows
    // more than that area. At 4x2 pixels the scale is 2/480, which makes the view 960 units wide:
    // 80 extra on either side.
    stage->addChild(rectClip(-5000, -5000, 10000, 10000, rgb)); // covers any output
    small->render(*stage);
    EXPECT_TRUE(small->saveScreenshot(path));
    return path;
}
// The output is 800x480, the design size, so stage units are pixels and the field's box can be
// used directly as a pixel range.
TEST_F(RenderContent, TextDrawsInsideItsBoxInItsColour) {
    addFonts();
    ClipPtr clip = Clip::make();
    clip->x = 100;
    clip->y = 100;
    TextField& field = clip->makeTextField();
    field.size = 30;
    field.width = 300;
    field.height = 50;
    field.color = {kRed, 1};
    field.setText("Hello world");
    stage->addChild(clip);
    draw();
    int lit = litIn(100, 100, 400, 150);
    EXPECT_GT(lit, 300);
    EXPECT_EQ(litTotal(), lit) << "text stays in its box";
    // Counts only as far as the measured width plus 2 pixels. If the text drew wider than it
    // measures, over 2% of its lit pixels would be missing here.
    EXPECT_NEAR(litIn(100, 100, 100 + int(field.textWidth()) + 2, 150), lit, lit / 50)
        << "the drawn text is as wide as it measures";
    // Smoothed edges of red on black are darker reds, so green or blue in any pixel would mean a
    // wrong colour.
    for (std::uint32_t p : frame)
        EXPECT_EQ(green(p) + blue(p), 0);

    // Keeps the count of the plain text; `lit` belongs to the first drawing, and both styles below
    // are compared with it.
    int plain = lit;
    field.setText("<u>Hello world</u>");
    draw();
    EXPECT_GT(litTotal(), plain + 100) << "underlined text draws its line";
    field.setText("<b>Hello world</b>");
    draw();
    EXPECT_GT(litTotal(), plain) << "bold text is heavier";
}

TEST_F(RenderContent, AlignedTextKeepsToItsEdgeAtSmallSizes) {
    // Whole-pixel glyph advances make small text draw wider or narrower than it
    // measures; the line still ends at the field's right edge or is centred in it.
    addFonts();
    struct Case {
        TextAlign align;
        const char* text;
    } cases[] = {
        {TextAlign::Right, "Tap the button to switch its frame (the lamp keeps its colour)"},
        {TextAlign::Right, "Tap the <b>button</b> to switch its <u>frame</u> (the lamp keeps it)"},
        {TextAlign::Center, "Tap the <b>button</b> to switch its <u>frame</u> (the lamp keeps it)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The stage is shared by the rounds, and text of an earlier one would disturb the search
        // for the outer pixels.
        stage->removeAllChildren();
        ClipPtr clip = Clip::make();
        clip->x = 50;
        clip->y = 100;
        TextField& field = clip->makeTextField();
        field.size = 13;
        field.width = 700;
        field.align = c.align;
        field.color = {kWhite, 1};
        field.setText(c.text);
        stage->addChild(clip);
        draw();
        // Start values beyond either side, so the first lit pixel replaces both. If `right` is
        // still -1 afterwards nothing was drawn, and the check below stops the test.
        int left = width, right = -1;
        for (int y = 90; y < 130; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, 0);
        if (c.align == TextAlign::Right) {
            // The field runs from 50 to 750, so its last pixel is 749. Its centre, for the other
            // case, is 50 + 700 / 2 = 400.
            EXPECT_NEAR(right, 749, 2);
        } else {
            EXPECT_NEAR((left + right) / 2.0, 400, 2);
        }
    }
}

TEST_F(RenderContent, TintedTextTakesTheTint) {
    addFonts();
    ClipPtr clip = Clip::make();
    TextField& field = clip->makeTextField();
    field.size = 40;
    field.width = 400;
    field.color = {kBlue, 1};
    field.setText("Tinted");
    clip->tint = {0xFFFF00, 1};
    stage->addChild(clip);
    draw();
    int yellow = 0;
    for (std::uint32_t p : frame) {
        EXPECT_EQ(blue(p), 0) << "the text's own colour is gone under a full tint";
        // Counts only pixels that are nearly full yellow. Smoothed edges are darker and would not
        // prove that the tint arrived in full.
        yellow += red(p) > 200 && green(p) > 200;
    }
    EXPECT_GT(yellow, 100);
}

TEST_F(RenderContent, ImagesAreDrawnAtTheirSizeAndMissingOnesAreTracedOnce) {
    ScratchFolder folder("render-image");
    std::string green = writePng(fonts, folder / "green.png", 4, 2, 0x00FF00);
    ClipPtr image = Clip::make();
    image->x = 10;
    image->y = 10;
    // The file is 4x2 pixels but the image is declared as 40x20, and the declared size is the one
    // that must be drawn.
    image->setImage(std::make_shared<Image>(Image{green, 40, 20}));
    ClipPtr missing = Clip::make();
    missing->setImage(std::make_shared<Image>(Image{folder / "missing.png", 40, 20}));
    stage->addChild(image);
    stage->addChild(missing);
    // Two draws follow on purpose: a failed load has to be remembered, or the second frame would
    // add a second line to the trace.
    clearTrace();
    draw();
    draw();
    EXPECT_EQ(at(12, 12), 0x00FF00u);
    // The last pixel of the image: 10 + 40 - 1 = 49 and 10 + 20 - 1 = 29.
    EXPECT_EQ(at(49, 29), 0x00FF00u);
    EXPECT_EQ(litTotal(), 40 * 20);
    auto named = std::count_if(traceLines().begin(), traceLines().end(), [](const std::string& l) {
        return l.find("cannot load image") != std::string::npos &&
               l.find("missing.png") != std::string::npos;
    });
    EXPECT_EQ(named, 1);
}

TEST_F(RenderContent, TintedImagesTakeTheTint) {
    ScratchFolder folder("render-image-tint");
    ClipPtr image = Clip::make();
    image->setImage(
        std::make_shared<Image>(Image{writePng(fonts, folder / "blue.png", 8, 8, kBlue), 8, 8}));
    // Half of the blue stays and half of the red is added, so both channels end near 128.
    image->tint = {0xFF0000, 0.5};
    stage->addChild(image);
    draw();
    std::uint32_t p = at(4, 4);
    EXPECT_NEAR(red(p), 128, 2);
    EXPECT_NEAR(blue(p), 128, 2);
}

TEST_F(RenderContent, ScreenshotWritesThePngOfTheFrame) {
    ScratchFolder folder("render-shot");
    stage->addChild(rectClip(10, 20, 30, 40, kRed));
    // Ends at 800 and 480, the far corner of the output, so a picture cut short would lose part of
    // it.
    stage->addChild(rectClip(700, 400, 100, 80, kBlue));
    renderer->render(*stage);
    // Neither "deeper" nor "still" exists yet; saving has to create them.
    std::string path = folder / "deeper/still/shot.png";
    ASSERT_TRUE(renderer->saveScreenshot(path));
    ASSERT_TRUE(std::filesystem::is_regular_file(path));

    // Drawn back as an image, the file gives the same frame.
    std::vector<std::uint32_t> original = renderer->readPixels(width, height);
    stage->removeAllChildren();
    ClipPtr shot = Clip::make();
    // Drawn at 800x480 on an output of that size, one image pixel lands on one output pixel, which
    // is what makes an exact comparison with the original possible.
    shot->setImage(std::make_shared<Image>(Image{path, 800, 480}));
    stage->addChild(shot);
    draw();
    EXPECT_EQ(at(20, 30), kRed);
    EXPECT_EQ(at(750, 450), kBlue);
    EXPECT_TRUE(frame == original);
}

TEST_F(RenderContent, ScreenshotIntoAnUnwritablePlaceFailsWithATrace) {
    ScratchFolder folder("render-shot-fail");
    // A plain file stands where a folder would be needed. Saving below it fails whatever rights
    // the user has, which a write-protected folder would not guarantee.
    std::string blocker = folder / "file";
    std::FILE* f = std::fopen(blocker.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    renderer->render(*stage);
    clearTrace();
    EXPECT_FALSE(renderer->saveScreenshot(blocker + "/shot.png"));
    EXPECT_FALSE(traceLines().empty());
}

} // namespace
