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
inline constexpr const char* kInWater = "bimlow_in_water"; // Mr Bimlow sits in the water tank

// --- the office day (status) ---
inline constexpr const char* kRook = "rook";                  // the smoke is in the office
inline constexpr const char* kFog = "fog";                    // the fog is in the office
inline constexpr const char* kAllPeople = "all_people";       // every guest has arrived
inline constexpr const char* kWind = "wind";                  // the crow has let the smoke out
inline constexpr const char* kRookCrow = "rook_crow";         // Brannik wears the crow mask
inline constexpr const char* kTaartOrdered = "taart_ordered"; // the cake is on its way
inline constexpr const char* kTaartInRoom = "taart_in_room";  // the cake is inside
inline constexpr const char* kPieceTaken = "piece_gepakt";    // a slice of the cake is taken
inline constexpr const char* kAllVuilnis = "all_vuilnis";     // the rubbish is in the bin
inline constexpr const char* kVlaggen1 = "vlaggen1";          // the garland of walls 1 and 2
inline constexpr const char* kVlaggen2 = "vlaggen2";          // the garland of walls 3 and 4
inline constexpr const char* kBalloonsInRoom = "ballonnen_in_kamer"; // out of the storage box
inline constexpr const char* kMailUnlocked = "mail_unlocked"; // the smartphone's mailbox is open
inline constexpr const char* kDorrinCalled = "dorrin_gebeld"; // Dorrin waits in the storage room
inline constexpr const char* kUlvardCalled = "ulvard_called"; // the hidden number was called
inline constexpr const char* kProgrammed = "programmeren_klaar"; // the game compiles
inline constexpr const char* kIlvanaCake = "ilvana_cake";        // Ilvana has had her slice
inline constexpr const char* kPeopleArrive = "people_arrive";    // the guests are coming in
inline constexpr const char* kCandle = "kaars";                  // + the number: a candle's state
inline constexpr const char* kPlantDown = "plant_gevallen";      // the plant has fallen over
inline constexpr const char* kGrillLid = "grill";            // the grill's lid: shut, open, smoking
inline constexpr const char* kSecretStick = "secret_stick";  // the hidden stick is in the laptop
inline constexpr const char* kWigOff = "pruik_af";           // the visitor's wig is off
inline constexpr const char* kGlassesOff = "bril_af";        // the visitor's glasses are off
inline constexpr const char* kTapeUsed = "dorrin_tape_used"; // Dorrin's tape has been played
inline constexpr const char* kGiftRecordOpen = "plaat_cadea_open"; // the wrapped record is open
inline constexpr const char* kRecordPlayer = "platenspeler"; // the record on: 0 none, 2 to 5
inline constexpr const char* kValmeyreRip = "valmeyre_rip"; // the Valmeyre exhibit is torn

// --- the staff (status): what each of the four has had ---
inline constexpr const char* kBrannikDrink = "brannik_drink";
inline constexpr const char* kSelwykDrink = "selwyk_drink";
inline constexpr const char* kIlvanaDrink = "ilvana_drink";
inline constexpr const char* kBrannikLunch = "brannik_lunch";
inline constexpr const char* kSelwykLunch = "selwyk_lunch";
inline constexpr const char* kIlvanaLunch = "ilvana_lunch";
inline constexpr const char* kPervinLunch = "pervin_lunch";
// Not stored: in the staff desks' phase tables, both garlands hang (kVlaggen1 and kVlaggen2).
inline constexpr const char* kGarlands = "garlands";

// --- the whole game (progress) ---
inline constexpr const char* kEndScene = "endscene";          // the party's finale has begun
inline constexpr const char* kGameEnded = "game_ended";       // the game has been played to the end
inline constexpr const char* kNameApproved = "name_approved"; // the employee name passed
inline constexpr const char* kAchievementUnlocked = "achievement_unlocked"; // + the card's number

} // namespace engine::keys
