#pragma once

#include "Color.h"
#include "Geometry.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Measures text in a named font. The real implementation uses the shipped font
// files; tests may install their own. All sizes are in design units.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual bool hasFont(const std::string& font) const = 0;
    // Advance width of a run of UTF-8 text without line breaks.
    virtual double textWidth(const std::string& font, double size, bool bold,
                             std::string_view utf8) = 0;
    // Height of one line (ascent plus descent plus the font's line gap).
    virtual double lineHeight(const std::string& font, double size, bool bold) = 0;
    virtual double ascent(const std::string& font, double size, bool bold) = 0;
    // True when some font can draw the code point as a glyph of its own (not a box).
    // Metrics without glyph tables say yes.
    virtual bool canDraw(char32_t /*codePoint*/) { return true; }
    // True the first time a layout finds `font` missing here, which then traces it: each
    // metrics object reports a font once, whatever other metrics (another game's) reported.
    virtual bool firstMissing(const std::string& font) { return missing_.insert(font).second; }

private:
    std::set<std::string> missing_;
};

// The metrics that text fields measure with. Set once at start-up; tests set their own.
FontMetrics* fontMetrics();
void setFontMetrics(FontMetrics* metrics);

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    bool bold = false;
    bool underline = false;
    bool operator==(const TextStyle&) const = default;
};

// The laid-out text, in the field's own coordinates.
struct TextRun {
    std::string text; // UTF-8, no line breaks
    TextStyle style;
    double x = 0; // left edge of the run
    double width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    double y = 0;      // top of the line
    double width = 0;  // sum of the runs
    double height = 0; // line height
    double ascent = 0; // baseline = y + ascent
};

struct TextLayout {
    std::vector<TextLine> lines;
    double width = 0;  // widest line
    double height = 0; // all lines
};

// A text field. The text is simple markup: <b>..</b> bold, <u>..</u> underline,
// <br> (or <br/>) and '\n' break the line; tag names are case-insensitive and other
// tags are dropped. Entities &amp; &lt; &gt; &quot; &apos; are decoded.
class TextField {
public:
    std::string font = "sans";
    double size = 20;
    Color color{0x000000, 1};
    TextAlign align = TextAlign::Left;
    bool bold = false;     // base style of the whole text
    bool wordWrap = false; // break lines at the field's width
    bool multiline = true; // honour line breaks
    double width = 100;    // the field's box, from (0, 0)
    double height = 30;
    double leading = 0;  // extra space between lines
    bool placed = false; // the game has moved the field into place (once per field)

    const std::string& text() const { return text_; }
    void setText(std::string markup);
    // The text without markup, line breaks as '\n'.
    std::string plainText() const;

    // The layout for the current text and format; computed on demand and cached.
    const TextLayout& layout() const;
    double textWidth() const { return layout().width; }
    double textHeight() const { return layout().height; }

    // Changes whenever anything that affects the drawing changed; renderers cache by it.
    std::uint64_t version() const;

private:
    struct Key {
        std::string text, font;
        double size, width, leading;
        TextAlign align;
        bool bold, wordWrap, multiline;
        Color color;                     // drawn, so part of the version
        std::uint64_t metricsGeneration; // installing other metrics measures anew
        bool operator==(const Key&) const = default;
    };
    Key key() const;
    void sync() const; // compares the key with the cached one, bumps the version

    std::string text_;
    mutable Key cachedKey_{};
    mutable TextLayout cached_;
    mutable bool valid_ = false;
    mutable std::uint64_t version_ = 0;
};

// Lays out markup in the given format. Exposed for tests and for the renderer.
TextLayout layoutText(std::string_view markup, const TextField& format, FontMetrics& metrics);

} // namespace platform
