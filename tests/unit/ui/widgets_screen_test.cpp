// A test screen of the widgets drawn for real: text buttons in two looks, icon
// buttons, a wrapped text block with markup, and the 21 labels of the language list,
// each in its own language's font. Writes bimlow-widgets.png to the temporary folder
// for a person to look at, and checks that every label drew something.
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlRenderer.h"
#include "services/LanguageTable.h"
#include "support/GameFixture.h"
#include "ui/ButtonMC.h"
#include "ui/TextMC.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace testing_support;

namespace {

// The fonts of the shipped content, measuring and drawing for real for one test.
struct ShippedFonts {
    explicit ShippedFonts(const platform::Library& library) {
        for (const auto& [family, files] : library.fonts()) {
            std::string error;
            EXPECT_TRUE(fonts.addFamily(family, files, library.assetDir(), error)) << error;
        }
        platform::setFontMetrics(&fonts);
    }
    ~ShippedFonts() { platform::setFontMetrics(nullptr); }
    platform::SdlFonts fonts;
};

// True when some pixel in the box differs from the background colour there.
bool drewSomething(const std::vector<std::uint32_t>& pixels, int width, platform::Rect box,
                   std::uint32_t background) {
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x)
            if (x >= 0 && y >= 0 && x < width && y < 480 &&
                (pixels[static_cast<std::size_t>(y * width + x)] & 0xFFFFFF) != background)
                return true;
    return false;
}

} // namespace

TEST(WidgetsScreen, DrawsEveryScriptOfTheLanguageList) {
    GameFixture game;
    core::BaseClass& main = game.start();
    ShippedFonts shipped(game.library);
    platform::Clip& stage = *game.runtime.stage;
    stage.removeAllChildren(); // only the test screen
    platform::ClipPtr backdrop = platform::Clip::make("backdrop");
    backdrop->graphics().rect(0, 0, 800, 480, platform::Color{0x2B2D42, 1});
    stage.addChild(backdrop);

    std::vector<std::unique_ptr<ui::ButtonMC>> buttons;
    auto button = [&](std::string label, int look, double x, double y, int fontNum = -1) {
        auto b = std::make_unique<ui::ButtonMC>(
            main, std::vector<std::string>{std::move(label)}, [](const ui::Params&) {},
            ui::Params{}, look);
        b->fontNum = fontNum;
        if (fontNum >= 0) b->toggleButton();
        b->clip->x = x;
        b->clip->y = y;
        stage.addChild(b->clip);
        buttons.push_back(std::move(b));
        return buttons.back().get();
    };
    button("Continue", 0, 110, 40);
    button("Discord", 1, 260, 40);
    button("settings", 0, 380, 40);
    button("star", 1, 440, 40);
    button("discord", 1, 500, 40);
    button("language", 2, 560, 40);

    ui::TextMC paragraph(main.language(),
                         "A <b>wrapped</b> text block: every text the player reads is looked "
                         "up by key, drawn in the <u>embedded font</u> of the current language "
                         "and wrapped at the width of its block.",
                         560, 15);
    paragraph.clip->x = 400;
    paragraph.clip->y = 80;
    stage.addChild(paragraph.clip);

    std::vector<ui::ButtonMC*> labels;
    int i = 0;
    for (const services::LanguageInfo& language : services::languages()) {
        double x = 130 + (i % 3) * 270, y = 180 + (i / 3) * 42;
        labels.push_back(button(std::string(language.label), 1, x, y, language.number));
        ++i;
    }
    ASSERT_EQ(labels.size(), 21u);

    std::unique_ptr<platform::SdlRenderer> renderer =
        platform::SdlRenderer::offscreen(800, 480, shipped.fonts);
    ASSERT_TRUE(renderer);
    renderer->render(stage);
    std::string png = (std::filesystem::temp_directory_path() / "bimlow-widgets.png").string();
    EXPECT_TRUE(renderer->saveScreenshot(png));
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels = renderer->readPixels(width, height);
    ASSERT_EQ(width, 800);
    ASSERT_EQ(pixels.size(), 800u * 480u);
    // Each label's text is white on its black box: the middle of every box has white.
    for (ui::ButtonMC* label : labels) {
        platform::Point centre = label->clip->localToGlobal({0, 0});
        platform::Rect box{centre.x - 30, centre.y - 8, 60, 14};
        EXPECT_TRUE(drewSomething(pixels, 800, box, 0x000000)) << label->clip->numChildren();
    }
}
