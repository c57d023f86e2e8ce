#pragma once

// The smartphone's screens as rules, apart from its view: where the home button and the
// app buttons lead, what a number key types, which call a number makes, and how the
// little hidden-room game's arrows turn the room.
#include <string>
#include <string_view>

namespace engine::office::phone {

// Frames of the smartphone (the clip of view 62).
enum Screen {
    kOff = 1,
    kHome = 2,
    kMailbox = 3,
    kContacts = 5,
    kNotes = 6,
    kNote = 7,
    kMail = 8,
    kPhotos = 9,
    kPhoto = 10,
    kWeather = 12,
    kCalling = 13,
    kCode = 15,
    kDialler = 16,
    kRoomTitle = 19,
    kRoomStory = 20,
    kRoomFirst = 21, // the room's four walls are 21 to 24
    kRoomLast = 24,
    kRoomUp = 25,
    kDrawerOpen = 26,
    kDrawerCard = 27,
    kDrawerEmpty = 28,
    kRoomGameEnd = 29,
    kPagesFirst = 50, // further pages behind the photos
    kPagesLast = 65,
};

// The frame a release on the home button leads to from `frame`.
int homeButton(int frame);
// The frame app button `app` of the home screen opens: the mailbox asks for its code
// until it has been unlocked.
int app(int app, bool mailUnlocked);

// What a number key adds to the number typed: keys 0 to 9 their digit, key 11 "*" and
// key 12 "#"; other keys nothing.
std::string keyText(int key);

enum class Call { cakeShop, studio, wrongNumber };
// The call the dialler's button places for the number typed: the studio's own number
// answers only once the game has ended.
Call callFor(std::string_view number, bool gameEnded);

// The hidden-room game's arrows: the frame an arrow ('L', 'R', 'U', 'D') leads to from
// `frame`, or 0 when it leads nowhere there.
int roomArrow(int frame, char arrow);

} // namespace engine::office::phone
