// What the laptop's name field takes from the real keyboard: whole characters only,
// counted as characters, each one a shipped font can draw, stored and shown as typed.
#include "office_fixture.h"
#include "platform/TextMarkup.h"
#include "platform/sdl/SdlFonts.h"
#include "world/office/EmployeeName.h"
#include "world/office/Keyboard.h"

#include <string>
#include <vector>

using namespace office_test;

namespace {

// Each test empties the stored name, enters the laptop's view anew and sends its text in a single
// event. It then reads the result from the office's stored state or from the text field of object
// 1. The fixture fills a font set from the game's own list of families, so the tests can ask which
// font draws a kept character.
constexpr int kLaptop = 94;

// The office on the shipped font files, so that what a font lacks is known.
class TypedName : public Office {
protected:
    TypedName() {
        for (const auto& [family, files] : game.runtime.library.fonts()) {
            std::string error;
            // The call stands left of && so that later families are still loaded after one has
            // failed; a single failure keeps the flag false.
            fontsLoaded = fonts.addFamily(family, files, BIMLOW_ASSET_DIR, error) && fontsLoaded;
        }
    }
    void SetUp() override {
        Office::SetUp();
        // Checked here because a fatal assertion cannot be used in a constructor.
        ASSERT_TRUE(fontsLoaded);
        engine->makeStatus("usb_in");
    }

    // Types the text into a cleared name field, as one text event.
    void typeIntoEmptyField(const std::string& text) {
        office::storeEmployeeName(units(), "");
        // Going to view 93 first makes the next line a fresh entry, even when a loop comes back
        // with the laptop still open.
        show(kLaptop - 1);
        show(kLaptop);
        game.base().stageTextTyped(text);
        game.steps(1);
    }

    // True when every character of the text is drawn with a glyph of some font.
    bool drawnWithoutBoxes(const platform::TextField& field) {
        // Each character is looked up in the font of its own run, not the field's. The inner loop
        // has no step of its own: decode moves pos past what it reads. An empty text passes.
        for (const auto& run : fonts.glyphRuns(field.font, field.bold, field.plainText()))
            for (std::size_t pos = 0; pos < run.text.size();)
                if (!fonts.hasGlyph(run.font, field.bold, platform::utf8::decode(run.text, pos)))
                    return false;
        return true;
    }

    platform::SdlFonts fonts;
    // Declared after fonts, whose address it is given: members are destroyed in reverse order, so
    // this one goes first.
    testing_support::ScopedFontMetrics fontsInstalled{&fonts};
    bool fontsLoaded = true;
};

TEST_F(TypedName, TakesWholeCharactersThatAFontCanDraw) {
    struct Case {
        const char* what;
        std::string typed;
        std::string kept;
    };
    // Some literals are split because a hex escape takes in every hex digit after it, here the a
    // or B that follows. The NUL case gives its length, as a plain C string would end after the A.
    const std::vector<Case> cases{
        {"plain letters", "Mira", "Mira"},
        {"accents", "Zo\u00EB Ren\u00E9e", "Zo\u00EB Ren\u00E9e"},
        {"broken UTF-8: stray, cut short and overlong bytes",
         "Mi\xFF\xC3r\xE2\x82"
         "a\xC0\xAF",
         "Mira"},
        {"an encoded surrogate",
         "A\xED\xA0\x80"
         "B",
         "AB"},
        {"continuation bytes do not slip past the limit", std::string(500, '\x80') + "Ann", "Ann"},
        {"C0 controls and an escape sequence", "A\x01\x1B[2JB\t\r\nC\x7F", "A[2JBC"},
        {"C1 controls", "A\u0085B\u009BC", "ABC"},
        {"bidirectional overrides and isolates", "Ann\u202Eeb\u2066x\u2069\u200F", "Annebx"},
        {"zero-width and invisible characters", "A\u200BB\u2060C\uFEFFD\u00ADE", "ABCDE"},
        {"emoji: no shipped font has them", "Ann\U0001F3A9\U0001F600", "Ann"},
        {"Chinese and Japanese", "\u91D1\u7530\u3055\u3093", "\u91D1\u7530\u3055\u3093"},
        {"Korean", "\uAE40\uBBFC\uC900", "\uAE40\uBBFC\uC900"},
        {"Cyrillic and Greek", "\u0416\u0435\u043D\u044F \u0394",
         "\u0416\u0435\u043D\u044F \u0394"},
        {"Hebrew: no shipped font has it", "Dan \u05E9\u05DC\u05D5\u05DD", "Dan "},
        {"NUL bytes", std::string("A\0B", 3), "AB"},
        {"a mark stays with its letter, four at most", "e\u0301\u0302\u0303\u0304\u0305\u0306",
         "e\u0301\u0302\u0303\u0304"},
        {"100 kB in one event", std::string(100'000, 'x'), std::string(15, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typeIntoEmptyField(c.typed);
        EXPECT_EQ(office::employeeName(units()), c.kept) << "stored";
        const platform::Clip& field = part(1, "popup1.txt");
        ASSERT_TRUE(field.textField());
        EXPECT_EQ(field.textField()->plainText(), c.kept) << "shown";
        EXPECT_TRUE(drawnWithoutBoxes(*field.textField()));
    }
}

TEST_F(TypedName, TheLimitIsFifteenCharactersWhateverTheirBytes) {
    std::string typed;
    // Forty characters, the two kinds in turn: the first fifteen take 16 + 21 = 37 bytes. A limit
    // of fifteen bytes would stop after six characters.
    for (int i = 0; i < 20; ++i)
        typed += "\u00C5\u91D1";
    typeIntoEmptyField(typed);
    const std::string name = office::employeeName(units());
    EXPECT_EQ(engine::office::characterCount(name), 15);
    EXPECT_EQ(name.size(), 8u * 2 + 7u * 3) << "eight \u00C5 and seven \u91D1";
}

TEST_F(TypedName, AChineseNameIsDrawnInAFontThatHasIt) {
    typeIntoEmptyField("Li \u674E\u534E");
    const platform::TextField& field = *part(1, "popup1.txt").textField();
    const auto runs = fonts.glyphRuns(field.font, field.bold, field.plainText());
    // Fatal, because both runs are indexed below.
    ASSERT_EQ(runs.size(), 2u) << "the Latin part in the field's font, the rest in another";
    EXPECT_EQ(runs[0].font, field.font);
    EXPECT_EQ(runs[0].text, "Li ");
    EXPECT_NE(runs[1].font, field.font);
    EXPECT_EQ(runs[1].text, "\u674E\u534E");
}

} // namespace
