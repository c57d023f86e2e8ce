#pragma once

#include "Color.h"
#include "Graphics.h"
#include "TextField.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct Symbol;

// A bitmap of the content library, decoded by the renderer on first use.
struct Image {
    std::string path; // absolute or relative to the working folder
    int width = 0;    // pixels = design units at scale 1
    int height = 0;
};

// One thing placed on a symbol's frames: an instance of another symbol, a group of
// vector shapes, a text field or an image, with its placement.
struct ItemDef {
    enum class Kind { Instance, Shape, Text, Image };

    Kind kind = Kind::Shape;
    std::string name; // child name; may be empty for decoration
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    Tint tint;

    std::string symbolName;         // Instance: the symbol it shows
    const Symbol* symbol = nullptr; // resolved when the library is loaded
    int frame = 0;                  // Instance: frame to start on (0: the symbol's first)

    std::shared_ptr<const Graphics> graphics; // Shape
    std::optional<TextField> text;            // Text: format and initial text
    std::shared_ptr<const Image> image;       // Image
};

// A library symbol: a timeline of frames, each listing which items it shows.
struct Symbol {
    std::string name;
    std::string sourceFile; // the content file that defined it, for messages
    int frameCount = 1;
    std::vector<std::pair<std::string, int>> labels; // label -> frame (1-based)
    bool autoplay = false;                           // plays (looping) when created
    // The clip's step from its first frame, and each step back to it, goes to a random
    // frame in [first, second] (decorative loops that must not move in step).
    std::optional<std::pair<int, int>> randomLoop;
    std::vector<ItemDef> items;               // in display order, bottom first
    std::vector<std::vector<int>> frameItems; // frame (0-based) -> indices into items

    int labelFrame(std::string_view label) const {
        for (const auto& [l, f] : labels)
            if (l == label) return f;
        return 0;
    }
};

} // namespace platform
