/*
 * Registers font families, opens their faces on demand and measures text with them, switching
 * family where a glyph is lacking. Every measurement and glyph test goes through face(), which
 * caches by file, index, size and synthetic bold, so one lookup can open a file or start the fetch
 * of a late one. Late files must be announced with setLateFonts before addFamily, or a missing one
 * counts as an error. While they are awaited, takeArrivals has to be polled; it raises the
 * generation that tells callers to redo their text.
 */
#include "SdlFonts.h"

#include "platform/TextMarkup.h"
#include "platform/Trace.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <filesystem>

namespace platform {

namespace {

// Text is measured on faces opened at this pixel size and scaled to the size asked
// for, so that any size (fractional ones too) measures in proportion and the
// whole-pixel results of SDL_ttf lose little precision.
constexpr int kMeasurePx = 256;

// `file` must not be empty once `dir` is set, because front() is read; addFamily checks this
// before each call. An absolute file ignores `dir`, and "assets" and "assets/" give the same
// result.
std::string joinPath(const std::string& dir, const std::string& file) {
    if (dir.empty() || file.front() == '/') return file;
    return dir.back() == '/' ? dir + file : dir + "/" + file;
}

// Index 0 opens a plain font file or the first face of a collection (.ttc).
TTF_Font* openFace(const std::string& path, int pixelSize, int index) {
    return TTF_OpenFontIndex(path.c_str(), pixelSize, index);
}

bool fileThere(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return std::filesystem::is_regular_file(path, ec);
}

bool usableSize(double size) {
    return std::isfinite(size) && size > 0;
}

} // namespace

SdlFonts::SdlFonts() {
    if (TTF_Init() == 0)
        ttfStarted_ = true;
    else
        trace(std::string("fonts: SDL_ttf did not start: ") + TTF_GetError());
}

SdlFonts::~SdlFonts() {
    // Faces must be closed before TTF_Quit; null entries are remembered failures.
    for (auto& [key, font] : faces_)
        if (font) TTF_CloseFont(font);
    faces_.clear();
    if (ttfStarted_) TTF_Quit();
}

bool SdlFonts::addFamily(const std::string& family, const FontFiles& files,
                         const std::string& assetDir, std::string& error) {
    if (!ttfStarted_) {
        error = "font family '" + family + "': SDL_ttf is not running";
        return false;
    }
    if (files.regular.empty()) {
        error = "font family '" + family + "' names no regular font file";
        return false;
    }
    Family entry{joinPath(assetDir, files.regular),
                 files.bold.empty() ? std::string() : joinPath(assetDir, files.bold), files.index};

    // Every file is tried now, so that a broken family is reported at start-up; a file
    // already open for another family needs no second try. The faces open on first use.
    for (bool bold : {false, true}) {
        const std::string& file = bold ? files.bold : files.regular;
        const std::string& path = bold ? entry.bold : entry.regular;
        if (file.empty()) continue;
        // The key goes in before the attempt and is taken out again if opening fails, so a later
        // call naming the same file tries it afresh.
        if (!checked_.insert({path, entry.index}).second) continue;
        if (late_ && !fileThere(path) && late_->isLate(path)) continue;
        TTF_Font* font = openFace(path, kMeasurePx, entry.index);
        if (!font) {
            error = "font family '" + family + "': cannot open font file " + file + " (" + path +
                    "): " + TTF_GetError();
            checked_.erase({path, entry.index});
            return false;
        }
        TTF_CloseFont(font);
    }
    // Reached only when no file failed, so a failed call leaves families_ and order_ untouched.
    // Adding a name again replaces its files but keeps its place in the fallback order.
    if (!families_.count(family)) order_.push_back(family);
    families_[family] = entry;
    return true;
}

bool SdlFonts::hasFont(const std::string& font) const {
    return families_.count(font) > 0;
}

std::size_t SdlFonts::openFaces() const {
    return static_cast<std::size_t>(std::count_if(
        faces_.begin(), faces_.end(), [](const auto& face) { return face.second != nullptr; }));
}

TTF_Font* SdlFonts::face(const std::string& font, int pixelSize, bool bold) {
    auto family = families_.find(font);
    if (family == families_.end()) return nullptr;
    pixelSize = std::max(pixelSize, 1);
    // Without a bold file the regular one is opened a second time and emboldened. The style is set
    // on the face itself, so the flag is part of the key; otherwise regular text sharing that face
    // would turn bold.
    bool synthesise = bold && family->second.bold.empty();
    const std::string& path = bold && !synthesise ? family->second.bold : family->second.regular;
    FaceKey key{path, family->second.index, pixelSize, synthesise};
    if (auto cached = faces_.find(key); cached != faces_.end()) return cached->second;

    if (late_ && !fileThere(path) && late_->isLate(path)) {
        // Not cached: the face opens once the file is there.
        awaited_.insert(path);
        late_->fetch(path);
        return nullptr;
    }
    TTF_Font* face = openFace(path, pixelSize, family->second.index);
    if (!face)
        trace("fonts: cannot open " + path + ": " + TTF_GetError());
    else if (synthesise)
        TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    // A cached null also means this file is not tried again at this size. Faces leave the map only
    // in the destructor, so a returned pointer stays valid for this object's lifetime.
    faces_[key] = face; // a failure is kept too, so it is reported once
    return face;
}

bool SdlFonts::takeArrivals() {
    if (awaited_.empty()) return false;
    bool arrived = false;
    for (auto it = awaited_.begin(); it != awaited_.end();) {
        if (fileThere(*it)) {
            trace("fonts: " + *it + " has arrived");
            it = awaited_.erase(it);
            arrived = true;
        } else {
            ++it;
        }
    }
    // Goes up once per call, even when several files arrive together.
    if (arrived) ++generation_;
    return arrived;
}

double SdlFonts::textWidth(const std::string& font, double size, bool bold, std::string_view utf8) {
    if (utf8.empty() || !usableSize(size)) return 0;
    int total = 0;
    // Each run is measured in its own family and the widths are added; a run whose face is missing
    // or fails to measure adds nothing.
    for (const GlyphRun& run : glyphRuns(font, bold, utf8)) {
        TTF_Font* measuring = face(run.font, kMeasurePx, bold);
        int w = 0, h = 0;
        if (!measuring || TTF_SizeUTF8(measuring, run.text.c_str(), &w, &h) != 0) continue;
        total += w;
    }
    // A total of 512 at the 256-pixel measuring size gives 512 * 12.5 / 256 = 25 for size 12.5.
    return total * size / kMeasurePx;
}

std::vector<SdlFonts::GlyphRun> SdlFonts::glyphRuns(const std::string& font, bool bold,
                                                    std::string_view utf8) {
    std::vector<GlyphRun> runs;
    const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // ASCII text skips the face lookup altogether, so splitting it opens no font.
    TTF_Font* own = ascii ? nullptr : face(font, kMeasurePx, bold);
    if (!own) { // every shipped face has ASCII; an unknown family has nothing to fall back from
        runs.push_back({font, std::string(utf8)});
        return runs;
    }
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t cp = utf8::decode(utf8, pos);
        const std::string* family = &font;
        // A mark stays with its base letter even if `font` has the mark itself, since shaping
        // cannot join them across two runs. At the very start of the text there is no run to
        // follow, so it is looked up like a letter.
        const bool follows = textclass::isCombining(cp) || textclass::isFormat(cp);
        if (follows && !runs.empty()) {
            family = &runs.back().font;
        } else if (cp != utf8::kInvalid && !TTF_GlyphIsProvided32(own, cp)) {
            // The search can open the faces of other families and start late fetches. If none has
            // the glyph, or the bytes are invalid, the text stays in `font`.
            for (const std::string& other : order_)
                if (other != font && hasGlyph(other, bold, cp)) {
                    family = &other;
                    break;
                }
        }
        // When `family` points into the last run the names are equal, so nothing is pushed and the
        // pointer cannot dangle.
        if (runs.empty() || runs.back().font != *family) runs.push_back({*family, {}});
        runs.back().text.append(utf8.substr(start, pos - start));
    }
    return runs;
}

bool SdlFonts::canDraw(char32_t codePoint) {
    // Stops at the first family with the glyph, leaving later ones unopened; a family still
    // awaiting its file counts as lacking it.
    return std::any_of(order_.begin(), order_.end(), [&](const std::string& family) {
        return hasGlyph(family, false, codePoint);
    });
}

bool SdlFonts::hasGlyph(const std::string& font, bool bold, char32_t codePoint) {
    TTF_Font* measuring = face(font, kMeasurePx, bold);
    return measuring && TTF_GlyphIsProvided32(measuring, static_cast<Uint32>(codePoint)) != 0;
}

double SdlFonts::lineHeight(const std::string& font, double size, bool bold) {
    // An unusable size yields 0 without opening a face. Otherwise the result scales as in
    // textWidth: a line skip of 300 at size 16 gives 18.75.
    TTF_Font* measuring = usableSize(size) ? face(font, kMeasurePx, bold) : nullptr;
    return measuring ? TTF_FontLineSkip(measuring) * size / kMeasurePx : 0;
}

double SdlFonts::ascent(const std::string& font, double size, bool bold) {
    TTF_Font* measuring = usableSize(size) ? face(font, kMeasurePx, bold) : nullptr;
    return measuring ? TTF_FontAscent(measuring) * size / kMeasurePx : 0;
}

} // namespace platform
