/*
 * Plain lookups without state: a frame, key or number goes in, and the next frame, text or call
 * comes out, so acting on the answer is up to the caller. The room's four walls are consecutive
 * frames, which makes turning round simple arithmetic modulo 4.
 */
#include "PhoneScreens.h"

#include "PhoneNumbers.h"

namespace engine::office::phone {

int homeButton(int frame) {
    switch (frame) {
    case kOff:
        return kHome;
    case kHome:
        return kOff;
    case kMail:
        return kMailbox;
    case kPhoto:
        return kPhotos;
    case kNote:
        return kNotes;
    default:
        break;
    }
    // The pages are tested before the fallback below, which would send frame 50 to the home screen
    // and not back to the photos.
    if (frame >= kPagesFirst && frame <= kPagesLast) return kPhotos;
    return frame > kHome ? kHome : frame;
}

int app(int app, bool mailUnlocked) {
    return app == kMailbox && !mailUnlocked ? kCode : app;
}

std::string keyText(int key) {
    if (key >= 0 && key <= 9) return std::to_string(key);
    if (key == 11) return "*";
    if (key == 12) return "#";
    return {};
}

Call callFor(std::string_view number, bool gameEnded) {
    if (number == kCakeShop) return Call::cakeShop;
    if (number == kStudio && gameEnded) return Call::studio;
    return Call::wrongNumber;
}

int roomArrow(int frame, char arrow) {
    if (frame >= kRoomFirst && frame <= kRoomLast) {
        const int wall = frame - kRoomFirst; // 0 to 3
        // Adding 3 steps back by one without going negative: from frame 21, wall 0, left gives (0
        // + 3) % 4 = 3, so frame 24.
        if (arrow == 'L') return kRoomFirst + (wall + 3) % 4;
        if (arrow == 'R') return kRoomFirst + (wall + 1) % 4;
        if (arrow == 'U') return kRoomUp;
        return 0;
    }
    if (frame == kRoomUp) {
        switch (arrow) {
        case 'L':
            return kRoomFirst;
        case 'R':
            return kRoomFirst + 1;
        case 'D':
            return kRoomFirst + 2;
        case 'U':
            return kRoomLast;
        default:
            return 0;
        }
    }
    if (frame >= kDrawerOpen && frame <= kDrawerEmpty && arrow == 'D') return kRoomFirst + 2;
    return 0;
}

} // namespace engine::office::phone
