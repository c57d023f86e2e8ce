#pragma once

#include "engine/Puzzle.h"

#include <vector>

namespace engine::office {

// Brannik's screen (view 61, `Scherm`): the programming puzzle. The program's eight slots
// take words from a palette; the sketches beside it hint at the right order. A program
// that compiles ends in "programmeren_klaar", and Brannik hands over the USB stick.
class ProgrammingScreen : public Puzzle {
public:
    using Puzzle::Puzzle;

    static constexpr int kSlots = 8;

    void makeScherm(const WorldItem& object);
    void clickScherm(const WorldItem& object, int selectedNum, bool release);

    // The error text of a program: "Error #" and one digit per slot 1 to 7, "1" where the
    // slot holds the solution's word and "0" where it does not.
    static std::string errorText(const std::vector<int>& slots);
    static bool solved(const std::vector<int>& slots);

private:
    void focusWindows(platform::Clip& screen);
    bool errorPopup(const platform::Clip& screen, bool release);
    bool pickWord(const platform::Clip& screen);
    void showSlot(const platform::Clip& screen, int slot) const;
    void hideSlotBorders(const platform::Clip& screen) const;
    void checkProgram(const platform::Clip& screen);
    void compile(const platform::Clip& screen);

    std::vector<int> slots_;
    int selection_ = -1; // the palette word chosen, -1 before one is
};

} // namespace engine::office
