/*
 * Decides whether a text fits by laying it out in the game's own text classes and comparing the
 * measured size with the field's limits. overflow() selects the language, then hands over to the
 * measurement for the field's kind, which returns a message or an empty string when the text fits.
 * Those measurements read the font and leading from the shared language object, so they rely on
 * overflow() having set it first. checkField() is separate: it tests whether a field taken from
 * the map exists in the library, which the measurements pass over silently.
 */
#include "FitCheck.h"

#include "engine/WolkMC.h"
#include "platform/Library.h"
#include "platform/TextMarkup.h"
#include "services/Language.h"
#include "services/TxtHandler.h"
#include "ui/ButtonMC.h"
#include "ui/TextMC.h"

#include <algorithm>
#include <cmath>

namespace translation_check {

namespace {

// Wide enough for any one-line text: balloons and buttons are measured unbounded and
// then sized to their text.
constexpr double kUnbounded = 4000;

// Rounding is for messages only, as the comparisons use the exact values: a width of 120.4 in a
// field of 120 is reported although both print as 120.
std::string units(double value) {
    return std::to_string(static_cast<long>(std::lround(value)));
}

std::string size(double width, double height) {
    return units(width) + " x " + units(height);
}

// The words of a text as a line breaker sees them: runs between spaces, and every
// CJK character on its own (a line may break around any of them).
std::vector<std::string> wordsOf(std::string_view markup) {
    // The last element is always the word being built. Starting with one empty word and opening
    // another only after a non-empty one keeps runs of spaces from adding empty words: "ab  cd"
    // gives "ab", "cd" and an empty one, which is removed at the end.
    std::vector<std::string> words(1);
    auto endWord = [&words] {
        if (!words.back().empty()) words.emplace_back();
    };
    for (const platform::MarkupLine& line : platform::parseMarkup(markup)) {
        // A word carries on from one span to the next, so a style change in its middle does not
        // split it.
        for (const platform::StyledSpan& span : line) {
            for (std::size_t pos = 0; pos < span.text.size();) {
                std::size_t start = pos;
                // decode() moves pos past the character, which is what advances the loop.
                char32_t cp = platform::utf8::decode(span.text, pos);
                // The separating character is not added to a word, so a text of only CJK
                // characters yields no words and is never reported as broken.
                if (cp == ' ' || cp == 0xA0 || platform::textclass::isCjk(cp)) {
                    endWord();
                    continue;
                }
                words.back().append(span.text, start, pos - start);
            }
        }
        // A line end also ends the word, which leaves the empty last element that pop_back()
        // relies on.
        endWord();
    }
    words.pop_back();
    return words;
}

// The first word of the text that is wider than a word-wrapped field in its format:
// the field breaks it between two letters. Empty when every word fits.
std::string brokenWord(const platform::TextField& format, std::string_view text) {
    // The copy keeps the font and size, while wrapping is turned off and the width opened up so
    // that the word's natural width is measured instead of its wrapped one.
    platform::TextField one = format;
    one.wordWrap = false;
    one.width = kUnbounded;
    for (const std::string& word : wordsOf(text)) {
        one.setText(word);
        // A word exactly as wide as the field still fits.
        if (one.textWidth() > format.width) return word;
    }
    return {};
}

std::string brokenWordMessage(const std::string& word, const Field& field, double width) {
    return "the word \"" + word + "\" is wider than field \"" + field.name + "\" (" + units(width) +
           "), which breaks it inside";
}

// True when the field looks at the item: a text field of one of its names, on its frame
// when it names one.
bool showsIn(const Field& field, const platform::Symbol& symbol, std::size_t index) {
    const platform::ItemDef& item = symbol.items[index];
    if (item.kind != platform::ItemDef::Kind::Text || !item.text) return false;
    if (std::find(field.children.begin(), field.children.end(), item.name) == field.children.end())
        return false;
    if (field.frame <= 0) return true;
    // Keeps the index below in range when the field names a frame the symbol does not have.
    if (field.frame > static_cast<int>(symbol.frameItems.size())) return false;
    // Frames count from 1 and the list from 0, so frame 3 reads element 2. Each element holds
    // indices into the symbol's items.
    const std::vector<int>& shown = symbol.frameItems[static_cast<std::size_t>(field.frame - 1)];
    return std::find(shown.begin(), shown.end(), static_cast<int>(index)) != shown.end();
}

} // namespace

// The pointers lead into the library's own items, so they are good only while it keeps them. An
// unknown symbol gives an empty list, and fitted() then has nothing to report.
std::vector<const platform::ItemDef*> FitCheck::textItems(const Field& field) const {
    std::vector<const platform::ItemDef*> out;
    if (const platform::Symbol* symbol = library_.find(field.symbol))
        for (std::size_t i = 0; i < symbol->items.size(); ++i)
            if (showsIn(field, *symbol, i)) out.push_back(&symbol->items[i]);
    return out;
}

Problems FitCheck::checkField(const Field& field, const std::string& mapName) const {
    // The other kinds do not name anything in the library.
    if (field.kind != Field::Kind::Fitted) return {};
    const std::string where = "field \"" + field.name + "\": ";
    const platform::Symbol* symbol = library_.find(field.symbol);
    if (!symbol)
        return {{Part::Fit, mapName, where + "the library has no symbol \"" + field.symbol + "\""}};
    if (field.frame > symbol->frameCount)
        return {{Part::Fit, mapName,
                 where + "symbol \"" + field.symbol + "\" has no frame " +
                     std::to_string(field.frame)}};
    Problems out;
    for (const std::string& child : field.children) {
        // Each name is looked up through a copy of the field narrowed to it, because showsIn()
        // accepts any of the field's names. With the children "a" and "b" and only "a" in the
        // symbol, the whole field would match and hide that "b" is absent.
        Field one = field;
        one.children = {child};
        bool found = false;
        for (std::size_t i = 0; i < symbol->items.size() && !found; ++i)
            found = showsIn(one, *symbol, i);
        if (!found)
            out.push_back({Part::Fit, mapName,
                           where + "symbol \"" + field.symbol + "\" has no text field \"" + child +
                               "\"" +
                               (field.frame > 0 ? " on frame " + std::to_string(field.frame)
                                                : std::string())});
    }
    return out;
}

std::string FitCheck::overflow(const Field& field, int language, const std::string& text) const {
    language_.setLanguageNum(language);
    switch (field.kind) {
    case Field::Kind::Fitted:
        return fitted(field, text);
    case Field::Kind::Text:
        return textBlock(field, text);
    case Field::Kind::Button:
    case Field::Kind::Balloon:
        return oneLine(field, text);
    }
    return {};
}

// Every text field of that name in the symbol (one per frame it differs on) must take
// the text once the game's fitting has shrunk it as far as it goes.
std::string FitCheck::fitted(const Field& field, const std::string& text) const {
    // The first item that fails ends the check, so a text gives at most one message per field.
    for (const platform::ItemDef* item : textItems(field)) {
        // Fitting changes the text field, so each item gets a new clip and a copy of its
        // definition; the library's own stays as it was for the next text and language.
        platform::ClipPtr clip = platform::Clip::make(item->name);
        platform::TextField& format = clip->makeTextField();
        format = *item->text;
        services::TxtHandler::fitTxt(language_, *clip, text);
        const std::string where = "field \"" + field.name + "\" (" + field.symbol + "." +
                                  item->name + ", " + size(format.width, format.height) + ")";
        // From here on the format holds the size that fitting ended with, and that size is what
        // the message shows.
        if (!services::TxtHandler::fits(format))
            return "does not fit " + where + " even at size " + units(format.size) + ": it needs " +
                   size(format.textWidth(), format.textHeight()) + " where the box less its " +
                   "margin gives " +
                   size(format.width - services::TxtHandler::kMargin,
                        format.height - services::TxtHandler::kMargin);
        // A wrapped text can stay inside the box and still have a word split over two lines, so
        // the words are measured as well, at the size left after fitting.
        if (format.wordWrap)
            if (std::string word = brokenWord(format, format.text()); !word.empty())
                return brokenWordMessage(word, field, format.width);
    }
    return {};
}

std::string FitCheck::textBlock(const Field& field, const std::string& text) const {
    // Without a size in the map the widget is built with its own default.
    std::unique_ptr<ui::TextMC> block =
        field.size > 0 ? std::make_unique<ui::TextMC>(language_, text, field.width, field.size)
                       : std::make_unique<ui::TextMC>(language_, text, field.width);
    // The format belongs to the block, which has to live until the last measurement.
    const platform::TextField& format = *block->field()->textField();
    // Only the height is compared, as the text wraps at the width. With a limit of 60, a text of 3
    // lines and 72 high gives "it needs 3 lines, 72 high".
    if (field.height > 0 && format.textHeight() > field.height)
        return "does not fit field \"" + field.name + "\" (" + size(field.width, field.height) +
               "): it needs " + std::to_string(format.layout().lines.size()) + " lines, " +
               units(format.textHeight()) + " high";
    if (std::string word = brokenWord(format, text); !word.empty())
        return brokenWordMessage(word, field, field.width);
    return {};
}

// A button's label and a balloon's text are one line each, as wide as the text.
std::string FitCheck::oneLine(const Field& field, const std::string& text) const {
    const bool balloon = field.kind == Field::Kind::Balloon;
    platform::TextField format;
    format.font = language_.getFont();
    // A size from the map comes first, then the constant of the widget that the kind stands for.
    format.size = field.size > 0 ? field.size
                  : balloon      ? engine::WolkMC::kTextSize
                                 : ui::ButtonMC::kLabelSize;
    format.multiline = balloon;
    format.wordWrap = false;
    format.leading = balloon ? language_.getLeading() : 0;
    // The field's real width is left out of the layout and only compared afterwards, so the
    // message can tell the full width needed.
    format.width = kUnbounded;
    format.setText(text);
    const bool tooWide = format.textWidth() > field.width;
    const bool tooHigh = field.height > 0 && format.textHeight() > field.height;
    if (!tooWide && !tooHigh) return {};
    // Without a height limit only the width is named: a text of 320 by 18 in a field 300 wide
    // gives "(300 wide): it needs 320 x 18".
    return "does not fit field \"" + field.name + "\" (" +
           (field.height > 0 ? size(field.width, field.height) : units(field.width) + " wide") +
           "): it needs " + size(format.textWidth(), format.textHeight());
}

} // namespace translation_check
