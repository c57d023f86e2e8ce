#pragma once

#include "LanguageTable.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace services {

// The translation table read from the translation file: one row per TRANSLATION
// element, in file order. The file is plain XML: a root element whose TRANSLATION
// children each carry the key in their `name` attribute and one child element per
// language (`Master` for English, `Dutch`, `Polish` ...). Elements are found by name;
// their order means nothing.
class TranslationTable {
public:
    // Slot n holds the text in language n, or nothing where the entry has no such
    // element (an empty element counts as none); slot kKeySlot holds the key.
    using Row = std::array<std::optional<std::string>, kLanguageSlots>;

    // Entries after this many are not read.
    static constexpr std::size_t kMaxEntries = 1000;
    // A text is cut to this many characters and an ellipsis: more than twice the longest
    // text the game ships, and more than any of its fields can show.
    static constexpr std::size_t kMaxTextCharacters = 400;

    TranslationTable();
    ~TranslationTable();
    TranslationTable(const TranslationTable&) = delete;
    TranslationTable& operator=(const TranslationTable&) = delete;

    // Parses the text as XML and keeps the document. False, with `problem` set and the
    // table left as it was, when the text is not UTF-8, not well-formed XML, or holds no
    // TRANSLATION element under its root (a web page in place of the file, say).
    bool parse(std::string_view xml, std::string& problem);
    // Fills the rows from the kept document, once; a table already filled stays as it is.
    // Control characters are dropped from the texts (a "&#0;" would end one early) and a
    // text longer than kMaxTextCharacters is cut there with an ellipsis.
    void fillTranslation();
    // Lays another (filled) table over this one, text by text: each text the other holds
    // replaces this table's text of that key and language, and a key this table lacks is
    // added while there is room. Every other text stays. A table that was not filled is
    // filled by taking anything. Returns the number of texts taken.
    std::size_t layOver(const TranslationTable& online);

    bool filled() const { return filled_; }
    const std::vector<Row>& rows() const { return rows_; }
    // TRANSLATION elements past kMaxEntries that were left out.
    std::size_t skippedEntries() const { return skipped_; }

    // The text of the first row with exactly this key that has a text in `language`;
    // null when there is none.
    const std::string* find(std::string_view key, int language) const;
    // The text to show for the key: its text in `language`, else its English text; null
    // only when the table has neither.
    const std::string* text(std::string_view key, int language) const;

private:
    std::unique_ptr<pugi::xml_document> document_;
    std::vector<Row> rows_;
    // Key -> the rows with that key, in file order.
    std::map<std::string, std::vector<std::size_t>, std::less<>> byKey_;
    std::size_t skipped_ = 0;
    bool filled_ = false;
};

} // namespace services
