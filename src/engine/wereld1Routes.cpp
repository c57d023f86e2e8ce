// The level's units, registered once each, and the tables joined from their declarations.
#include "wereld1Routes.h"

#include "UnitDeclaration.h"

// Every puzzle unit of the level, one line each: adding a trick or a view is its own
// files (its handlers and, at the end of its .cpp, its declaration) plus its line here.
// The tables are read in this order; rows that can take the same object in the same view
// belong to one unit, so only a row for one view before a row for every view (the
// podium's objects before the office's) depends on it.
#define BIMLOW_UNITS(UNIT)                                                                         \
    UNIT(office, LaptopDesk)                                                                       \
    UNIT(stage, Podium)                                                                            \
    UNIT(office, Laptop)                                                                           \
    UNIT(stage, BalloonTrick)                                                                      \
    UNIT(stage, CardTrick)                                                                         \
    UNIT(stage, HatsTrick)                                                                         \
    UNIT(stage, FlowerTrick)                                                                       \
    UNIT(stage, CountingTrick)                                                                     \
    UNIT(stage, TigerTrick)                                                                        \
    UNIT(stage, BoxesTrick)                                                                        \
    UNIT(stage, SwordsTrick)                                                                       \
    UNIT(stage, DoorView)                                                                          \
    UNIT(stage, ThingsTrick)                                                                       \
    UNIT(stage, CrashTrick)                                                                        \
    UNIT(stage, ThrowerTrick)                                                                      \
    UNIT(stage, LampenTrick)                                                                       \
    UNIT(stage, DierenTrick)                                                                       \
    UNIT(office, SelwykDesk)                                                                       \
    UNIT(office, Kitchen)                                                                          \
    UNIT(office, Bin)                                                                              \
    UNIT(office, Shelf)                                                                            \
    UNIT(office, Whiteboard)                                                                       \
    UNIT(office, CoffeeMachine)                                                                    \
    UNIT(office, Kettle)                                                                           \
    UNIT(office, BrannikDesk)                                                                      \
    UNIT(office, Entrance)                                                                         \
    UNIT(office, Smartphone)                                                                       \
    UNIT(office, RecordPlayerExhibit)                                                              \
    UNIT(stage, PheasantTrick)                                                                     \
    UNIT(stage, WatertankTrick)                                                                    \
    UNIT(stage, HatMaze)                                                                           \
    UNIT(stage, SwitcherTrick)                                                                     \
    UNIT(stage, PigeonTrick)                                                                       \
    UNIT(office, ClockExhibit)                                                                     \
    UNIT(office, CrowMaskExhibit)                                                                  \
    UNIT(office, VideoPlayerExhibit)                                                               \
    UNIT(office, ValmeyreExhibit)                                                                  \
    UNIT(office, TessaryExhibit)                                                                   \
    UNIT(office, ComicExhibit)                                                                     \
    UNIT(office, Paintings)                                                                        \
    UNIT(office, Chair)                                                                            \
    UNIT(office, LampAndBlinds)                                                                    \
    UNIT(office, SlidePuzzle)                                                                      \
    UNIT(office, StorageRoom)                                                                      \
    UNIT(office, FloorKnife)                                                                       \
    UNIT(office, WrappedRecord)                                                                    \
    UNIT(office, RugScene)                                                                         \
    UNIT(office, ProgrammingScreen)                                                                \
    UNIT(office, Grill)                                                                            \
    UNIT(office, Party)                                                                            \
    UNIT(office, Smoke)                                                                            \
    UNIT(office, FakeEnding)                                                                       \
    UNIT(office, CakeCart)                                                                         \
    UNIT(office, IlvanaDesk)                                                                       \
    UNIT(office, Globe)                                                                            \
    UNIT(office, Decorations)                                                                      \
    UNIT(office, Dorrin)                                                                           \
    UNIT(office, Plant)                                                                            \
    UNIT(office, Safe)                                                                             \
    UNIT(stage, Finale)                                                                            \
    UNIT(office, Keyboard)                                                                         \
    UNIT(office, PlushiesExhibit)                                                                  \
    UNIT(office, HiddenCards)                                                                      \
    UNIT(office, AutomatonExhibit)                                                                 \
    UNIT(office, TelevisionExhibit)                                                                \
    UNIT(stage, SpiegelTrick)                                                                      \
    UNIT(office, PervinDesk)                                                                       \
    UNIT(office, PervinsCards)                                                                     \
    UNIT(office, NelvaryPapers)                                                                    \
    UNIT(office, RotaryPhone)                                                                      \
    UNIT(office, GiftBox)                                                                          \
    UNIT(office, Envelope)                                                                         \
    UNIT(office, FanArtExhibit)                                                                    \
    UNIT(office, TinExhibit)                                                                       \
    UNIT(office, Ulvard)                                                                           \
    UNIT(office, FloorGift)                                                                        \
    UNIT(office, Letter)                                                                           \
    UNIT(office, Bureau)                                                                           \
    UNIT(office, StatuetteExhibit)                                                                 \
    UNIT(office, PasswordPaper)

namespace engine {
// An expansion only names a class, so UNIT(office, Bin) becomes an incomplete office::Bin. That is
// enough here because the unit types serve purely as template arguments of declarationOf; no
// unit's header has to be included to register it.
#define FORWARD(ns, Name)                                                                          \
    namespace ns {                                                                                 \
    class Name;                                                                                    \
    }
// Expanded inside engine and not inside routes, so the names land in engine::office and
// engine::stage. The later expansions write ns::Name from within engine::routes and find those
// namespaces by looking outward.
BIMLOW_UNITS(FORWARD)
#undef FORWARD
} // namespace engine

namespace engine::routes {

// The primary template in the header has no body, so each unit must supply its own specialization.
// A unit that is listed but defines none compiles here and then fails at link time, when kUnits
// needs its address.
#define DECLARED(ns, Name) template <> const UnitDeclaration& declarationOf<ns::Name>();
// These declarations have to come before kUnits takes the addresses: C++ requires an explicit
// specialization to be declared before the first use that would otherwise instantiate the
// template.
BIMLOW_UNITS(DECLARED)
#undef DECLARED

// The world's own rows: the wall overview, and the slider's drag sound of view 38.
template <> const UnitDeclaration& declarationOf<wereld1>() {
    using namespace words;
    // The arrays are static because UnitDeclaration holds spans, which point at rows without
    // owning them. With automatic storage, the declaration handed back would refer to rows that
    // died with the call.
    static constexpr ObjectRow setUp[] = {
        {W, 98, OWN(makeWalls)},
    };
    // Placed in group 2, so it is looked up after group 1 has had its turn. The world is also
    // registered last, so a group 2 row of an earlier unit that accepts object 1 in view 38 would
    // be found before this one.
    static constexpr ObjectRow everyFrameAfter[] = {
        {38, 1, SLIDER},
    };
    // Parts not named here stay empty spans, and a Joined over taps or text steps past the world
    // without yielding anything. Designators must follow the member order of UnitDeclaration, so a
    // new part goes in at its declared place.
    static constexpr UnitDeclaration unit{.setUp = setUp, .everyFrameAfter = everyFrameAfter};
    return unit;
}

namespace {

// Stringizing and literal joining build the name: UNIT(office, Bin) gives {"office::Bin",
// &declarationOf<office::Bin>}. The trailing comma is part of the macro, which lets the world's
// entry follow the list directly in the array below.
#define ENTRY(ns, Name) {#ns "::" #Name, &declarationOf<ns::Name>},
// Array order is join order, so moving a line in BIMLOW_UNITS moves that unit's rows in every
// table, and the world's rows come after those of the listed units. The entries hold function
// addresses instead of declarations, so the table is a compile-time constant and does not depend
// on the order in which other source files initialize their statics.
constexpr RegisteredUnit kUnits[] = {BIMLOW_UNITS(ENTRY){"wereld1", &declarationOf<wereld1>}};
#undef ENTRY

} // namespace

// The span refers to an array with static storage, so it stays valid for the whole run. Joined
// iterators call this again while they move and use its size as their end position, so the list
// has to stay fixed during a walk.
std::span<const RegisteredUnit> units() {
    return kUnits;
}

// Decides whether a row written for rowPosition covers the view the player is in. The two special
// values are handled before plain equality: a row for 38 takes view 38 alone, a kWalls row takes
// view 3 but not 5, and a kAnyPosition row takes both.
bool matchesPosition(int rowPosition, int position) {
    if (rowPosition == kAnyPosition) return true;
    // Returns the range test outright, so a kWalls row does not match position 0 even though
    // kWalls itself is 0. Falling through to the equality below would let it.
    if (rowPosition == kWalls) return position >= 1 && position <= 4;
    return rowPosition == position;
}

// There is one wildcard and no group value here, unlike for positions: a row for object 0 matches
// number 0 and nothing else.
bool matchesObject(int rowObject, int objectNumber) {
    return rowObject == kAnyObject || rowObject == objectNumber;
}

// Nothing is copied or merged: the result holds just a pointer to the member, and its iterators
// read the units' own rows. If the first unit declares two taps, the second none and the third
// one, the walk visits (0,0), (0,1), (2,0) as unit and row, then ends. Since the first matching
// row decides, callers must keep this order.
Joined<TapRow> tapRows() {
    return Joined<TapRow>(&UnitDeclaration::taps);
}

// setUp, everyFrame and everyFrameAfter have the same row type, so the compiler accepts any of the
// three here. A mix-up among them shows only at run time, whereas naming taps or text would not
// compile.
Joined<ObjectRow> setUpRows() {
    return Joined<ObjectRow>(&UnitDeclaration::setUp);
}

// Group numbers are 1 and 2, not zero-based. Each call yields one group's rows, so a caller that
// wants both has to ask twice, in that order.
Joined<ObjectRow> updateRows(int group) {
    if (group == 1) return Joined<ObjectRow>(&UnitDeclaration::everyFrame);
    if (group == 2) return Joined<ObjectRow>(&UnitDeclaration::everyFrameAfter);
    // Any other group number gives an empty table: with a null member pointer begin() returns
    // end(), so a loop over it runs zero times and no declaration is read.
    return Joined<ObjectRow>(nullptr);
}

// Units without keyboard text leave this part empty and are skipped by the iterator, so the walk
// meets just the few rows that exist.
Joined<TextRow> textRows() {
    return Joined<TextRow>(&UnitDeclaration::text);
}

// A miniature's rank follows its unit's line in BIMLOW_UNITS, then its place within that unit.
// Reordering the list therefore also changes which miniature is found first.
Joined<MiniatureRow> miniatureRows() {
    return Joined<MiniatureRow>(&UnitDeclaration::miniatures);
}

// The number of rows is not the number of keys: one numbered row with first 1 and last 3 stands
// for three keys. A reader has to expand each row by its kind.
Joined<StatusReset> statusResets() {
    return Joined<StatusReset>(&UnitDeclaration::resets);
}

// An object may have several rows for different frame ranges. They come out in the order its unit
// wrote them, so a narrow range has to stand before a wider one that overlaps it.
Joined<TapPart> tapParts() {
    return Joined<TapPart>(&UnitDeclaration::tapParts);
}

} // namespace engine::routes
