#include "TextField.h"

#include "TextMarkup.h"
#include "Trace.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

FontMetrics* gMetrics = nullptr;
std::uint64_t gMetricsGeneration = 0;

// Stands in while no metrics are installed: it knows no font, and reports none missing
// (there is nothing to measure with at all; the launcher always installs the fonts).
class NoMetrics final : public FontMetrics {
public:
    bool hasFont(const std::string&) const override { return false; }
    bool firstMissing(const std::string&) override { return false; }
    double textWidth(const std::string&, double, bool, std::string_view) override { return 0; }
    double lineHeight(const std::string&, double, bool) override { return 0; }
    double ascent(const std::string&, double, bool) override { return 0; }
};

// Measures in the field's font and size. An unknown font (or a size that is not a
// positive number) measures 0.
class Measure {
public:
    Measure(FontMetrics& metrics, const TextField& format)
        : metrics_(metrics), font_(format.font), size_(format.size) {
        bool hasFont = metrics.hasFont(font_);
        if (!hasFont && metrics.firstMissing(font_)) trace("no font " + font_);
        usable_ = hasFont && std::isfinite(size_) && size_ > 0;
    }

    double width(const TextRun& run) {
        return usable_ ? metrics_.textWidth(font_, size_, run.style.bold, run.text) : 0;
    }
    double lineHeight(bool bold) { return usable_ ? metrics_.lineHeight(font_, size_, bold) : 0; }
    double ascent(bool bold) { return usable_ ? metrics_.ascent(font_, size_, bold) : 0; }

private:
    FontMetrics& metrics_;
    const std::string& font_;
    double size_;
    bool usable_ = false;
};

// The unit of line breaking: a word (which may change style inside), a single CJK
// character with the punctuation that sticks to it, or a run of spaces.
struct Atom {
    std::vector<StyledSpan> pieces;
    bool space = false;

    void add(std::string_view text, const TextStyle& style) {
        if (pieces.empty() || pieces.back().style != style) pieces.push_back({"", style});
        pieces.back().text.append(text);
    }
};

std::vector<Atom> splitAtoms(const MarkupLine& line) {
    enum class Kind { Space, Cjk, Other };
    std::vector<Atom> atoms;
    Kind previous = Kind::Space;
    bool glue = false; // the previous character must not end a line
    for (const auto& span : line) {
        std::string_view text = span.text;
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t start = pos;
            char32_t cp = utf8::decode(text, pos);
            bool combining = textclass::isCombining(cp);
            Kind kind = cp == ' ' ? Kind::Space : textclass::isCjk(cp) ? Kind::Cjk : Kind::Other;
            bool join = false;
            if (!atoms.empty()) {
                const Atom& last = atoms.back();
                if (combining)
                    join = true;
                else if (kind == Kind::Space)
                    join = last.space;
                else
                    join = !last.space && (glue || textclass::noBreakBefore(cp) ||
                                           (kind == Kind::Other && previous == Kind::Other));
            }
            if (!join) atoms.push_back({{}, kind == Kind::Space});
            atoms.back().add(text.substr(start, pos - start), span.style);
            if (!combining) {
                previous = kind;
                glue = textclass::noBreakAfter(cp);
            }
        }
    }
    return atoms;
}

// The line being filled. Only the last run can be out of date; it is measured when
// the width is asked for, so long unwrapped lines are measured once per run.
class LineBuilder {
public:
    struct Mark {
        std::size_t runs = 0, lastSize = 0;
        double lastWidth = 0;
        bool lastDirty = false;
    };

    explicit LineBuilder(Measure& measure) : measure_(measure) {}

    bool empty() const { return runs_.empty(); }

    Mark mark() const {
        if (runs_.empty()) return {};
        return {runs_.size(), runs_.back().text.size(), runs_.back().width, lastDirty_};
    }

    void rollback(const Mark& m) {
        runs_.resize(m.runs);
        if (runs_.empty()) return;
        runs_.back().text.resize(m.lastSize);
        runs_.back().width = m.lastWidth;
        lastDirty_ = m.lastDirty;
    }

    void append(const StyledSpan& piece) {
        if (runs_.empty() || runs_.back().style != piece.style) {
            measureLast();
            runs_.push_back({"", piece.style, 0, 0});
        }
        runs_.back().text += piece.text;
        lastDirty_ = true;
    }

    void append(const Atom& atom) {
        for (const auto& piece : atom.pieces)
            append(piece);
    }

    double width() {
        measureLast();
        double sum = 0;
        for (const auto& run : runs_)
            sum += run.width;
        return sum;
    }

    std::vector<TextRun> take() {
        measureLast();
        return std::exchange(runs_, {});
    }

private:
    void measureLast() {
        if (!lastDirty_ || runs_.empty()) return;
        runs_.back().width = measure_.width(runs_.back());
        lastDirty_ = false;
    }

    Measure& measure_;
    std::vector<TextRun> runs_;
    bool lastDirty_ = false;
};

// Breaks logical lines into display lines of runs.
class Wrapper {
public:
    Wrapper(Measure& measure, bool wrap, double limit)
        : line_(measure), wrap_(wrap), limit_(limit) {}

    void addLine(const MarkupLine& markupLine) {
        std::vector<Atom> atoms = splitAtoms(markupLine);
        const Atom* pendingSpace = nullptr;
        for (const auto& atom : atoms) {
            if (atom.space) {
                pendingSpace = &atom;
                continue;
            }
            place(atom, pendingSpace);
            pendingSpace = nullptr;
        }
        if (pendingSpace) { // spaces at the end of the text stay while they fit
            auto before = line_.mark();
            line_.append(*pendingSpace);
            if (!fits()) line_.rollback(before);
        }
        endLine();
    }

    std::vector<std::vector<TextRun>> take() { return std::move(lines_); }

private:
    bool fits() { return !wrap_ || line_.width() <= limit_ + 1e-9; }

    void endLine() { lines_.push_back(line_.take()); }

    // A word with the spaces before it. When it does not fit, the line ends there and
    // the spaces go; a word too wide for a line of its own is broken between characters.
    void place(const Atom& word, const Atom* spaceBefore) {
        auto before = line_.mark();
        if (spaceBefore) line_.append(*spaceBefore);
        line_.append(word);
        if (fits()) return;
        line_.rollback(before);
        if (!line_.empty()) endLine();
        line_.append(word);
        if (fits()) return;
        line_.rollback({});
        breakWord(word);
    }

    void breakWord(const Atom& word) {
        for (const auto& piece : word.pieces) {
            std::string_view text = piece.text;
            std::size_t pos = 0;
            while (pos < text.size()) {
                std::size_t start = pos;
                utf8::decode(text, pos);
                while (pos < text.size()) { // keep combining marks with their base
                    std::size_t next = pos;
                    if (!textclass::isCombining(utf8::decode(text, next))) break;
                    pos = next;
                }
                StyledSpan cluster{std::string(text.substr(start, pos - start)), piece.style};
                bool wasEmpty = line_.empty();
                auto before = line_.mark();
                line_.append(cluster);
                if (fits() || wasEmpty) continue;
                line_.rollback(before);
                endLine();
                line_.append(cluster);
            }
        }
    }

    LineBuilder line_;
    bool wrap_;
    double limit_;
    std::vector<std::vector<TextRun>> lines_;
};

double alignOffset(TextAlign align, double boxWidth, double lineWidth) {
    switch (align) {
    case TextAlign::Left:
        return 0;
    case TextAlign::Center:
        return (boxWidth - lineWidth) / 2;
    case TextAlign::Right:
        return boxWidth - lineWidth;
    }
    return 0;
}

} // namespace

FontMetrics* fontMetrics() {
    return gMetrics;
}

void setFontMetrics(FontMetrics* metrics) {
    gMetrics = metrics;
    ++gMetricsGeneration; // every field measures again, even when the pointer is reused
}

// An empty text has no lines and no size. A line that is empty inside a text (between
// two breaks) still takes the height of a line. Alignment may give negative x when a
// line is wider than the box.
TextLayout layoutText(std::string_view markup, const TextField& format, FontMetrics& metrics) {
    Measure measure(metrics, format);
    std::vector<MarkupLine> parsed = parseMarkup(markup, format.bold, format.multiline);
    TextLayout layout;
    if (parsed.size() == 1 && parsed.front().empty()) return layout;

    Wrapper wrapper(measure, format.wordWrap, format.width);
    for (const auto& line : parsed)
        wrapper.addLine(line);

    double y = 0;
    for (auto& runs : wrapper.take()) {
        if (!layout.lines.empty()) y += format.leading;
        TextLine line;
        line.y = y;
        if (runs.empty()) {
            line.height = measure.lineHeight(format.bold);
            line.ascent = measure.ascent(format.bold);
        }
        for (const auto& run : runs) {
            line.width += run.width;
            line.height = std::max(line.height, measure.lineHeight(run.style.bold));
            line.ascent = std::max(line.ascent, measure.ascent(run.style.bold));
        }
        double x = alignOffset(format.align, format.width, line.width);
        for (auto& run : runs) {
            run.x = x;
            x += run.width;
        }
        line.runs = std::move(runs);
        y += line.height;
        layout.width = std::max(layout.width, line.width);
        layout.lines.push_back(std::move(line));
    }
    layout.height = y;
    return layout;
}

// --- TextField ---

void TextField::setText(std::string markup) {
    text_ = std::move(markup);
}

std::string TextField::plainText() const {
    return joinLines(parseMarkup(text_));
}

TextField::Key TextField::key() const {
    return {text_, font,     size,      width, leading,           align,
            bold,  wordWrap, multiline, color, gMetricsGeneration};
}

void TextField::sync() const {
    Key current = key();
    if (current == cachedKey_) return;
    cachedKey_ = std::move(current);
    valid_ = false;
    ++version_;
}

const TextLayout& TextField::layout() const {
    sync();
    if (!valid_) {
        static NoMetrics none;
        FontMetrics* metrics = fontMetrics();
        cached_ = layoutText(text_, *this, metrics ? *metrics : none);
        valid_ = true;
    }
    return cached_;
}

std::uint64_t TextField::version() const {
    sync();
    return version_;
}

} // namespace platform
