// libFuzzer entry for the translation file reader. Any input must either fail to parse
// with a reason and leave the table empty, or fill a table that holds at most 1000 rows,
// each with its key, whose lookups agree with a plain scan of the rows, whose texts hold
// no control character and no more characters than the limit, and which, laid over a
// table, changes exactly the texts it holds.

#include "platform/TextMarkup.h"
#include "services/LanguageTable.h"
#include "services/TranslationTable.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using services::TranslationTable;

[[noreturn]] void broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "translation_fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

// The first row with the key and a text in the language, found the slow way.
const std::string* scan(const TranslationTable& table, const std::string& key, int language) {
    for (const TranslationTable::Row& row : table.rows())
        if (row[services::kKeySlot] == key && row[static_cast<std::size_t>(language)])
            return &*row[static_cast<std::size_t>(language)];
    return nullptr;
}

// A text the table may hand out: UTF-8, no control characters, at most the limit of
// characters and an ellipsis.
bool shownText(const std::string& text) {
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < text.size(); ++characters) {
        const char32_t cp = platform::utf8::decode(text, pos);
        if (cp == platform::utf8::kInvalid || platform::textclass::isControl(cp)) return false;
    }
    return characters <= TranslationTable::kMaxTextCharacters + 1;
}

// Rows checked against the slow scan per input (the scan is quadratic).
constexpr std::size_t kCheckedRows = 40;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // The input as a system language code, too: any answer is a language or none.
    int picked = services::languageForSystemCode(input.substr(0, 64));
    if (picked != -1 && !services::languageInfo(picked))
        broken("odd language", std::string(input.substr(0, 64)));

    TranslationTable table;
    std::string problem;
    if (!table.parse(input, problem)) {
        if (problem.empty()) broken("parse failed without a reason", "");
        table.fillTranslation();
        if (!table.rows().empty()) broken("rows without a document", "");
        return 0;
    }
    table.fillTranslation();
    if (!table.filled()) broken("not filled", "");
    const auto& rows = table.rows();
    if (rows.size() > TranslationTable::kMaxEntries) broken("too many rows", "");
    if (rows.size() < TranslationTable::kMaxEntries && table.skippedEntries() != 0)
        broken("entries skipped below the limit", "");

    for (std::size_t i = 0; i < rows.size() && i < kCheckedRows; ++i) {
        if (!rows[i][services::kKeySlot]) broken("row without a key", std::to_string(i));
        const std::string& key = *rows[i][services::kKeySlot];
        for (int language = 0; language < services::kLanguageSlots; ++language) {
            const std::string* fast = table.find(key, language);
            const std::string* slow =
                language == services::kKeySlot ? nullptr : scan(table, key, language);
            if (fast != slow) broken("lookup disagrees with the rows", key);
            if (fast && fast->empty()) broken("empty text", key);
            if (fast && language != services::kKeySlot && !shownText(*fast))
                broken("a text the game may not show", key);
        }
    }

    // Laid over a base table with one text of its own, the table changes what it holds
    // and nothing else.
    TranslationTable base;
    std::string baseProblem;
    if (!base.parse("<l><TRANSLATION name=\"Terms\"><Master>English</Master><Dutch>Dutch</Dutch>"
                    "</TRANSLATION></l>",
                    baseProblem))
        broken("the base table does not parse", baseProblem);
    base.fillTranslation();
    const std::size_t taken = base.layOver(table);
    std::size_t held = 0;
    for (std::size_t i = 0; i < rows.size() && i < kCheckedRows; ++i) {
        const std::string& key = *rows[i][services::kKeySlot];
        for (const services::LanguageInfo& language : services::languages()) {
            const std::string* own = table.find(key, language.number);
            const std::string* laid = base.find(key, language.number);
            if (own && (!laid || *laid != *own)) broken("a text was not laid over", key);
        }
    }
    for (const services::LanguageInfo& language : services::languages())
        if (!table.find("Terms", language.number)) {
            const std::string* kept = base.find("Terms", language.number);
            if (language.number == services::kEnglish && (!kept || *kept != "English"))
                broken("a text the answer lacks was lost", "Terms");
        }
    for (const TranslationTable::Row& row : base.rows())
        for (const services::LanguageInfo& language : services::languages())
            held += row[static_cast<std::size_t>(language.number)] ? 1 : 0;
    if (held > taken + 2) broken("more texts than taken and kept", std::to_string(held));

    std::size_t before = rows.size();
    table.fillTranslation(); // a filled table stays as it is
    if (table.rows().size() != before) broken("filled twice", "");
    return 0;
}
