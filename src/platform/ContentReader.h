#pragma once

#include "ContentFields.h"
#include "Library.h"
#include "Symbol.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads the symbols of one content file (format: docs/content-format.md). Checks all
// that the file shows on its own: keys, types and values, frames and labels, names on
// a frame, images. References between symbols are checked when the library resolves.
// A symbol with problems is still returned, with its items in place, so that later
// messages count items the way the file does and references to it still resolve.
class ContentReader {
public:
    // `images` is the library's list of loaded images; an image used twice is shared.
    ContentReader(std::string file, std::string baseDir, std::vector<ContentError>& errors,
                  std::vector<std::shared_ptr<Image>>& images)
        : file_(std::move(file)), baseDir_(std::move(baseDir)), errors_(errors), images_(images) {}

    std::vector<std::unique_ptr<Symbol>> read(std::string_view json);

private:
    std::unique_ptr<Symbol> readSymbol(const std::string& name, const content::Json& def);
    std::vector<std::pair<std::string, int>> readLabels(const content::Json* labels,
                                                        const content::Report& report);
    std::optional<std::pair<int, int>> readRandomLoop(const content::Json& loop, int frameCount,
                                                      const content::Report& report);
    ItemDef readItem(const content::Json& def, const content::Report& report,
                     std::optional<std::vector<int>>& onFrames);
    void readKind(const std::string& kind, content::Fields& fields, ItemDef& item);
    void readShapes(content::Fields& fields, ItemDef& item);
    void readText(content::Fields& fields, ItemDef& item);
    void readImage(content::Fields& fields, ItemDef& item);

    std::string file_;
    std::string baseDir_;
    std::vector<ContentError>& errors_;
    std::vector<std::shared_ptr<Image>>& images_;
};

// How messages name an item: "symbol \"knop\" item 3" (items count from 1), with the
// item's name when it has one.
std::string describeItem(const Symbol& symbol, std::size_t index);

// Reads a vector primitive of a "shapes" list into `out`; false when it has problems.
bool readShape(const content::Json& def, const content::Report& report, ShapeItem& out);

enum class PngCheck { Ok, Missing, NotPng };
// The pixel size of a PNG file, from its header.
PngCheck readPngSize(const std::string& path, int& width, int& height);

} // namespace platform
