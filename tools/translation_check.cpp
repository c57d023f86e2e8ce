// Checks a translation file against the asset folder it ships with: every key has a
// text in all twenty-one languages, no text is empty, markup and placeholders match
// the English text, every character has a glyph in its language's font, every text fits
// the field that shows it (at the smallest size the game's fitting shrinks it to), and
// the content library draws no words into the art. docs/translations.md tells more.
//
//   translation_check [--fields FILE] [--skip PART,...] TRANSLATION_FILE ASSET_DIR
//
// Prints each problem as "WHERE: message" (the key and the language, or the file) and a
// summary line; exits 0 when nothing is wrong, 1 when something is, 2 on bad usage.

#include "platform/Library.h"
#include "platform/Trace.h"
#include "platform/sdl/SdlFonts.h"
#include "services/Language.h"
#include "translation_check/ArtWords.h"
#include "translation_check/FieldMap.h"
#include "translation_check/FitCheck.h"
#include "translation_check/GlyphCheck.h"
#include "translation_check/Markup.h"
#include "translation_check/TranslationFile.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace tc = translation_check;
using tc::Part;
using tc::Problems;

namespace {

constexpr const char* kUsage =
    "usage: translation_check [--fields FILE] [--skip PART,...] TRANSLATION_FILE ASSET_DIR\n"
    "checks a translation file against the fonts and the content library of an asset folder\n"
    "  --fields FILE  which field shows which key (without it every key is a speech balloon)\n"
    "  --skip PARTS   leave out parts, comma-separated: complete, empty, markup, glyphs, fit, "
    "art\n";

struct Options {
    std::string translationFile, assetDir, fieldsFile;
    std::set<Part> skipped;
};

bool parseSkip(const std::string& list, std::set<Part>& skipped) {
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = std::min(list.find(',', start), list.size());
        Part part;
        if (!tc::partNamed(list.substr(start, end - start), part)) return false;
        skipped.insert(part);
        start = end + 1;
    }
    return true;
}

bool parseOptions(int argc, char** argv, Options& options) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--fields" && hasValue) {
            options.fieldsFile = argv[++i];
        } else if (arg == "--skip" && hasValue) {
            if (!parseSkip(argv[++i], options.skipped)) return false;
        } else if (arg.starts_with("-")) {
            return false;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) return false;
    options.translationFile = positional[0];
    options.assetDir = positional[1];
    return true;
}

// The shipped fonts, for measuring and for glyphs. False when the content or a font
// cannot be loaded; its problems are added.
bool loadAssets(const std::string& assetDir, platform::Library& library, platform::SdlFonts& fonts,
                Problems& problems) {
    const std::size_t before = problems.size();
    for (const platform::ContentError& e : library.loadAssets(assetDir))
        problems.push_back({Part::File, e.file, e.message + " (content_check tells more)"});
    for (const auto& [family, files] : library.fonts()) {
        std::string error;
        if (!fonts.addFamily(family, files, assetDir, error))
            problems.push_back({Part::File, "fonts.json", error});
    }
    return problems.size() == before;
}

bool hasVisibleText(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") != std::string::npos;
}

// The checks of one entry, language by language.
class EntryCheck {
public:
    EntryCheck(const tc::Entry& entry, const tc::TranslationFile& file, const tc::FieldMap& map,
               Problems& problems)
        : entry_(entry), file_(file), map_(map), problems_(problems) {}

    void completeAndEmpty() {
        std::vector<std::string> missing;
        for (const services::LanguageInfo& l : services::languages()) {
            const auto& text = textIn(l.number);
            if (!text)
                missing.push_back(tc::languageName(l.number));
            else if (!hasVisibleText(*text))
                add(Part::Empty, l.number, "the text is empty: the game shows the key instead");
        }
        if (missing.empty()) return;
        std::string list;
        for (const std::string& name : missing)
            list += (list.empty() ? "" : ", ") + name;
        const std::string count =
            missing.size() == 1 ? "" : std::to_string(missing.size()) + " languages: ";
        problems_.push_back(
            {Part::Complete, tc::quotedKey(entry_.key), "no text in " + count + list});
    }

    void markup() {
        const auto& english = textIn(services::kEnglish);
        const bool compared = english && hasVisibleText(*english);
        const tc::Markup englishMarkup = tc::readMarkup(compared ? *english : "");
        for (const services::LanguageInfo& l : services::languages()) {
            const auto& text = textIn(l.number);
            if (!text || !hasVisibleText(*text)) continue; // reported as empty
            const tc::Markup here = tc::readMarkup(*text);
            for (const std::string& fault : here.faults)
                add(Part::Markup, l.number, "broken markup: " + fault);
            if (!compared || l.number == services::kEnglish) continue;
            std::string difference = tc::markupDifference(englishMarkup, here);
            if (!difference.empty())
                add(Part::Markup, l.number, "markup differs from English: " + difference);
        }
    }

    void glyphs(tc::GlyphCheck& check, const platform::Library& library) {
        for (const services::LanguageInfo& l : services::languages()) {
            const auto& text = textIn(l.number);
            if (!text) continue;
            const std::string family(l.font);
            std::vector<char32_t> missing = check.missing(family, *text);
            if (missing.empty()) continue;
            std::string list;
            for (char32_t cp : missing)
                list += (list.empty() ? "" : ", ") + tc::GlyphCheck::describe(cp);
            auto files = library.fonts().find(family);
            std::string font =
                family + (files == library.fonts().end() ? "" : " (" + files->second.regular + ")");
            add(Part::Glyphs, l.number, "no glyph in its font " + font + " for " + list);
        }
    }

    void fit(const tc::FitCheck& check) {
        for (const tc::Use& use : map_.usesOf(entry_.key)) {
            auto field = map_.fields.find(use.field);
            if (field == map_.fields.end()) continue; // reported with the map
            for (const services::LanguageInfo& l : services::languages()) {
                const auto& text = textIn(l.number);
                if (!text || !hasVisibleText(*text)) continue;
                std::string shown = tc::fillUse(use.text, *text, [&](const std::string& other) {
                    return textOf(other, l.number);
                });
                std::string overflow = check.overflow(field->second, l.number, shown);
                if (!overflow.empty()) add(Part::Fit, l.number, overflow);
            }
        }
    }

private:
    const std::optional<std::string>& textIn(int language) const {
        return entry_.texts[static_cast<std::size_t>(language)];
    }

    // What the game shows for another key in a language: its text, or the key itself.
    std::string textOf(const std::string& key, int language) const {
        for (const tc::Entry& e : file_.entries)
            if (e.key == key && e.texts[static_cast<std::size_t>(language)])
                return *e.texts[static_cast<std::size_t>(language)];
        return key;
    }

    void add(Part part, int language, std::string message) {
        problems_.push_back({part, tc::keyIn(entry_.key, language), std::move(message)});
    }

    const tc::Entry& entry_;
    const tc::TranslationFile& file_;
    const tc::FieldMap& map_;
    Problems& problems_;
};

int report(const Problems& problems, const Options& options, std::size_t keys) {
    std::size_t shown = 0;
    for (const tc::Problem& p : problems) {
        if (options.skipped.contains(p.part)) continue;
        std::printf("%s: %s\n", p.where.c_str(), p.message.c_str());
        ++shown;
    }
    std::string skipped;
    for (Part part : options.skipped)
        skipped += (skipped.empty() ? " (left out: " : ", ") + std::string(tc::partName(part));
    if (!skipped.empty()) skipped += ")";
    std::printf("translation_check: %s: %zu keys, %zu problem%s%s\n",
                options.translationFile.c_str(), keys, shown, shown == 1 ? "" : "s",
                skipped.c_str());
    return shown == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    platform::setTraceEcho(false); // the game's fitting traces every text it cannot fit

    Problems problems;
    std::optional<tc::TranslationFile> file =
        tc::readTranslationFile(options.translationFile, problems);
    std::optional<tc::FieldMap> map = options.fieldsFile.empty()
                                          ? tc::defaultFieldMap()
                                          : tc::readFieldMap(options.fieldsFile, problems);
    if (!file || !map) return report(problems, options, 0);

    platform::Library library;
    platform::SdlFonts fonts;
    const bool assets = loadAssets(options.assetDir, library, fonts, problems);
    platform::setFontMetrics(&fonts);
    tc::GlyphCheck glyphs(fonts);
    tc::FitCheck fit(library);
    if (assets)
        for (const auto& [name, field] : map->fields)
            for (tc::Problem& p : fit.checkField(field, map->fileName))
                problems.push_back(std::move(p));

    std::set<std::string> keys;
    for (const tc::Entry& entry : file->entries) {
        keys.insert(entry.key);
        EntryCheck check(entry, *file, *map, problems);
        check.completeAndEmpty();
        check.markup();
        if (!assets) continue;
        check.glyphs(glyphs, library);
        if (!options.skipped.contains(Part::Fit)) check.fit(fit);
    }
    if (assets)
        for (tc::Problem& p : tc::findArtWords(library, keys, *map))
            problems.push_back(std::move(p));

    platform::setFontMetrics(nullptr);
    services::Language::languageNum = services::kEnglish;
    return report(problems, options, file->entries.size());
}
