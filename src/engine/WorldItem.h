#pragma once

#include "platform/Clip.h"

#include <array>
#include <cstddef>

namespace engine {

// The highest object number a view may use (its child "d116").
inline constexpr int kMaxObject = 116;
inline constexpr std::size_t kObjectSlots = kMaxObject + 1;

// One tappable object of the view being shown: the world's child "d" + number, and
// what the engine noted about it when the view was built.
struct WorldItem {
    platform::ClipPtr clip; // null: no such object in this view
    int num = 0;            // the object number (also `itemNum`)
    int itemNum = 0;
    double startScale = 1; // its scale, x and y as the view placed it
    double startX = 0;
    double startY = 0;
    int step = 0; // free for the object's handler, 0 when the view is built

    explicit operator bool() const { return clip != nullptr; }
    platform::Clip* operator->() const { return clip.get(); }
    platform::Clip& operator*() const { return *clip; }
};

// The objects of the view by object number; an empty entry is "no object".
using ItemArray = std::array<WorldItem, kObjectSlots>;

} // namespace engine
