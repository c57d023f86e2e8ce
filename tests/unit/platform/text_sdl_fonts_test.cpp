#include "platform/Trace.h"
#include "platform/sdl/SdlFonts.h"
#include "support/FixedFontMetrics.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;
using testing_support::ScopedFontMetrics;

namespace {

// The fonts shipped in the build's asset folder.
struct TextSdlFonts : ::testing::Test {
    // New for each test, so the count of open faces starts at zero and no family is left over from
    // another test.
    SdlFonts fonts;

    void SetUp() override {
        std::string error;
        // A failed ASSERT in SetUp keeps the test body from running, so tests can rely on both
        // families being there.
        ASSERT_TRUE(fonts.addFamily("sans",
                                    {"fonts/NotoSans-Regular.ttf", "fonts/NotoSans-Bold.ttf"},
                                    BIMLOW_ASSET_DIR, error))
            << error;
        ASSERT_TRUE(fonts.addFamily("cjk",
                                    {"fonts/NotoSansCJK-Regular.ttc", "fonts/NotoSansCJK-Bold.ttc"},
                                    BIMLOW_ASSET_DIR, error))
            << error;
    }
};

// Registering opens nothing. The first measurement opens one face, the second family shares it
// because its files are the same, bold adds one, and a face for drawing at size 30 adds the third.
TEST_F(TextSdlFonts, FacesOpenOnFirstUseAndFamiliesOfOneFileShareThem) {
    EXPECT_EQ(fonts.openFaces(), 0u) << "nothing is held for a language never shown";
    std::string error;
    ASSERT_TRUE(fonts.addFamily("Lettertype0",
                                {"fonts/NotoSans-Regular.ttf", "fonts/NotoSans-Bold.ttf"},
                                BIMLOW_ASSET_DIR, error))
        << error;
    double sans = fonts.textWidth("sans", 20, false, "Bimlow");
    EXPECT_EQ(fonts.openFaces(), 1u);
    EXPECT_DOUBLE_EQ(fonts.textWidth("Lettertype0", 20, false, "Bimlow"), sans);
    EXPECT_EQ(fonts.openFaces(), 1u) << "the same file and face: one open face";
    fonts.textWidth("sans", 20, true, "Bimlow");
    EXPECT_EQ(fonts.openFaces(), 2u) << "the bold file";
    ASSERT_TRUE(fonts.face("sans", 30, false));
    EXPECT_EQ(fonts.openFaces(), 3u) << "a drawing size of its own";
}

TEST_F(TextSdlFonts, BoldMeasuresWiderThanRegular) {
    double regular = fonts.textWidth("sans", 20, false, "Hello world");
    // A floor well above zero: with both widths at zero, the fonts would not have been measured at
    // all.
    EXPECT_GT(regular, 50);
    EXPECT_GT(fonts.textWidth("sans", 20, true, "Hello world"), regular);
}

TEST_F(TextSdlFonts, SyntheticBoldMeasuresWiderThanRegular) {
    std::string error;
    ASSERT_TRUE(
        fonts.addFamily("synthetic", {"fonts/NotoSans-Regular.ttf", ""}, BIMLOW_ASSET_DIR, error))
        << error;
    EXPECT_GT(fonts.textWidth("synthetic", 20, true, "Hello world"),
              fonts.textWidth("synthetic", 20, false, "Hello world"));
    EXPECT_NE(fonts.face("synthetic", 20, true), nullptr);
}

TEST_F(TextSdlFonts, MeasuresInProportionToTheSize) {
    double at10 = fonts.textWidth("sans", 10, false, "Proportional");
    EXPECT_NEAR(fonts.textWidth("sans", 20, false, "Proportional"), 2 * at10, 1e-9);
    EXPECT_NEAR(fonts.textWidth("sans", 15.5, false, "Proportional"), 1.55 * at10, 1e-9);
    EXPECT_NEAR(fonts.lineHeight("sans", 30, false), 3 * fonts.lineHeight("sans", 10, false), 1e-9);
    EXPECT_GT(fonts.lineHeight("sans", 20, false), fonts.ascent("sans", 20, false));
    EXPECT_GT(fonts.ascent("sans", 20, false), 10);
}

TEST_F(TextSdlFonts, CollectionFontsMeasureIdeographsAtOneEm) {
    // An ideograph is as wide as the font size, so two of them at 20 come to about 40.
    EXPECT_NEAR(fonts.textWidth("cjk", 20, false, "\u6F22\u5B57"), 40, 1);
    EXPECT_NE(fonts.face("cjk", 24, false), nullptr);
}

TEST_F(TextSdlFonts, WrappedParagraphIsLinesTimesLineHeight) {
    // The field has no link to the fonts of its own: it measures with whatever is installed.
    // Declared before the field, this object also outlives it.
    ScopedFontMetrics installed(&fonts);
    TextField field;
    field.size = 20;
    field.width = 200;
    field.wordWrap = true;
    field.setText("The magician bows, the curtain rises, and a rabbit wanders off the stage "
                  "into an office full of <b>very busy</b> people.");
    const TextLayout& layout = field.layout();
    // Makes sure that the text really wrapped before its height is compared.
    ASSERT_GT(layout.lines.size(), 2u);
    for (const auto& line : layout.lines)
        EXPECT_LE(line.width, 200);
    // The field's font is left at its default and is compared with "sans". Lines with bold words
    // in them must be no higher than the others for this to hold.
    EXPECT_NEAR(field.textHeight(),
                static_cast<double>(layout.lines.size()) * fonts.lineHeight("sans", 20, false),
                1e-9);
}

TEST_F(TextSdlFonts, UnknownFamilyMeasuresNothingAndIsReported) {
    // Asked directly, the fonts answer an unknown name with false, zero or null. The report in the
    // trace is then checked through a TextField.
    EXPECT_FALSE(fonts.hasFont("fantasy"));
    EXPECT_EQ(fonts.textWidth("fantasy", 20, false, "abc"), 0);
    EXPECT_EQ(fonts.face("fantasy", 20, false), nullptr);

    setTraceEcho(false);
    clearTrace();
    ScopedFontMetrics installed(&fonts);
    TextField field;
    field.font = "fantasy";
    field.setText("abc");
    EXPECT_EQ(field.textWidth(), 0);
    setTraceEcho(true);
    EXPECT_NE(std::find(traceLines().begin(), traceLines().end(), "no font fantasy"),
              traceLines().end());
}

// An error must name both the file at fault and the family, so that broken content can be found. A
// missing bold file is enough to refuse a family whose regular file is fine.
TEST_F(TextSdlFonts, BrokenFamilyNamesTheFile) {
    struct Case {
        FontFiles files;
        const char* named;
    };
    const Case cases[] = {
        {{"fonts/Missing.ttf", ""}, "fonts/Missing.ttf"},
        {{"fonts/NotoSans-Regular.ttf", "fonts/MissingBold.ttf"}, "fonts/MissingBold.ttf"},
        {{"fonts.json", ""}, "fonts.json"}, // a file that is no font
        {{"", "fonts/NotoSans-Bold.ttf"}, "regular"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        std::string error;
        EXPECT_FALSE(fonts.addFamily("broken", c.files, BIMLOW_ASSET_DIR, error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_NE(error.find("broken"), std::string::npos) << error;
        // A refused family leaves nothing behind, which also lets each case use the same name
        // again.
        EXPECT_FALSE(fonts.hasFont("broken"));
    }
}

TEST_F(TextSdlFonts, OddSizesMeasureNothing) {
    // The fixture's font is a good one, so the zeros can only come from the size. NaN needs its
    // own entry because it fails every comparison.
    for (double size : {0.0, -3.0, std::nan("")}) {
        EXPECT_EQ(fonts.textWidth("sans", size, false, "abc"), 0);
        EXPECT_EQ(fonts.lineHeight("sans", size, false), 0);
    }
}

} // namespace

namespace {

// Files under "late/" come later; every fetch asked for is counted.
struct FakeLateFonts : LateFonts {
    int fetches = 0;
    // Looks for the folder inside a longer path: "late/cjk.ttf" alone has no slash in front and
    // would not match, but joined to the test's folder it does.
    bool isLate(const std::string& path) const override {
        return path.find("/late/") != std::string::npos;
    }
    // Only counts. No file appears by itself, so the test decides when it arrives.
    void fetch(const std::string&) override { ++fetches; }
};

} // namespace

// The browser's CJK fonts: a family whose file is not there yet starts without error,
// measures nothing and asks for the file when a text needs it, and works (the drawn
// texts made anew) once the file has arrived. A missing file that is not late is
// still broken content.
TEST(TextSdlFontsLate, ALateFileIsFetchedWhenFirstNeededAndUsedOnceItArrives) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder, and removing it
    // first clears what an earlier run with the same id may have left.
    fs::path dir = fs::temp_directory_path() / ("bimlow-late-fonts-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "late");
    FakeLateFonts late;
    SdlFonts fonts;
    // Set before any family is added, because addFamily() must already be able to tell a late file
    // from a missing one.
    fonts.setLateFonts(&late);
    std::string error;
    // This path is not under the late folder, so its absence is an error straight away.
    EXPECT_FALSE(fonts.addFamily("gone", {"fonts/none.ttf", ""}, dir.string(), error));
    ASSERT_TRUE(fonts.addFamily("cjk", {"late/cjk.ttf", ""}, dir.string(), error)) << error;
    EXPECT_EQ(late.fetches, 0) << "nothing is fetched before a text needs it";
    EXPECT_FALSE(fonts.takeArrivals());

    EXPECT_EQ(fonts.textWidth("cjk", 20, false, "Bimlow"), 0);
    // At least one, since a text may ask for the file again while it is still missing.
    EXPECT_GE(late.fetches, 1);
    EXPECT_FALSE(fonts.takeArrivals()) << "still on its way";
    // Kept to compare with later: the number has to grow when the file arrives, so that texts
    // drawn before it can be recognised as out of date.
    std::uint64_t before = fonts.generation();

    // A Latin font is copied in under the expected name. Any readable font will do, as the
    // measured word is Latin too.
    fs::copy_file(fs::path(BIMLOW_ASSET_DIR) / "fonts/NotoSans-Regular.ttf", dir / "late/cjk.ttf");
    // The first call finds the file and reports it, and the second has nothing new to tell. After
    // that the same measurement that gave 0 gives a real width.
    EXPECT_TRUE(fonts.takeArrivals());
    EXPECT_FALSE(fonts.takeArrivals()) << "told once";
    EXPECT_GT(fonts.generation(), before);
    EXPECT_GT(fonts.textWidth("cjk", 20, false, "Bimlow"), 0);
    fs::remove_all(dir);
}
