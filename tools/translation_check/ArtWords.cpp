/*
 * Goes through the text items of each library symbol and reports literal text that holds words. A
 * text meets the letter test first, then the exemptions of the FieldMap, then the test for
 * duplicates; what is left becomes an art problem. The letter test looks at the text without
 * markup and outer blanks, while exemptions, duplicates and the message use the text as written in
 * the library.
 */
#include "ArtWords.h"

#include "platform/Library.h"
#include "platform/TextMarkup.h"

#include <algorithm>

namespace translation_check {

namespace {

// Letters of any script; digits, signs and spaces are no words.
bool hasLetter(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = platform::utf8::decode(text, pos);
        if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z')) return true;
        // The multiplication and division signs (0xD7, 0xF7) lie among the accented Latin letters,
        // so they are taken out by hand: "5 × 3" holds no letter.
        if (cp >= 0xC0 && cp != 0xD7 && cp != 0xF7 && cp != platform::utf8::kInvalid) return true;
    }
    return false;
}

std::string trimmed(std::string text) {
    auto space = [](char c) { return c == ' ' || c == '\n' || c == '\t'; };
    while (!text.empty() && space(text.back()))
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && space(text[start]))
        ++start;
    return text.substr(start);
}

bool sameEverywhere(const FieldMap& map, const std::string& symbol, const std::string& text) {
    return std::any_of(map.artSame.begin(), map.artSame.end(), [&](const SameEverywhere& s) {
        return s.symbol == symbol && (s.text.empty() || s.text == text);
    });
}

} // namespace

Problems findArtWords(const platform::Library& library, const std::set<std::string>& keys,
                      const FieldMap& map) {
    Problems out;
    for (const std::string& name : library.symbolNames()) {
        const platform::Symbol* symbol = library.find(name);
        std::set<std::string> reported; // one line per text of a symbol
        for (const platform::ItemDef& item : symbol->items) {
            if (item.kind != platform::ItemDef::Kind::Text || !item.text) continue;
            const std::string& written = item.text->text();
            const std::string shown = trimmed(platform::joinLines(platform::parseMarkup(written)));
            if (!hasLetter(shown)) continue;
            // Both exemptions come before the text is recorded below. If "Play" stands in a filled
            // field and again in another one, the first is skipped without a trace and the second
            // is still reported.
            if (map.filledByCode(name, item.name) || sameEverywhere(map, name, written)) continue;
            if (!reported.insert(written).second) continue;
            std::string field =
                item.name.empty() ? "a text field" : "text field \"" + item.name + "\"";
            // A key may be written with blanks or markup around it, so both forms are looked up: "
            // play " is recognised as the key "play".
            const bool isKey = keys.contains(written) || keys.contains(shown);
            out.push_back({Part::Art, symbol->sourceFile + ": symbol \"" + name + "\"",
                           field + " shows \"" + written + "\", " +
                               (isKey ? "a key written into the art, shown untranslated: let "
                                        "the game fill the field with its translation"
                                      : "words drawn into the art: make it a translation key, "
                                        "or draw the thing instead")});
        }
    }
    return out;
}

} // namespace translation_check
