#pragma once

#include "platform/Library.h"
#include "platform/TextField.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// Font files a host fetches only when a text first needs them (the browser's package
// of the CJK fonts): missing at start, they are no error; a face asked of one starts
// its fetch and is null until the file is there.
class LateFonts {
public:
    virtual ~LateFonts() = default;
    // True when the file at `path` is one that comes later.
    virtual bool isLate(const std::string& path) const = 0;
    // Starts fetching it; asking again while it comes does nothing.
    virtual void fetch(const std::string& path) = 0;
};

// The shipped fonts, opened with SDL_ttf (HarfBuzz shaping) at the sizes asked for.
// Measures text for text fields and hands faces to the renderer. Needs no window.
//
// Faces are opened on first use and shared by every family naming the same file and
// face index: the seven families of the shipped list use four files, and a game in a
// Latin language never opens the CJK collection's faces (several megabytes each).
class SdlFonts : public FontMetrics {
public:
    SdlFonts();
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Registers a family; files are relative to `assetDir`. Returns false with `error`
    // set when a file is missing or cannot be opened as a font.
    bool addFamily(const std::string& family, const FontFiles& files, const std::string& assetDir,
                   std::string& error);

    bool hasFont(const std::string& font) const override;
    double textWidth(const std::string& font, double size, bool bold,
                     std::string_view utf8) override;
    double lineHeight(const std::string& font, double size, bool bold) override;
    double ascent(const std::string& font, double size, bool bold) override;

    // True when the family's face (bold or regular) has a glyph of its own for the code
    // point; false for an unknown family. A missing glyph is drawn as an empty box.
    bool hasGlyph(const std::string& font, bool bold, char32_t codePoint);
    // True when some family's regular face has a glyph for the code point.
    bool canDraw(char32_t codePoint) override;

    // A piece of a run drawn in one family.
    struct GlyphRun {
        std::string font;
        std::string text;
    };
    // The text split where its letters need another family: a letter the family `font`
    // lacks is drawn in the first other family (in the list's order) that has it, and
    // combining marks and joiners stay with the letter before them. Letters no family has
    // stay in `font`. One piece when `font` has every letter.
    std::vector<GlyphRun> glyphRuns(const std::string& font, bool bold, std::string_view utf8);

    // An open face of the family at a whole pixel size; bold uses the bold file, or the
    // regular face with synthetic bold. Null for an unknown family. Owned by this object.
    TTF_Font* face(const std::string& font, int pixelSize, bool bold);

    // Faces open now (for tests of the sharing).
    std::size_t openFaces() const;

    // The host's late files (null: every file is there from the start).
    void setLateFonts(LateFonts* late) { late_ = late; }
    // True once after a late file being waited for has arrived: text drawn without it
    // must be drawn again. Looks at the file system only while a file is awaited.
    bool takeArrivals();
    // Counts the arrivals: part of what a drawn text depends on.
    std::uint64_t generation() const { return generation_; }

private:
    struct Family {
        std::string regular, bold;
        int index = 0; // the face within a collection
    };
    // A face: file, index within it, pixel size, synthetic bold.
    using FaceKey = std::tuple<std::string, int, int, bool>;
    std::map<std::string, Family> families_;
    std::vector<std::string> order_; // the families in the order they were added
    std::map<FaceKey, TTF_Font*> faces_;
    std::set<std::pair<std::string, int>> checked_; // files (and face indices) that open
    bool ttfStarted_ = false;
    LateFonts* late_ = nullptr;
    std::set<std::string> awaited_; // late files asked for that have not arrived
    std::uint64_t generation_ = 0;
};

} // namespace platform
