#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

#include <string>

namespace engine::office {

// The smartphone (view 62, and object 62 on wall 1 once the show is over): a lock button,
// a home screen of apps, the mailbox behind its code, notes, photos, the weather, a
// dialler and, after the end, a little hidden-room game. The frames are listed in
// PhoneScreens.h.
class Smartphone : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makePhoneSmall(const WorldItem& object);
    void makePhone(const WorldItem& object);
    void clickPhone(const WorldItem& object, int selectedNum, bool release);
    // Fills the frame the phone shows now: its title, texts and which entries show.
    void setPhone(const WorldItem& object);

    // For tests: the mailbox code typed so far and the number on the dialler.
    const std::string& login() const { return login_; }
    const std::string& number() const { return number_; }

private:
    void show(const WorldItem& object, int frame);
    bool pressHomeButton(const WorldItem& object, bool release);
    bool playRoomGame(const WorldItem& object);
    bool openApp(const WorldItem& object);
    void typeCode(const WorldItem& object);
    void placeCall(const WorldItem& object);
    bool openEntry(const WorldItem& object);
    void openMailLink(const WorldItem& object);
    void fillMail(platform::Clip& phone, int mail);
    void fillEveryFrame(platform::Clip& phone);
    void ring(const WorldItem& object);
    void answer(const WorldItem& object);

    std::string login_;       // the code digits typed
    std::string number_;      // the number on the dialler
    bool foutGebeld_ = false; // the number dialled was wrong
    bool dorrin_ = false;     // the studio's own number was dialled
    bool typing_ = true;      // the code entry takes digits (not while a wrong code clears)
};

} // namespace engine::office
