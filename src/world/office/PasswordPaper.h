#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The paper on the player's desk (view 89) with the publishing account's password.
class PasswordPaper : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makePasswordPaper(const WorldItem& object);
};

} // namespace engine::office
