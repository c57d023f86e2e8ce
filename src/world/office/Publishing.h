#pragma once

#include "engine/Puzzle.h"

#include <string>

namespace engine::office {

// The publishing forms on the laptop's screen (view 94, over the keyboard): the
// employee name, its confirmation and the online name check, the password, the
// progress bar and "Continue" back to the show at act 14. The keyboard types into the
// two fields kept here.
class Publishing : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makePublishing(const WorldItem& object);
    void clickPublishing(const WorldItem& object, int selectedNum, bool release);

    // The typed texts of the two fields.
    std::string name;
    std::string password;
    // The password form is open: the keyboard types the password, else the name.
    bool passwordOpen(const platform::Clip& form) const;
    // A message or the progress bar covers the form: the keyboard types nothing.
    bool covered(const platform::Clip& form) const;
    // Shows both fields' texts, fitted to their boxes.
    void showFields(const platform::Clip& form) const;
    // Stores both texts in the level status.
    void storeFields() const;

private:
    bool pressButtons(const platform::Clip& form);
    void submitName(const platform::Clip& form);
    void confirm(const platform::Clip& form);
    void askForAName(const platform::Clip& form);
    bool passwordForm(const platform::Clip& form, bool release);
    void publish(const platform::Clip& form);
    bool tapped(const platform::Clip& form, const char* path) const;
};

} // namespace engine::office
