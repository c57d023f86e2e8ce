#pragma once

#include "engine/Puzzle.h"

#include <string_view>

namespace engine::office {

// The laptop's keyboard (view 94, object 1, `Toetsenbord`) under the publishing forms:
// its keys type the employee name or the password into the form that is open, and on
// desktops the real keyboard types too.
class Keyboard : public Puzzle {
public:
    using Puzzle::Puzzle;

    static constexpr int kNameLength = 15;    // characters
    static constexpr int kPasswordLength = 4; // characters

    void makeToetsenbord(const WorldItem& object);
    void clickToetsenbord(const WorldItem& object, int selectedNum, bool release);
    // The real keyboard: typed characters, and Backspace.
    void typeToetsenbord(const WorldItem& object, std::string_view text);
    void eraseToetsenbord(const WorldItem& object);

private:
    void pressKey(const WorldItem& object, int key);
    bool type(const platform::Clip& form, std::string_view character);
    void erase(const platform::Clip& form);
    void labelKeys(const platform::Clip& board) const;

    bool shift_ = false;
    int pressedKey_ = -1; // the on-screen key held down, or -1
};

// The number of characters of a UTF-8 text: code points, a combining mark counted with
// the character it follows.
int characterCount(std::string_view text);
// The text without its last character (a whole one with its marks, however many bytes).
std::string withoutLastCharacter(std::string_view text);

} // namespace engine::office
