#pragma once

#include "platform/Clip.h"
#include "platform/Symbol.h"

#include <string>

namespace testing_support {

// A tappable test object: a grey square of `size` around its origin, with four frames
// to show and store.
inline platform::ClipPtr testObject(const std::string& name, double x = 0, double y = 0,
                                    double size = 60) {
    static const platform::Symbol fourFrames = [] {
        platform::Symbol s;
        s.name = "testObject";
        s.frameCount = 4;
        s.frameItems = {{}, {}, {}, {}};
        return s;
    }();
    platform::ClipPtr c = platform::Clip::instantiate(fourFrames, name);
    c->graphics().rect(-size / 2, -size / 2, size, size, platform::Color{0x888888, 1});
    c->x = x;
    c->y = y;
    return c;
}

} // namespace testing_support
