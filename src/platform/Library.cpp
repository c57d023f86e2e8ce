/*
 * Builds the symbol library from an asset folder and reports what is wrong with it. Symbols are
 * first gathered from all the JSON files, then linked to one another by name, and last searched
 * for loops, because a file may refer to symbols that a later file defines. Problems are collected
 * in lists of errors instead of ending the load at the first one, so one run can show many. The
 * symbol map owns the symbols; links between them and the results of lookups are plain pointers
 * into it.
 */
#include "Library.h"

#include "ContentReader.h"
#include "Trace.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

namespace {

// An empty result means the file could not be opened or read. An empty file gives an empty string
// instead: inserting its buffer sets the fail state of `text`, not of `in`, and only `in` is
// checked.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return {};
    return text.str();
}

// Every content file below library/, sorted by path.
std::vector<fs::path> contentFiles(const fs::path& libraryDir) {
    std::vector<fs::path> files;
    // With an error code the iterator does not throw on a missing folder: the list stays empty and
    // `loadAssets` words the error.
    std::error_code ec;
    for (fs::recursive_directory_iterator it(libraryDir, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_regular_file(typeEc) && it->path().extension() == ".json")
            files.push_back(it->path());
    }
    // Directory order is unspecified. Sorting makes each run read the files in the same order,
    // which decides which of two symbols with one name is kept. The generic form compares with
    // forward slashes on every platform.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.generic_string() < b.generic_string();
    });
    return files;
}

// The cycle search over instance references: a symbol is open while its contents are
// being walked, so meeting an open symbol again closes a loop.
class CycleFinder {
public:
    using Symbols = std::map<std::string, std::unique_ptr<Symbol>, std::less<>>;
    CycleFinder(Symbols& symbols, std::vector<ContentError>& errors)
        : symbols_(symbols), errors_(errors) {}

    // Walks depth first. Instances without a link are skipped, so `resolve` must have set the
    // links before.
    void visit(Symbol& symbol) {
        if (done_.count(&symbol)) return;
        path_.push_back(&symbol);
        for (std::size_t i = 0; i < symbol.items.size(); ++i) {
            ItemDef& item = symbol.items[i];
            if (item.kind != ItemDef::Kind::Instance || !item.symbol) continue;
            auto open = std::find(path_.begin(), path_.end(), item.symbol);
            if (open == path_.end()) {
                // The link points to a constant symbol, but the walk may have to cut links inside
                // it, so the changeable one is fetched from the map by name.
                if (auto it = symbols_.find(item.symbol->name); it != symbols_.end())
                    visit(*it->second);
                continue;
            }
            // The text starts at the repeated symbol, not at the start of the walk. With X holding
            // A, A holding B and B holding A, the path is X, A, B and the loop reads "A -> B ->
            // A", reported for the item in B.
            std::string loop;
            for (auto at = open; at != path_.end(); ++at)
                loop += (*at)->name + " -> ";
            errors_.push_back({symbol.sourceFile, describeItem(symbol, i) + ": symbol " +
                                                      content::quote(item.symbol->name) +
                                                      " contains itself: " + loop +
                                                      item.symbol->name});
            item.symbol = nullptr; // an instance of it would never end
        }
        path_.pop_back();
        // Finished symbols are not walked again, so a symbol used in many places is searched once
        // and its loops are reported once.
        done_.insert(&symbol);
    }

private:
    Symbols& symbols_;
    std::vector<ContentError>& errors_;
    // The open symbols, outermost first.
    std::vector<const Symbol*> path_;
    std::set<const Symbol*> done_;
};

// Reads fonts.json into `fonts`; false when there is no usable list at all.
bool loadFonts(const std::string& assetDir, std::map<std::string, FontFiles>& fonts,
               std::vector<ContentError>& errors, const LateFile& lateFile) {
    const std::string file = "fonts.json";
    content::Report report(file, errors);
    std::optional<std::string> text = readFile(fs::path(assetDir) / file);
    if (!text) {
        report("the fonts list is missing");
        return false;
    }
    content::Json root = content::parseJson(*text, report);
    if (root.is_discarded()) return false;
    if (!root.is_object()) {
        report("the fonts list is an object: {\"family\": {\"regular\": \"fonts/X.ttf\"}}");
        return false;
    }
    for (const auto& [family, def] : root.items()) {
        content::Report where = report.at("font " + content::quote(family));
        if (!def.is_object()) {
            where("a font family is an object with \"regular\" and optionally \"bold\"");
            // The family stays out of `fonts`, so text items that use it are reported as well.
            continue;
        }
        content::Fields fields(def, where);
        // Missing keys become an empty path or face 0. Only an empty "regular" is an error; an
        // empty "bold" is skipped below.
        FontFiles files{fields.string("regular").value_or(""), fields.string("bold").value_or(""),
                        fields.whole("index").value_or(0)};
        if (files.index < 0) where("\"index\" is the face within a collection, 0 or more");
        fields.reportUnknownKeys();
        if (files.regular.empty()) where("\"regular\" must name the regular face's file");
        for (const std::string* face : {&files.regular, &files.bold}) {
            std::error_code ec;
            if (face->empty()) continue;
            // The form of the path is checked before the disk is asked. A well-formed path that is
            // not on disk still passes if `lateFile` accepts it, asked with the asset folder in
            // front.
            if (!content::isAssetPath(*face))
                where("font file " + content::quote(*face) +
                      " must be a path inside the asset folder");
            else if (!fs::is_regular_file(fs::path(assetDir) / *face, ec) &&
                     !(lateFile && lateFile((fs::path(assetDir) / *face).string())))
                where("font file " + content::quote(*face) + " does not exist");
        }
        // Stored even when faults were reported above, so that text items naming this family do
        // not add errors of their own.
        fonts[family] = std::move(files);
    }
    return true;
}

} // namespace

std::vector<ContentError> Library::loadAssets(const std::string& assetDir,
                                              const LateFile& lateFile) {
    // Destroys the symbols of an earlier load, and with them the targets of pointers that `find`
    // gave out.
    symbols_.clear();
    fonts_.clear();
    images_.clear();
    assetDir_ = assetDir;
    std::vector<ContentError> errors;
    auto take = [&errors](std::vector<ContentError> more) {
        errors.insert(errors.end(), more.begin(), more.end());
    };
    std::error_code ec;
    if (!fs::is_directory(assetDir, ec)) {
        errors.push_back({assetDir, "the asset folder does not exist"});
        return errors;
    }

    bool fontsListed = loadFonts(assetDir, fonts_, errors, lateFile);

    fs::path libraryDir = fs::path(assetDir) / "library";
    std::vector<fs::path> files = contentFiles(libraryDir);
    if (!fs::is_directory(libraryDir, ec))
        errors.push_back({"library", "the content folder is missing"});
    else if (files.empty())
        errors.push_back({"library", "the content folder holds no .json files"});
    for (const fs::path& path : files) {
        // Names are relative to the asset folder, such as "library/ui/menu.json", the same form
        // `checkRequired` joins to that folder.
        std::string name = "library/" + path.lexically_relative(libraryDir).generic_string();
        if (std::optional<std::string> text = readFile(path))
            take(addContent(*text, name, assetDir));
        else
            errors.push_back({name, "cannot be read"});
    }
    take(resolve());

    // Without a usable list every text item would fail here, hiding the one real error.
    if (fontsListed)
        for (const auto& [symbolName, symbol] : symbols_)
            for (std::size_t i = 0; i < symbol->items.size(); ++i) {
                const ItemDef& item = symbol->items[i];
                if (item.text && !fonts_.count(item.text->font))
                    errors.push_back({symbol->sourceFile, describeItem(*symbol, i) + ": font " +
                                                              content::quote(item.text->font) +
                                                              " is not in fonts.json"});
            }
    return errors;
}

// Adds symbols without linking them: `resolve` must run after the last call.
std::vector<ContentError> Library::addContent(std::string_view json, const std::string& file,
                                              const std::string& baseDir) {
    std::vector<ContentError> errors;
    ContentReader reader(file, baseDir, errors, images_);
    for (std::unique_ptr<Symbol>& symbol : reader.read(json)) {
        auto known = symbols_.find(symbol->name);
        if (known != symbols_.end()) {
            // The first definition stays and the later one is dropped.
            errors.push_back({file, "symbol " + content::quote(symbol->name) +
                                        " is already defined in " + known->second->sourceFile});
            continue;
        }
        std::string name = symbol->name;
        symbols_.emplace(std::move(name), std::move(symbol));
    }
    return errors;
}

std::vector<ContentError> Library::resolve() {
    std::vector<ContentError> errors;
    for (auto& entry : symbols_) {
        auto& symbol = entry.second; // a plain name: lambdas below capture it
        for (std::size_t i = 0; i < symbol->items.size(); ++i) {
            ItemDef& item = symbol->items[i];
            if (item.kind != ItemDef::Kind::Instance) continue;
            // Looked up afresh on each call, so links cut for a loop earlier are set again and
            // then cut again by the search below.
            item.symbol = find(item.symbolName);
            auto fail = [&](const std::string& message) {
                errors.push_back({symbol->sourceFile, describeItem(*symbol, i) + ": " + message});
            };
            if (!item.symbol) {
                if (!item.symbolName.empty())
                    fail("unknown symbol " + content::quote(item.symbolName));
            } else if (item.frame > item.symbol->frameCount) {
                // The last frame is allowed: of 12 frames, 12 passes and 13 is reported. The link
                // is kept either way.
                fail("\"frame\" " + std::to_string(item.frame) + " is beyond the " +
                     std::to_string(item.symbol->frameCount) + " frames of " +
                     content::quote(item.symbolName));
            }
        }
    }
    // One finder serves all symbols, so its finished set carries over from one start to the next.
    CycleFinder cycles(symbols_, errors);
    for (auto& [name, symbol] : symbols_)
        cycles.visit(*symbol);
    return errors;
}

std::vector<ContentError> Library::checkRequired(std::span<const RequiredSymbol> required) const {
    std::vector<ContentError> errors;
    std::map<std::string, std::string> missingFiles; // file -> the symbols needed from it
    std::set<std::string, std::less<>> read;         // the files symbols came from
    for (const auto& [name, symbol] : symbols_)
        read.insert(symbol->sourceFile);
    auto present = [&](const std::string& file) {
        std::error_code ec;
        // A file counts as present if a symbol came from it, even if it is not on disk, as content
        // can be added from memory.
        return read.count(file) > 0 || fs::is_regular_file(fs::path(assetDir_) / file, ec);
    };
    for (const RequiredSymbol& need : required) {
        const std::string file(need.file), name(need.name);
        const Symbol* symbol = find(need.name);
        // Symbols of an absent file are gathered into one error: "door" and "key" give "door,
        // key". If the file is there, each missing symbol gets its own. A symbol found in another
        // file than `need.file` is accepted.
        if (!symbol && !present(file)) {
            std::string& names = missingFiles[file];
            names += (names.empty() ? "" : ", ") + name;
        } else if (!symbol) {
            errors.push_back(
                {file, "symbol " + content::quote(name) + " is missing; the game needs it"});
        } else if (symbol->frameCount < need.frames) {
            errors.push_back({symbol->sourceFile, "symbol " + content::quote(name) + " has " +
                                                      std::to_string(symbol->frameCount) +
                                                      " frames; the game shows it up to frame " +
                                                      std::to_string(need.frames)});
        }
    }
    for (const auto& [file, names] : missingFiles)
        errors.push_back({file, "the file is missing; the game needs its symbols " + names});
    return errors;
}

// The pointer is borrowed: adding more symbols leaves it valid, the next `loadAssets` does not.
const Symbol* Library::find(std::string_view symbolName) const {
    auto it = symbols_.find(symbolName);
    return it == symbols_.end() ? nullptr : it->second.get();
}

ClipPtr Library::create(std::string_view symbolName, std::string name) const {
    const Symbol* symbol = find(symbolName);
    if (!symbol) {
        // An unknown name is traced and gives null, so callers must check the result.
        trace("no symbol " + std::string(symbolName));
        return nullptr;
    }
    return Clip::instantiate(*symbol, std::move(name));
}

std::vector<std::string> Library::symbolNames() const {
    std::vector<std::string> names;
    names.reserve(symbols_.size());
    // The names come out sorted, in the order of the map.
    for (const auto& [name, symbol] : symbols_)
        names.push_back(name);
    return names;
}

} // namespace platform
