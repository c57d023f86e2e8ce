/*
 * Turns parts, keys and language numbers into the words that problem messages and the command line
 * use, with one table serving both directions of the part names.
 */
#include "Problem.h"

#include "services/LanguageTable.h"

#include <array>
#include <utility>

namespace translation_check {

namespace {

// Part::File is left out, so partName gives an empty view for it and partNamed cannot select it. A
// new part needs a row here and a larger array size.
constexpr std::array<std::pair<Part, std::string_view>, 6> kPartNames{{
    {Part::Complete, "complete"},
    {Part::Empty, "empty"},
    {Part::Markup, "markup"},
    {Part::Glyphs, "glyphs"},
    {Part::Fit, "fit"},
    {Part::Art, "art"},
}};

} // namespace

std::string_view partName(Part part) {
    for (const auto& [p, name] : kPartNames)
        if (p == part) return name;
    return {};
}

// Leaves part untouched when it returns false.
bool partNamed(std::string_view name, Part& part) {
    for (const auto& [p, n] : kPartNames) {
        if (n != name) continue;
        part = p;
        return true;
    }
    return false;
}

std::string quotedKey(const std::string& key) {
    return "\"" + key + "\"";
}

std::string keyIn(const std::string& key, int language) {
    return quotedKey(key) + " [" + languageName(language) + "]";
}

// A number the table does not know still gets a usable name, such as "language 42".
std::string languageName(int language) {
    if (language == services::kEnglish) return "English";
    const services::LanguageInfo* info = services::languageInfo(language);
    return info ? std::string(info->element) : "language " + std::to_string(language);
}

} // namespace translation_check
