// The route tables as they were written before the units declared their own rows, kept
// for one check that the joined tables take every tap, set-up and frame as they did.
#include "engine/UnitDeclaration.h"
#include "world/office/AutomatonExhibit.h"
#include "world/office/Bin.h"
#include "world/office/BrannikDesk.h"
#include "world/office/Bureau.h"
#include "world/office/CakeCart.h"
#include "world/office/ClockExhibit.h"
#include "world/office/CoffeeMachine.h"
#include "world/office/ComicExhibit.h"
#include "world/office/Decorations.h"
#include "world/office/Entrance.h"
#include "world/office/FakeEnding.h"
#include "world/office/FloorFinds.h"
#include "world/office/GiftBox.h"
#include "world/office/Globe.h"
#include "world/office/Grill.h"
#include "world/office/HiddenCards.h"
#include "world/office/IlvanaDesk.h"
#include "world/office/Kettle.h"
#include "world/office/Keyboard.h"
#include "world/office/Kitchen.h"
#include "world/office/LampAndBlinds.h"
#include "world/office/Laptop.h"
#include "world/office/LaptopDesk.h"
#include "world/office/Letters.h"
#include "world/office/NelvaryPapers.h"
#include "world/office/Paintings.h"
#include "world/office/Party.h"
#include "world/office/PasswordPaper.h"
#include "world/office/PervinDesk.h"
#include "world/office/Plant.h"
#include "world/office/PlushiesExhibit.h"
#include "world/office/ProgrammingScreen.h"
#include "world/office/RecordPlayerExhibit.h"
#include "world/office/RotaryPhone.h"
#include "world/office/RugScene.h"
#include "world/office/Safe.h"
#include "world/office/SelwykDesk.h"
#include "world/office/Shelf.h"
#include "world/office/SlidePuzzle.h"
#include "world/office/SmallExhibits.h"
#include "world/office/Smartphone.h"
#include "world/office/Smoke.h"
#include "world/office/StorageRoom.h"
#include "world/office/TelevisionExhibit.h"
#include "world/office/VideoPlayerExhibit.h"
#include "world/office/Visitors.h"
#include "world/office/Whiteboard.h"
#include "world/office/WrappedRecord.h"
#include "world/stage/BalloonTrick.h"
#include "world/stage/BoxesTrick.h"
#include "world/stage/CardTrick.h"
#include "world/stage/CountingTrick.h"
#include "world/stage/CrashTrick.h"
#include "world/stage/DierenTrick.h"
#include "world/stage/DoorView.h"
#include "world/stage/Finale.h"
#include "world/stage/FlowerTrick.h"
#include "world/stage/HatMaze.h"
#include "world/stage/HatsTrick.h"
#include "world/stage/LampenTrick.h"
#include "world/stage/PheasantTrick.h"
#include "world/stage/PigeonTrick.h"
#include "world/stage/Podium.h"
#include "world/stage/SpiegelTrick.h"
#include "world/stage/SwitcherTrick.h"
#include "world/stage/SwordsTrick.h"
#include "world/stage/ThingsTrick.h"
#include "world/stage/ThrowerTrick.h"
#include "world/stage/TigerTrick.h"
#include "world/stage/WatertankTrick.h"

#include <span>

#undef CLICK
#undef CARD
#undef MOVE
#undef STOP
#undef MAKE
#undef OWN
#undef TYPED
#undef ERASED

namespace engine::routes::old {
namespace {
using namespace words;
// Builds the action of a tap row from a unit and one of its methods. CLICK(office::Bin,
// clickVuilnis) becomes call(&tapOn<office::Bin, &office::Bin::clickVuilnis>, "clickVuilnis"). The
// method is a template argument, so a misspelt name fails to compile instead of leaving a dead
// row. The text comes from the same word, so renaming a method renames it in the row too; it
// leaves out the unit. The #undef lines above are needed because a macro of the same name from a
// header, with a different body, would clash with these definitions.
#define CLICK(Unit, fn) call(&tapOn<Unit, &Unit::fn>, #fn)
// Differs from CLICK in both halves: the method goes through objectOn, the adapter that MAKE uses
// for set-up handlers, and the action is made by callObjectOnly. A method written for set-up style
// calls therefore needs CARD in a tap row, while one written for taps needs CLICK. The rows for
// positions 101 and 102 use it, both with clickAchievementCard, so that one method serves two
// views.
#define CARD(Unit, fn) callObjectOnly(&objectOn<Unit, &Unit::fn>, #fn)
// The argument is used twice, as a value and as text: MOVE(65) becomes moveTo(65, "move " "65"),
// and the compiler joins the two neighbouring literals into "move 65". The # operator takes the
// argument as it is spelled, without expanding it, so a named constant would put its name into the
// text instead of its number. Write the position as a plain number to keep the texts alike.
#define MOVE(position) moveTo(position, "move " #position)
// An action that carries neither a method nor a position, written without parentheses in the row.
// It is used for object 58 under the condition peopleWaiting, directly above the `always` row for
// the same object that moves to 58. Keep that pair together and in that order, as with the other
// objects that have a conditional row followed by an `always` row.
#define STOP stopHere()
// Expands to two initialisers with a comma between them, the adapted method and its name, so {12,
// 1, MAKE(stage::CardTrick, makeCardsSmall)} fills four places of an ObjectRow. The expansion must
// stay without parentheses: inside them the comma would become an operator that discards the
// function and leaves just the name. The frame tables use it as well, so despite its name it also
// wraps update methods such as updateTijger.
#define MAKE(Unit, fn) &objectOn<Unit, &Unit::fn>, #fn
// For methods of wereld1 itself, where no unit has to be named: worldOn takes just the method.
// Like MAKE it yields the function and its name as two initialisers, so both can stand in the same
// table. It serves makeWalls in the set-up rows and updateSlider in the second frame group, where
// nine views share that one method.
#define OWN(fn) &worldOn<&wereld1::fn>, #fn
// Yields the adapted function alone, with no name after it, since a TextRow is filled with a
// position, an object and two functions. It goes through typedOn, a different adapter from the one
// ERASED uses, so the two cannot be exchanged in a row.
#define TYPED(Unit, fn) &typedOn<Unit, &Unit::fn>
// Uses the same adapter as MAKE but leaves out the name. In an ObjectRow it would fill one place
// too few, and MAKE in a TextRow would put a text where the row ends, so each macro belongs to its
// own kind of table.
#define ERASED(Unit, fn) &objectOn<Unit, &Unit::fn>

// Taps: position, object, which taps, further condition, action.
constexpr TapRow kTapRows[] = {
    {3, 1, R, always, CLICK(office::LaptopDesk, clickTafel)},
    {8, 1, R, always, MOVE(10)},
    {7, 1, PR, always, CLICK(office::Laptop, clickLaptop)},
    {10, ANY, PR, always, CLICK(stage::Podium, clickPodium)},
    {11, ANY, PR, always, CLICK(stage::BalloonTrick, clickBalloon)},
    {12, ANY, R, always, CLICK(stage::CardTrick, clickCardsSmall)},
    {13, ANY, R, always, CLICK(stage::CardTrick, clickCards)},
    {16, ANY, PR, always, CLICK(stage::HatsTrick, clickHats)},
    {18, ANY, PR, always, CLICK(stage::FlowerTrick, clickFlowerBimlow)},
    {19, ANY, PR, always, CLICK(stage::FlowerTrick, clickFlowers)},
    {22, ANY, R, always, CLICK(stage::CountingTrick, clickTellen)},
    {24, ANY, PR, always, CLICK(stage::TigerTrick, clickTijger)},
    {26, ANY, PR, always, CLICK(stage::BoxesTrick, clickBoxes)},
    {28, ANY, PR, always, CLICK(stage::SwordsTrick, clickSwords)},
    {30, ANY, PR, always, CLICK(stage::DoorView, clickDeur)},
    {35, ANY, R, always, CLICK(stage::ThingsTrick, clickSpullen)},
    {33, ANY, PR, always, CLICK(stage::CrashTrick, clickCrash)},
    {40, ANY, PR, always, CLICK(stage::ThrowerTrick, clickGooier)},
    {42, ANY, PR, always, CLICK(stage::LampenTrick, clickLampen)},
    {44, ANY, PR, always, CLICK(stage::DierenTrick, clickDieren)},
    {W, 65, R, always, MOVE(65)},
    {65, 1, R, always, CLICK(office::SelwykDesk, clickSelwyk)},
    {W, 51, R, onPlant, MOVE(92)},
    {W, 51, R, always, MOVE(51)},
    {51, 1, R, always, CLICK(office::Kitchen, clickKeuken)},
    {W, 53, R, always, MOVE(53)},
    {53, 1, PR, always, CLICK(office::Bin, clickVuilnis)},
    {W, 55, R, onDoors, MOVE(56)},
    {W, 55, R, onShownGift, MOVE(87)},
    {W, 55, R, always, MOVE(55)},
    {55, 1, PR, always, CLICK(office::Shelf, clickStellage)},
    {56, 1, PR, always, CLICK(office::Shelf, clickStellage)},
    {W, 57, R, always, MOVE(57)},
    {57, 1, PR, always, CLICK(office::Whiteboard, clickWhiteboard)},
    {52, 1, R, always, CLICK(office::CoffeeMachine, clickKoffie)},
    {52, 2, PR, always, CLICK(office::Kettle, clickWaterkoker)},
    {W, 60, R, always, MOVE(60)},
    {60, 1, R, always, CLICK(office::BrannikDesk, clickBrannik)},
    {W, 59, R, always, CLICK(office::Entrance, clickIngang)},
    {W, 62, R, always, MOVE(62)},
    {62, 1, PR, always, CLICK(office::Smartphone, clickPhone)},
    {59, 1, PR, always, CLICK(office::Entrance, clickDelivery)},
    {W, 67, R, always, MOVE(67)},
    {67, 1, R, always, CLICK(office::RecordPlayerExhibit, clickPlatenspeler)},
    {47, 1, PR, always, CLICK(stage::PheasantTrick, clickPheasant)},
    {36, 1, PR, always, CLICK(stage::WatertankTrick, clickWatertank)},
    {31, 1, PR, always, CLICK(stage::HatMaze, clickDuif)},
    {34, 1, R, always, CLICK(stage::SwitcherTrick, clickWisselaar)},
    {37, 1, R, always, CLICK(stage::PigeonTrick, clickPigeon)},
    {69, 1, PR, always, CLICK(office::ClockExhibit, clickKlok)},
    {70, 1, PR, always, CLICK(office::CrowMaskExhibit, clickMask)},
    {71, 1, R, always, CLICK(office::VideoPlayerExhibit, clickSpeler)},
    {72, 1, PR, always, CLICK(office::ValmeyreExhibit, clickValmeyrePaiting)},
    {73, 1, PR, always, CLICK(office::TessaryExhibit, clickTessary)},
    {74, 1, PR, always, CLICK(office::ComicExhibit, clickComic)},
    {W, 82, R, always, MOVE(82)},
    {W, 83, R, always, MOVE(83)},
    {82, 1, R, always, CLICK(office::Paintings, clickPainting1)},
    {83, 1, R, always, CLICK(office::Paintings, clickPainting2)},
    {W, 66, R, always, MOVE(66)},
    {66, 1, R, always, CLICK(office::Chair, clickStoel)},
    {W, 91, R, always, CLICK(office::LampAndBlinds, clickRaam)},
    {W, 92, R, always, CLICK(office::LampAndBlinds, clickRaam)},
    {W, 93, R, always, CLICK(office::LampAndBlinds, clickRaam)},
    {W, 76, R, always, MOVE(76)},
    {76, 1, PR, always, CLICK(office::SlidePuzzle, clickPaintings)},
    {W, 79, R, always, MOVE(79)},
    {79, 1, PR, always, CLICK(office::SlidePuzzle, clickPaintings)},
    {W, 85, R, hasDorrin, MOVE(90)},
    {W, 85, R, firstFrame, MOVE(85)},
    {W, 85, R, laterFrame, MOVE(86)},
    {85, 1, PR, always, CLICK(office::StorageRoom, clickKlink)},
    {86, 1, PR, always, CLICK(office::StorageRoom, clickStorage)},
    {W, 27, R, always, CLICK(office::FloorKnife, clickMesgrond)},
    {W, 87, R, always, MOVE(87)},
    {W, 44, R, always, CLICK(office::RugScene, clickKleed)},
    {61, 1, PR, always, CLICK(office::ProgrammingScreen, clickScherm)},
    {54, 1, PR, always, CLICK(office::Grill, clickGrill)},
    {W, 77, R, always, MOVE(77)},
    {W, 10, R, always, CLICK(office::Smoke, clickRook)},
    {W, 75, R, always, CLICK(office::Smoke, clickCrowBrannik)},
    {81, 1, PR, always, CLICK(office::FakeEnding, clickEindscherm)},
    {W, 5, R, always, CLICK(office::CakeCart, clickSmallCake)},
    {77, 1, R, always, CLICK(office::Party, clickCake)},
    {W, 63, R, always, MOVE(63)},
    {63, 1, R, always, CLICK(office::IlvanaDesk, clickIlvana)},
    {W, 78, R, always, MOVE(78)},
    {W, 21, R, always, CLICK(office::Decorations, clickVlaggetjes)},
    {90, 1, R, always, CLICK(office::Dorrin, clickDorrin)},
    {W, 9, R, always, CLICK(office::Decorations, clickBallonnen)},
    {92, 1, PR, always, CLICK(office::Plant, clickPlant)},
    {84, 1, PR, always, CLICK(office::Safe, clickKluis)},
    {87, 1, R, always, CLICK(office::WrappedRecord, clickPlaatCadeau)},
    {29, 1, PR, always, CLICK(stage::Finale, clickGat)},
    {94, 1, PR, always, CLICK(office::Keyboard, clickToetsenbord)},
    {75, 1, PR, always, CLICK(office::PlushiesExhibit, clickPlushies)},
    {W, 11, PR, always, CLICK(office::LampAndBlinds, clickTlLamp)},
    {W, 31, R, shown, MOVE(101)},
    {W, 32, R, shown, MOVE(102)},
    {101, 1, R, always, CARD(office::HiddenCards, clickAchievementCard)},
    {102, 1, R, always, CARD(office::HiddenCards, clickAchievementCard)},
    {104, 1, PR, always, CLICK(office::AutomatonExhibit, clickAutomata)},
    {105, 1, R, always, CLICK(office::TelevisionExhibit, clickTv)},
    {48, 1, PR, always, CLICK(stage::SpiegelTrick, clickSpiegel)},
    {W, 58, R, peopleWaiting, STOP},
    {W, 58, R, always, MOVE(58)},
    {58, 1, R, always, CLICK(office::PervinDesk, clickLegeTafel)},
    {100, 1, PR, always, CLICK(office::PervinsCards, clickKaartjes)},
    {88, 1, PR, always, CLICK(office::NelvaryPapers, clickNelvary)},
    {78, 1, R, always, CLICK(office::Globe, clickGlobe)},
    {W, 17, R, always, MOVE(107)},
    {107, 1, R, always, CLICK(office::RotaryPhone, clickTelefoon)},
    {108, 1, PR, always, CLICK(office::RotaryPhone, clickDraaien)},
    {112, 1, R, always, CLICK(office::GiftBox, clickDoos)},
    {111, 1, PR, always, CLICK(office::Envelope, clickEnvelop)},
    {W, 80, R, always, MOVE(80)},
    {80, 1, R, always, CLICK(office::FanArtExhibit, clickFanart)},
    {68, 1, R, always, CLICK(office::TinExhibit, clickBlik)},
    {103, 1, R, always, CLICK(office::Ulvard, clickUlvard)},
};

// Set-up of each object of a new view: position, object, handler.
constexpr ObjectRow kSetUpRows[] = {
    {10, ANY, MAKE(stage::Podium, makePodium)},
    {11, 1, MAKE(stage::BalloonTrick, makeBalloon)},
    {12, 1, MAKE(stage::CardTrick, makeCardsSmall)},
    {13, 1, MAKE(stage::CardTrick, makeCards)},
    {16, 1, MAKE(stage::HatsTrick, makeHats)},
    {19, 1, MAKE(stage::FlowerTrick, makeFlowers)},
    {24, 1, MAKE(stage::TigerTrick, makeTijger)},
    {26, 1, MAKE(stage::BoxesTrick, makeBoxes)},
    {28, 1, MAKE(stage::SwordsTrick, makeSwords)},
    {30, 1, MAKE(stage::DoorView, makeDeur)},
    {33, 1, MAKE(stage::CrashTrick, makeCrash)},
    {35, 1, MAKE(stage::ThingsTrick, makeSpullen)},
    {40, 1, MAKE(stage::ThrowerTrick, makeGooier)},
    {42, 1, MAKE(stage::LampenTrick, makeLampen)},
    {44, 1, MAKE(stage::DierenTrick, makeDieren)},
    {51, 1, MAKE(office::Kitchen, makeKeuken)},
    {ANYWHERE, 51, MAKE(office::Kitchen, makeKeuken)},
    {55, 1, MAKE(office::Shelf, makeStellage)},
    {56, 1, MAKE(office::Shelf, makeStellage)},
    {ANYWHERE, 55, MAKE(office::Shelf, makeStellage)},
    {52, 1, MAKE(office::CoffeeMachine, makeKoffie)},
    {52, 2, MAKE(office::Kettle, makeWaterkoker)},
    {7, 1, MAKE(office::Laptop, makeLaptop)},
    {57, 1, MAKE(office::Whiteboard, makeWhiteboard)},
    {ANYWHERE, 57, MAKE(office::Whiteboard, makeWhiteboard)},
    {ANYWHERE, 59, MAKE(office::Entrance, makeIngang)},
    {3, 1, MAKE(office::LaptopDesk, makeTafel)},
    {59, 1, MAKE(office::Entrance, makeDelivery)},
    {67, 1, MAKE(office::RecordPlayerExhibit, makePlatenspeler)},
    {47, 1, MAKE(stage::PheasantTrick, makePheasant)},
    {36, 1, MAKE(stage::WatertankTrick, makeWatertank)},
    {31, 1, MAKE(stage::HatMaze, makeDuif)},
    {34, 1, MAKE(stage::SwitcherTrick, makeWisselaar)},
    {37, 1, MAKE(stage::PigeonTrick, makePigeon)},
    {69, 1, MAKE(office::ClockExhibit, makeKlok)},
    {70, 1, MAKE(office::CrowMaskExhibit, makeMask)},
    {71, 1, MAKE(office::VideoPlayerExhibit, makeSpeler)},
    {72, 1, MAKE(office::ValmeyreExhibit, makeValmeyrePainting)},
    {73, 1, MAKE(office::TessaryExhibit, makeTessary)},
    {74, 1, MAKE(office::ComicExhibit, makeComic)},
    {ANYWHERE, 91, MAKE(office::LampAndBlinds, makeRaam)},
    {ANYWHERE, 92, MAKE(office::LampAndBlinds, makeRaam)},
    {ANYWHERE, 93, MAKE(office::LampAndBlinds, makeRaam)},
    {W, 79, MAKE(office::SlidePuzzle, makePaintings)},
    {79, 1, MAKE(office::SlidePuzzle, makePaintings)},
    {W, 76, MAKE(office::SlidePuzzle, makePaintings)},
    {76, 1, MAKE(office::SlidePuzzle, makePaintings)},
    {W, 27, MAKE(office::FloorKnife, makeMesgrond)},
    {W, 87, MAKE(office::FloorGift, makeBriefgrond)},
    {W, 66, MAKE(office::Chair, makeStoel)},
    {66, 1, MAKE(office::Chair, makeStoel)},
    {110, 1, MAKE(office::Letter, makeBrief)},
    {W, 60, MAKE(office::BrannikDesk, makeBrannik)},
    {60, 1, MAKE(office::BrannikDesk, makeBrannik)},
    {W, 85, MAKE(office::StorageRoom, makeStorage)},
    {86, 1, MAKE(office::StorageRoom, makeStorage)},
    {W, 53, MAKE(office::Bin, makeVuilnis)},
    {53, 1, MAKE(office::Bin, makeVuilnis)},
    {61, 1, MAKE(office::ProgrammingScreen, makeScherm)},
    {54, 1, MAKE(office::Grill, makeGrill)},
    {W, 77, MAKE(office::Party, makeCrowd)},
    {77, 2, MAKE(office::Party, makeCrowd)},
    {W, 65, MAKE(office::SelwykDesk, makeSelwyk)},
    {65, 1, MAKE(office::SelwykDesk, makeSelwyk)},
    {W, 94, MAKE(office::Party, makeOffice)},
    {W, 62, MAKE(office::Smartphone, makePhoneSmall)},
    {62, 1, MAKE(office::Smartphone, makePhone)},
    {W, 10, MAKE(office::Smoke, makeRook)},
    {W, 75, MAKE(office::Smoke, makeCrowBrannik)},
    {W, 44, MAKE(office::RugScene, makeKleed)},
    {W, 63, MAKE(office::IlvanaDesk, makeIlvana)},
    {63, 1, MAKE(office::IlvanaDesk, makeIlvana)},
    {W, 61, MAKE(office::Bureau, makeBureau)},
    {W, 5, MAKE(office::CakeCart, makeCake)},
    {77, 1, MAKE(office::Party, makeCake)},
    {W, 21, MAKE(office::Decorations, makeVlaggetjes)},
    {82, 1, MAKE(office::Paintings, makePainting1)},
    {W, 82, MAKE(office::Paintings, makePainting2)},
    {83, 1, MAKE(office::Paintings, makePainting2)},
    {W, 83, MAKE(office::Paintings, makePainting2)},
    {80, 1, MAKE(office::FanArtExhibit, makeFanart)},
    {W, 80, MAKE(office::FanArtExhibit, makeFanart)},
    {90, 1, MAKE(office::Dorrin, makeDorrin)},
    {W, 9, MAKE(office::Decorations, makeBallonnen)},
    {84, 1, MAKE(office::Safe, makeKluis)},
    {W, 98, OWN(makeWalls)},
    {94, 1, MAKE(office::Keyboard, makeToetsenbord)},
    {75, 1, MAKE(office::PlushiesExhibit, makePlushies)},
    {W, 31, MAKE(office::LampAndBlinds, makeCardKlein1)},
    {W, 32, MAKE(office::LampAndBlinds, makeCardKlein2)},
    {101, 1, MAKE(office::LampAndBlinds, makeCardGround1)},
    {102, 1, MAKE(office::LampAndBlinds, makeCardGround2)},
    {104, 1, MAKE(office::AutomatonExhibit, makeAutomata)},
    {105, 1, MAKE(office::TelevisionExhibit, makeTv)},
    {103, 1, MAKE(office::Ulvard, makeUlvard)},
    {48, 1, MAKE(stage::SpiegelTrick, makeSpiegel)},
    {106, 1, MAKE(office::StatuetteExhibit, makeBeeldje)},
    {100, 1, MAKE(office::PervinsCards, makeKaartjes)},
    {81, 1, MAKE(office::FakeEnding, makeEindscherm)},
    {22, 1, MAKE(stage::CountingTrick, makeTellen)},
    {89, 1, MAKE(office::PasswordPaper, makePasswordPaper)},
    {29, 1, MAKE(stage::Finale, makeGat)},
    {58, 1, MAKE(office::PervinDesk, makeLegeTafel)},
    {1, 58, MAKE(office::PervinDesk, makeLegeTafel)},
    {78, 1, MAKE(office::Globe, makeGlobe)},
    {W, 78, MAKE(office::Globe, makeGlobe)},
    {108, 1, MAKE(office::RotaryPhone, makeDraaien)},
    {107, 1, MAKE(office::RotaryPhone, makeTelefoon)},
    {112, 1, MAKE(office::GiftBox, makeDoos)},
    {W, 18, MAKE(office::SelwykDesk, makeDeermask)},
    {68, 1, MAKE(office::TinExhibit, makeBlik)},
};

// Every frame, group 1: at most one of these runs.
// clang-format off
constexpr ObjectRow kUpdateGroup1[] = {
    {19, 1, MAKE(stage::FlowerTrick, updateFlowers)},
    {24, 1, MAKE(stage::TigerTrick, updateTijger)},
    {40, 1, MAKE(stage::ThrowerTrick, updateGooier)},
    {52, 2, MAKE(office::Kettle, updateWaterkoker)},
    {31, 1, MAKE(stage::HatMaze, updateDuif)},
    {71, 1, MAKE(office::VideoPlayerExhibit, updateSpeler)},
};

// Every frame, group 2, after group 1: at most one of these runs. The first rows are the
// views with a slider, which all share the toolkit's drag sound.
constexpr ObjectRow kUpdateGroup2[] = {
    {19, 1, OWN(updateSlider)},
    {54, 1, OWN(updateSlider)},
    {79, 1, OWN(updateSlider)},
    {56, 1, OWN(updateSlider)},
    {7, 1, OWN(updateSlider)},
    {38, 1, OWN(updateSlider)},
    {69, 1, OWN(updateSlider)},
    {88, 1, OWN(updateSlider)},
    {100, 1, OWN(updateSlider)},
    {104, 1, MAKE(office::AutomatonExhibit, updateAutomata)},
    {67, 1, MAKE(office::RecordPlayerExhibit, updatePlatenspeler)},
    {26, 1, MAKE(stage::BoxesTrick, updateBoxes)},
    {90, 1, MAKE(office::Dorrin, updateDorrin)},
};
// clang-format on

#define TYPED(Unit, fn) &typedOn<Unit, &Unit::fn>
// TYPED and ERASED are defined a second time here, with the same bodies as at the top. The
// language accepts a repeated definition as long as its tokens match the first. A change to one
// copy must therefore be made in the other as well, or the compiler reports a conflicting
// redefinition.
#define ERASED(Unit, fn) &objectOn<Unit, &Unit::fn>

// The function for typing comes first and the one for erasing second; the places in the row decide
// their roles, not the names. Position 94, object 1 also has a tap row and a set-up row, so the
// same view appears in three tables, and a change of its number has to reach all of them.
constexpr TextRow kTextRows[] = {
    {94, 1, TYPED(office::Keyboard, typeToetsenbord), ERASED(office::Keyboard, eraseToetsenbord)},
};

} // namespace

// This and the three functions below stand outside the unnamed namespace, so other sources can
// call them while the arrays stay private to this one. The span keeps the order of the table,
// which matters for comparing objects with several rows: object 55 lists onDoors (to 56), then
// onShownGift (to 87), then `always` (to 55). Sorting the rows or dropping seeming duplicates
// would lose that order.
std::span<const TapRow> tapRows() {
    // The array converts to a span that takes its length from the array's type, so a new row needs
    // no count changed. No rows are copied. The array lives as long as the program, so a caller
    // may keep the span.
    return kTapRows;
}
// One method can appear in several rows: makeKeuken is listed for position 51, object 1 and for
// object 51 at ANYWHERE. The position and object belong to the key of a row, so a check that
// compared method names alone would take such rows for one another.
std::span<const ObjectRow> setUpRows() {
    return kSetUpRows;
}
// The groups are kept apart because at most one row runs in each. Position 19, object 1 is in
// both, with updateFlowers in the first and updateSlider in the second; in a single group one of
// them would no longer run. Group 1 is chosen by the number 1, and any other number, 0 and 3
// included, gives group 2, so a caller that counts groups has to stop at 2 by itself.
std::span<const ObjectRow> updateRows(int group) {
    // Both branches name the span type because the arrays differ in length, 6 rows against 13.
    // Left as arrays, they would turn into plain pointers in the conditional expression, and the
    // length that the span needs would be lost.
    return group == 1 ? std::span<const ObjectRow>(kUpdateGroup1)
                      : std::span<const ObjectRow>(kUpdateGroup2);
}
// Holds the functions for typed and erased text, apart from the tap rows because a TextRow pairs
// two functions and has neither a condition nor a name.
std::span<const TextRow> textRows() {
    // The span has a length of one at present, taken from the array, so callers should loop over
    // it and not read a fixed row.
    return kTextRows;
}

} // namespace engine::routes::old
