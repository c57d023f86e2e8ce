#pragma once

#include "../Geometry.h"
#include "../ScenarioHost.h"
#include "Script.h"

#include <string>
#include <string_view>

namespace platform {

class Clip;
class Runtime;

namespace scenario {

// A display node looked up by path.
struct Lookup {
    Clip* clip = nullptr;
    // When there is no node: which name is missing, or why the root cannot be had.
    std::string why;
    // The host cannot give the root at all: an error even for `expect missing`.
    bool unavailable = false;
};

// Follows a dotted path from its root: "stage" is the runtime's stage, the other roots
// come from the host. A root the host answers with a null node is empty: every path
// below it is missing.
Lookup findPath(Runtime& runtime, ScenarioHost& host, std::string_view path);

// A stage point inside the clip's own filled shape: the centre of its stage bounds
// when that hits, else the first hitting point of a grid over the bounds.
std::optional<Point> pressPoint(const Clip& clip);
// A node as a dotted path from its topmost ancestor, written "stage" (for messages).
std::string stagePath(const Clip& clip);

enum class Aim {
    Inside, // a point a player would press (see pressPoint)
    Origin, // the node's (0, 0) on the stage
};

// The stage point of a target, or why there is none.
Answer<Point> locate(Runtime& runtime, ScenarioHost& host, const Target& target, Aim aim);

// How a target reads in messages: the path, `button "LABEL"`, `slot N` or `X Y`.
std::string describe(const Target& target);

} // namespace scenario

} // namespace platform
