#pragma once

// Shared by the renderer tests: an off-screen renderer of the design size, the frame it
// drew and a few ways to look at it.
#include "platform/Renderer.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/FixedFontMetrics.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace render_testing {

using namespace platform;

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

inline int red(std::uint32_t p) {
    return int((p >> 16) & 0xFF);
}
inline int green(std::uint32_t p) {
    return int((p >> 8) & 0xFF);
}
inline int blue(std::uint32_t p) {
    return int(p & 0xFF);
}

// A clip holding one rectangle.
inline ClipPtr rectClip(double x, double y, double w, double h, std::uint32_t rgb,
                        double alpha = 1) {
    ClipPtr c = Clip::make();
    c->x = x;
    c->y = y;
    c->graphics().rect(0, 0, w, h, Color{rgb, alpha});
    return c;
}

struct OffscreenFixture : ::testing::Test {
    SdlFonts fonts;
    testing_support::ScopedFontMetrics metrics{&fonts};
    std::unique_ptr<SdlRenderer> renderer;
    ClipPtr stage = Clip::make("stage");
    std::vector<std::uint32_t> frame;
    int width = 0, height = 0;

    void SetUp() override { makeRenderer(800, 480); }

    void makeRenderer(int w, int h) {
        renderer = SdlRenderer::offscreen(w, h, fonts);
        ASSERT_NE(renderer, nullptr);
    }
    void addFonts() {
        std::string error;
        ASSERT_TRUE(fonts.addFamily("sans",
                                    {"fonts/NotoSans-Regular.ttf", "fonts/NotoSans-Bold.ttf"},
                                    BIMLOW_ASSET_DIR, error))
            << error;
    }
    void draw() {
        renderer->render(*stage);
        frame = renderer->readPixels(width, height);
        ASSERT_EQ(frame.size(), std::size_t(width) * height);
    }
    // The colour at an output pixel, 0xRRGGBB.
    std::uint32_t at(int x, int y) const { return frame[std::size_t(y) * width + x] & 0xFFFFFF; }
    std::uint32_t at(Point p) const { return at(int(std::floor(p.x)), int(std::floor(p.y))); }
    // Pixels in the rectangle that are not black.
    int litIn(int x0, int y0, int x1, int y1) const {
        int lit = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width); ++x)
                lit += at(x, y) != 0;
        return lit;
    }
    int litTotal() const { return litIn(0, 0, width, height); }
};

} // namespace render_testing
