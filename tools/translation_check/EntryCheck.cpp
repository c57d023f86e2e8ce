/*
 * Runs the checks of one entry, looping over the languages and appending each finding to the
 * caller's problem list. A text that is absent is reported by completeAndEmpty() alone; the other
 * checks pass over it, so one gap does not give several problems. No method uses another's result,
 * so their order only decides the order of the findings. The glyph and fit checks work with
 * checkers and a library that the caller has already loaded.
 */
#include "EntryCheck.h"

#include "FitCheck.h"
#include "GlyphCheck.h"
#include "Markup.h"
#include "platform/Library.h"

namespace translation_check {

namespace {

// Only plain spaces, tabs and line ends count as blank; a no-break space is several other bytes in
// UTF-8 and counts as visible.
bool hasVisibleText(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") != std::string::npos;
}

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items)
        out += (out.empty() ? "" : ", ") + item;
    return out;
}

} // namespace

void EntryCheck::completeAndEmpty() {
    std::vector<std::string> missing;
    for (const services::LanguageInfo& l : services::languages()) {
        // An unset optional means the language has no text at all; a text that is set but blank is
        // a separate problem.
        const auto& text = textIn(l.number);
        if (!text)
            missing.push_back(languageName(l.number));
        else if (!hasVisibleText(*text))
            add(Part::Empty, l.number,
                "the text is empty: the game shows the English text instead");
    }
    if (missing.empty()) return;
    // One missing language gives "no text in A", three give "no text in 3 languages: A, B, C".
    const std::string count =
        missing.size() == 1 ? "" : std::to_string(missing.size()) + " languages: ";
    // Added directly, because add() would tie the problem to a single language.
    problems_.push_back(
        {Part::Complete, quotedKey(entry_.key), "no text in " + count + joined(missing)});
}

void EntryCheck::markup() {
    const auto& english = textIn(services::kEnglish);
    // Without a usable English text there is nothing to compare with, so only each text's own
    // faults are reported.
    const bool compared = english && hasVisibleText(*english);
    const Markup englishMarkup = readMarkup(compared ? *english : "");
    for (const services::LanguageInfo& l : services::languages()) {
        const auto& text = textIn(l.number);
        if (!text || !hasVisibleText(*text)) continue; // reported as empty
        const Markup here = readMarkup(*text);
        for (const std::string& fault : here.faults)
            add(Part::Markup, l.number, "broken markup: " + fault);
        // English gets its own faults reported above but is not compared with itself.
        if (!compared || l.number == services::kEnglish) continue;
        std::string difference = markupDifference(englishMarkup, here);
        if (!difference.empty())
            add(Part::Markup, l.number, "markup differs from English: " + difference);
    }
}

void EntryCheck::glyphs(GlyphCheck& check, const platform::Library& library) {
    for (const services::LanguageInfo& l : services::languages()) {
        const auto& text = textIn(l.number);
        // Only absent texts are skipped here; a blank one still has its characters looked up.
        if (!text) continue;
        const std::string family(l.font);
        std::vector<std::string> missing;
        for (char32_t cp : check.missing(family, *text))
            missing.push_back(GlyphCheck::describe(cp));
        if (missing.empty()) continue;
        // A family that the library does not list is named without a font file.
        auto files = library.fonts().find(family);
        std::string font =
            family + (files == library.fonts().end() ? "" : " (" + files->second.regular + ")");
        add(Part::Glyphs, l.number, "no glyph in its font " + font + " for " + joined(missing));
    }
}

void EntryCheck::fit(const FitCheck& check) {
    // A key shown in two fields can give two problems for the same language.
    for (const Use& use : map_.usesOf(entry_.key)) {
        auto field = map_.fields.find(use.field);
        if (field == map_.fields.end()) continue; // reported with the map
        for (const services::LanguageInfo& l : services::languages()) {
            const auto& text = textIn(l.number);
            if (!text || !hasVisibleText(*text)) continue;
            // The whole shown string is measured: with the use "-{}" and the text "Ja" it is
            // "-Ja". Other keys are filled in from the same language.
            std::string shown = fillUse(
                use.text, *text, [&](const std::string& other) { return textOf(other, l.number); });
            std::string overflow = check.overflow(field->second, l.number, shown);
            if (!overflow.empty()) add(Part::Fit, l.number, overflow);
        }
    }
}

// The language number is used as the index without a range check, so it must come from the
// language list. The reference points into the entry.
const std::optional<std::string>& EntryCheck::textIn(int language) const {
    return entry_.texts[static_cast<std::size_t>(language)];
}

// What the game shows for another key in a language: its text, or the key itself.
std::string EntryCheck::textOf(const std::string& key, int language) const {
    // An entry with the key but no text in this language does not end the search.
    for (const Entry& e : file_.entries)
        if (e.key == key && e.texts[static_cast<std::size_t>(language)])
            return *e.texts[static_cast<std::size_t>(language)];
    return key;
}

void EntryCheck::add(Part part, int language, std::string message) {
    problems_.push_back({part, keyIn(entry_.key, language), std::move(message)});
}

} // namespace translation_check
