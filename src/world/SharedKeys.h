#pragma once

// The status and progress keys that several puzzle units read or write. A key that only
// one unit uses is named at the top of that unit's file instead.
namespace engine::keys {

// --- the show ---
inline constexpr const char* kAct = "bimlow_level";       // the act on the podium, 1 to 20
inline constexpr const char* kWin = "win";                // the trick just played was won
inline constexpr const char* kFirstLevel = "first_level"; // the announcement has been heard
inline constexpr const char* kLastLevel = "last_level";   // the show's last act is on
inline constexpr const char* kBimlowWin = "bimlow_win";   // the show crashed into the office
inline constexpr const char* kEndBimlow = "end_bimlow";   // the show's second half is over
inline constexpr const char* kUsbIn = "usb_in";           // the game was published: act 14 on

// --- the office day (status) ---
inline constexpr const char* kRook = "rook";            // the smoke is in the office
inline constexpr const char* kFog = "fog";              // the fog is in the office
inline constexpr const char* kAllPeople = "all_people"; // every guest has arrived

// --- the whole game (progress) ---
inline constexpr const char* kEndScene = "endscene";          // the party's finale has begun
inline constexpr const char* kGameEnded = "game_ended";       // the game has been played to the end
inline constexpr const char* kNameApproved = "name_approved"; // the employee name passed
inline constexpr const char* kAchievementUnlocked = "achievement_unlocked"; // + the card's number

} // namespace engine::keys
