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
#include "translation_check/EntryCheck.h"
#include "translation_check/FieldMap.h"
#include "translation_check/FitCheck.h"
#include "translation_check/GlyphCheck.h"
#include "translation_check/TranslationFile.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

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
        tc::EntryCheck check(entry, *file, *map, problems);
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
    return report(problems, options, file->entries.size());
}
