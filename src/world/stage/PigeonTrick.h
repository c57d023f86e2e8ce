#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"
#include "platform/Geometry.h"

#include <array>
#include <optional>
#include <vector>

namespace engine::stage {

// The pigeon trick (view 37, act 16): the pigeon sings sixteen notes onto a four by four
// grid. Each note leads on to its two neighbours along its own line (across, up and
// down, or one of the diagonals); the player taps all sixteen in one unbroken line.
// Fat with the song, the pigeon is squeezed three times and a bunny drops out.
class PigeonTrick : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makePigeon(const WorldItem& object);
    void clickPigeon(const WorldItem& object, int selectedNum, bool release);

    // The two notes that note `number` leads on to; 0 where its line leaves the grid
    // (and both 0 for a number that is no note).
    static std::array<int, 2> linkedNotes(int number);
    // True when a line at note `from` may go on to note `to`.
    static bool leadsOn(int from, int to);

    // For tests: the notes of the line so far, and its last note (-1: none).
    const std::vector<int>& line() const { return line_; }
    int lastNote() const { return last_; }

private:
    struct Note {
        platform::ClipRef clip;
        int number = 0;
        platform::Point rest;
        double scaleX = 1, scaleY = 1;
        bool used = false;
    };

    void tapNotes(const WorldItem& object);
    void tapNote(const WorldItem& object, Note& note, const platform::ClipPtr& clip);
    void tapPigeon(const WorldItem& object, const platform::ClipPtr& pigeon);
    void swingArm(const platform::Clip& trick);
    void squash(const platform::ClipPtr& pigeon);
    void notesComeOut(const platform::Clip& trick);
    void showNeighbours(int number);
    void checkFullLine(const platform::Clip& trick);
    void storeLine();
    void releaseBunny(const WorldItem& object);
    Note* noteNumbered(int number);

    std::vector<Note> notes_;
    std::vector<int> line_;
    int last_ = -1;
    bool begin_ = false; // the hint has been given for this line
    std::optional<double> armRest_;
};

} // namespace engine::stage
