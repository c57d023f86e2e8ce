#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The desk with the smartphone on wall 3 (object 61, `Bureau`): it only stands there.
class Bureau : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeBureau(const WorldItem& object);
};

} // namespace engine::office
