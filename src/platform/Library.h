#pragma once

#include "Clip.h"
#include "Symbol.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A problem found while loading or checking content: the file and what is wrong.
struct ContentError {
    std::string file;
    std::string message;
};

// A font family of the fonts list: the regular face and, when shipped, the bold face.
struct FontFiles {
    std::string regular;
    std::string bold; // empty: bold is synthesised from the regular face
    int index = 0;    // the face within a font collection (.ttc); 0 for a plain file
};

// A symbol the game creates by name: the content file that holds it and the frames the
// game shows of it (it must have at least that many).
struct RequiredSymbol {
    std::string_view name;
    std::string_view file; // below the asset folder: "library/core.json"
    int frames = 1;
};

// Says whether a missing file (by its path) is one the host fetches when needed.
using LateFile = std::function<bool(const std::string& path)>;

// The content library: symbols loaded from the JSON content files of an asset folder
// (format: docs/content-format.md) and the fonts list. Loading resolves every
// reference; a library with errors must not be used.
class Library {
public:
    // Loads assets/fonts.json and every library/*.json below `assetDir`, in name order.
    // Returns every problem found; empty means the library is complete and consistent.
    // A font file missing now is no problem when `lateFile` says it comes later.
    std::vector<ContentError> loadAssets(const std::string& assetDir,
                                         const LateFile& lateFile = nullptr);
    // Adds the symbols of one content text (for tests and tools). `file` names it in errors.
    // References are resolved by `resolve()`.
    std::vector<ContentError> addContent(std::string_view json, const std::string& file,
                                         const std::string& baseDir = ".");
    // Resolves symbol references and checks the whole library (see checkLibrary).
    std::vector<ContentError> resolve();

    // Checks that the library holds every symbol on the list in the file the list names,
    // with its frames: a missing file is named once with the symbols the game needs from
    // it, a missing symbol and a symbol short of frames each with its name.
    std::vector<ContentError> checkRequired(std::span<const RequiredSymbol> required) const;

    const Symbol* find(std::string_view symbolName) const;
    // A new instance, or null (with a trace line) when no such symbol exists.
    ClipPtr create(std::string_view symbolName, std::string name = {}) const;
    std::vector<std::string> symbolNames() const;

    const std::map<std::string, FontFiles>& fonts() const { return fonts_; }
    const std::string& assetDir() const { return assetDir_; }

private:
    std::string assetDir_;
    std::map<std::string, std::unique_ptr<Symbol>, std::less<>> symbols_;
    std::map<std::string, FontFiles> fonts_;
    std::vector<std::shared_ptr<Image>> images_;
};

} // namespace platform
