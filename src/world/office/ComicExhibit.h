#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The comic (view 74): the book opens and closes; hidden card 4 waits inside.
class ComicExhibit : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeComic(const WorldItem& object);
    void clickComic(const WorldItem& object, int selectedNum, bool release);

private:
    double bookScaleX_ = 1;
};

} // namespace engine::office
