#pragma once

#include "FieldMap.h"
#include "Problem.h"
#include "TranslationFile.h"

#include <optional>
#include <string>

namespace platform {
class Library;
}

namespace translation_check {

class FitCheck;
class GlyphCheck;

// The checks of one entry of a translation file, language by language; each adds
// what it finds to the problems.
class EntryCheck {
public:
    EntryCheck(const Entry& entry, const TranslationFile& file, const FieldMap& map,
               Problems& problems)
        : entry_(entry), file_(file), map_(map), problems_(problems) {}

    // Languages without a text (one problem for the key), and empty texts.
    void completeAndEmpty();
    // Markup faults of each text, and markup or placeholders that differ from English's.
    void markup();
    // Characters without a glyph in the language's font.
    void glyphs(GlyphCheck& check, const platform::Library& library);
    // Texts that overflow a field that shows the key.
    void fit(const FitCheck& check);

private:
    const std::optional<std::string>& textIn(int language) const;
    std::string textOf(const std::string& key, int language) const;
    void add(Part part, int language, std::string message);

    const Entry& entry_;
    const TranslationFile& file_;
    const FieldMap& map_;
    Problems& problems_;
};

} // namespace translation_check
