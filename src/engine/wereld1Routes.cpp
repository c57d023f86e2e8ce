#include "wereld1Routes.h"

#include "wereld1.h"

namespace engine::routes {

namespace {

using enum When;
constexpr int W = kWalls;
constexpr int ANY = kAnyObject;
constexpr int ANYWHERE = kAnyPosition;
constexpr Taps R = Taps::release;
constexpr Taps PR = Taps::pressAndRelease;

constexpr TapAction call(TapHandler handler, std::string_view name) {
    return {TapAction::Kind::handler, handler, nullptr, 0, name};
}
constexpr TapAction callObjectOnly(ObjectHandler handler, std::string_view name) {
    return {TapAction::Kind::objectOnly, nullptr, handler, 0, name};
}
constexpr TapAction stopHere() {
    return {TapAction::Kind::stop, nullptr, nullptr, 0, "stop"};
}
constexpr TapAction moveTo(int position, std::string_view name) {
    return {TapAction::Kind::move, nullptr, nullptr, position, name};
}

// Each action is spelled once, so a handler and the name recorded for it cannot drift apart.
#define CLICK(fn) call(&wereld1::fn, #fn)
#define CARD(fn) callObjectOnly(&wereld1::fn, #fn)
#define MOVE(position) moveTo(position, "move " #position)
#define STOP stopHere()
#define MAKE(fn) &wereld1::fn, #fn

// Taps: position, object, which taps, further condition, action.
constexpr TapRow kTapRows[] = {
    {3, 1, R, always, CLICK(clickTafel)},
    {8, 1, R, always, MOVE(10)},
    {7, 1, PR, always, CLICK(clickLaptop)},
    {10, ANY, PR, always, CLICK(clickPodium)},
    {11, ANY, PR, always, CLICK(clickBalloon)},
    {12, ANY, R, always, CLICK(clickCardsSmall)},
    {13, ANY, R, always, CLICK(clickCards)},
    {16, ANY, PR, always, CLICK(clickHats)},
    {18, ANY, PR, always, CLICK(clickFlowerBimlow)},
    {19, ANY, PR, always, CLICK(clickFlowers)},
    {22, ANY, R, always, CLICK(clickTellen)},
    {24, ANY, PR, always, CLICK(clickTijger)},
    {26, ANY, PR, always, CLICK(clickBoxes)},
    {28, ANY, PR, always, CLICK(clickSwords)},
    {30, ANY, PR, always, CLICK(clickDeur)},
    {35, ANY, R, always, CLICK(clickSpullen)},
    {33, ANY, PR, always, CLICK(clickCrash)},
    {40, ANY, PR, always, CLICK(clickGooier)},
    {42, ANY, PR, always, CLICK(clickLampen)},
    {44, ANY, PR, always, CLICK(clickDieren)},
    {W, 65, R, always, MOVE(65)},
    {65, 1, R, always, CLICK(clickSelwyk)},
    {W, 51, R, onPlant, MOVE(92)},
    {W, 51, R, always, MOVE(51)},
    {51, 1, R, always, CLICK(clickKeuken)},
    {W, 53, R, always, MOVE(53)},
    {53, 1, PR, always, CLICK(clickVuilnis)},
    {W, 55, R, onDoors, MOVE(56)},
    {W, 55, R, onShownGift, MOVE(87)},
    {W, 55, R, always, MOVE(55)},
    {55, 1, PR, always, CLICK(clickStellage)},
    {56, 1, PR, always, CLICK(clickStellage)},
    {W, 57, R, always, MOVE(57)},
    {57, 1, PR, always, CLICK(clickWhiteboard)},
    {52, 1, R, always, CLICK(clickKoffie)},
    {52, 2, PR, always, CLICK(clickWaterkoker)},
    {W, 60, R, always, MOVE(60)},
    {60, 1, R, always, CLICK(clickBrannik)},
    {W, 59, R, always, CLICK(clickIngang)},
    {W, 62, R, always, MOVE(62)},
    {62, 1, PR, always, CLICK(clickPhone)},
    {59, 1, PR, always, CLICK(clickDelivery)},
    {W, 67, R, always, MOVE(67)},
    {67, 1, R, always, CLICK(clickPlatenspeler)},
    {47, 1, PR, always, CLICK(clickPheasant)},
    {36, 1, PR, always, CLICK(clickWatertank)},
    {31, 1, PR, always, CLICK(clickDuif)},
    {34, 1, R, always, CLICK(clickWisselaar)},
    {37, 1, R, always, CLICK(clickPigeon)},
    {69, 1, PR, always, CLICK(clickKlok)},
    {70, 1, PR, always, CLICK(clickMask)},
    {71, 1, R, always, CLICK(clickSpeler)},
    {72, 1, PR, always, CLICK(clickValmeyrePaiting)},
    {73, 1, PR, always, CLICK(clickTessary)},
    {74, 1, PR, always, CLICK(clickComic)},
    {W, 82, R, always, MOVE(82)},
    {W, 83, R, always, MOVE(83)},
    {82, 1, R, always, CLICK(clickPainting1)},
    {83, 1, R, always, CLICK(clickPainting2)},
    {W, 66, R, always, MOVE(66)},
    {66, 1, R, always, CLICK(clickStoel)},
    {W, 91, R, always, CLICK(clickRaam)},
    {W, 92, R, always, CLICK(clickRaam)},
    {W, 93, R, always, CLICK(clickRaam)},
    {W, 76, R, always, MOVE(76)},
    {76, 1, PR, always, CLICK(clickPaintings)},
    {W, 79, R, always, MOVE(79)},
    {79, 1, PR, always, CLICK(clickPaintings)},
    {W, 85, R, hasDorrin, MOVE(90)},
    {W, 85, R, firstFrame, MOVE(85)},
    {W, 85, R, laterFrame, MOVE(86)},
    {85, 1, PR, always, CLICK(clickKlink)},
    {86, 1, PR, always, CLICK(clickStorage)},
    {W, 27, R, always, CLICK(clickMesgrond)},
    {W, 87, R, always, MOVE(87)},
    {W, 44, R, always, CLICK(clickKleed)},
    {61, 1, PR, always, CLICK(clickScherm)},
    {54, 1, PR, always, CLICK(clickGrill)},
    {W, 77, R, always, MOVE(77)},
    {W, 10, R, always, CLICK(clickRook)},
    {W, 75, R, always, CLICK(clickCrowBrannik)},
    {81, 1, PR, always, CLICK(clickEindscherm)},
    {W, 5, R, always, CLICK(clickSmallCake)},
    {77, 1, R, always, CLICK(clickCake)},
    {W, 63, R, always, MOVE(63)},
    {63, 1, R, always, CLICK(clickIlvana)},
    {W, 78, R, always, MOVE(78)},
    {W, 21, R, always, CLICK(clickVlaggetjes)},
    {90, 1, R, always, CLICK(clickDorrin)},
    {W, 9, R, always, CLICK(clickBallonnen)},
    {92, 1, PR, always, CLICK(clickPlant)},
    {84, 1, PR, always, CLICK(clickKluis)},
    {87, 1, R, always, CLICK(clickPlaatCadeau)},
    {29, 1, PR, always, CLICK(clickGat)},
    {94, 1, PR, always, CLICK(clickToetsenbord)},
    {75, 1, PR, always, CLICK(clickPlushies)},
    {W, 11, PR, always, CLICK(clickTlLamp)},
    {W, 31, R, shown, MOVE(101)},
    {W, 32, R, shown, MOVE(102)},
    {101, 1, R, always, CARD(clickAchievementCard)},
    {102, 1, R, always, CARD(clickAchievementCard)},
    {104, 1, PR, always, CLICK(clickAutomata)},
    {105, 1, R, always, CLICK(clickTv)},
    {48, 1, PR, always, CLICK(clickSpiegel)},
    {W, 58, R, peopleWaiting, STOP},
    {W, 58, R, always, MOVE(58)},
    {58, 1, R, always, CLICK(clickLegeTafel)},
    {100, 1, PR, always, CLICK(clickKaartjes)},
    {88, 1, PR, always, CLICK(clickNelvary)},
    {78, 1, R, always, CLICK(clickGlobe)},
    {W, 17, R, always, MOVE(107)},
    {107, 1, R, always, CLICK(clickTelefoon)},
    {108, 1, PR, always, CLICK(clickDraaien)},
    {112, 1, R, always, CLICK(clickDoos)},
    {111, 1, PR, always, CLICK(clickEnvelop)},
    {W, 80, R, always, MOVE(80)},
    {80, 1, R, always, CLICK(clickFanart)},
    {68, 1, R, always, CLICK(clickBlik)},
    {103, 1, R, always, CLICK(clickUlvard)},
};

// Set-up of each object of a new view: position, object, handler.
constexpr ObjectRow kSetUpRows[] = {
    {10, ANY, MAKE(makePodium)},
    {11, 1, MAKE(makeBalloon)},
    {12, 1, MAKE(makeCardsSmall)},
    {13, 1, MAKE(makeCards)},
    {16, 1, MAKE(makeHats)},
    {19, 1, MAKE(makeFlowers)},
    {24, 1, MAKE(makeTijger)},
    {26, 1, MAKE(makeBoxes)},
    {28, 1, MAKE(makeSwords)},
    {30, 1, MAKE(makeDeur)},
    {33, 1, MAKE(makeCrash)},
    {35, 1, MAKE(makeSpullen)},
    {40, 1, MAKE(makeGooier)},
    {42, 1, MAKE(makeLampen)},
    {44, 1, MAKE(makeDieren)},
    {51, 1, MAKE(makeKeuken)},
    {ANYWHERE, 51, MAKE(makeKeuken)},
    {55, 1, MAKE(makeStellage)},
    {56, 1, MAKE(makeStellage)},
    {ANYWHERE, 55, MAKE(makeStellage)},
    {52, 1, MAKE(makeKoffie)},
    {52, 2, MAKE(makeWaterkoker)},
    {7, 1, MAKE(makeLaptop)},
    {57, 1, MAKE(makeWhiteboard)},
    {ANYWHERE, 57, MAKE(makeWhiteboard)},
    {ANYWHERE, 59, MAKE(makeIngang)},
    {3, 1, MAKE(makeTafel)},
    {59, 1, MAKE(makeDelivery)},
    {67, 1, MAKE(makePlatenspeler)},
    {47, 1, MAKE(makePheasant)},
    {36, 1, MAKE(makeWatertank)},
    {31, 1, MAKE(makeDuif)},
    {34, 1, MAKE(makeWisselaar)},
    {37, 1, MAKE(makePigeon)},
    {69, 1, MAKE(makeKlok)},
    {70, 1, MAKE(makeMask)},
    {71, 1, MAKE(makeSpeler)},
    {72, 1, MAKE(makeValmeyrePainting)},
    {73, 1, MAKE(makeTessary)},
    {74, 1, MAKE(makeComic)},
    {ANYWHERE, 91, MAKE(makeRaam)},
    {ANYWHERE, 92, MAKE(makeRaam)},
    {ANYWHERE, 93, MAKE(makeRaam)},
    {W, 79, MAKE(makePaintings)},
    {79, 1, MAKE(makePaintings)},
    {W, 76, MAKE(makePaintings)},
    {76, 1, MAKE(makePaintings)},
    {W, 27, MAKE(makeMesgrond)},
    {W, 87, MAKE(makeBriefgrond)},
    {W, 66, MAKE(makeStoel)},
    {66, 1, MAKE(makeStoel)},
    {110, 1, MAKE(makeBrief)},
    {W, 60, MAKE(makeBrannik)},
    {60, 1, MAKE(makeBrannik)},
    {W, 85, MAKE(makeStorage)},
    {86, 1, MAKE(makeStorage)},
    {W, 53, MAKE(makeVuilnis)},
    {53, 1, MAKE(makeVuilnis)},
    {61, 1, MAKE(makeScherm)},
    {54, 1, MAKE(makeGrill)},
    {W, 77, MAKE(makeCrowd)},
    {77, 2, MAKE(makeCrowd)},
    {W, 65, MAKE(makeSelwyk)},
    {65, 1, MAKE(makeSelwyk)},
    {W, 94, MAKE(makeOffice)},
    {W, 62, MAKE(makePhoneSmall)},
    {62, 1, MAKE(makePhone)},
    {W, 10, MAKE(makeRook)},
    {W, 75, MAKE(makeCrowBrannik)},
    {W, 44, MAKE(makeKleed)},
    {W, 63, MAKE(makeIlvana)},
    {63, 1, MAKE(makeIlvana)},
    {W, 61, MAKE(makeBureau)},
    {W, 5, MAKE(makeCake)},
    {77, 1, MAKE(makeCake)},
    {W, 21, MAKE(makeVlaggetjes)},
    {82, 1, MAKE(makePainting1)},
    {W, 82, MAKE(makePainting2)},
    {83, 1, MAKE(makePainting2)},
    {W, 83, MAKE(makePainting2)},
    {80, 1, MAKE(makeFanart)},
    {W, 80, MAKE(makeFanart)},
    {90, 1, MAKE(makeDorrin)},
    {W, 9, MAKE(makeBallonnen)},
    {84, 1, MAKE(makeKluis)},
    {W, 98, MAKE(makeWalls)},
    {94, 1, MAKE(makeToetsenbord)},
    {75, 1, MAKE(makePlushies)},
    {W, 31, MAKE(makeCardKlein1)},
    {W, 32, MAKE(makeCardKlein2)},
    {101, 1, MAKE(makeCardGround1)},
    {102, 1, MAKE(makeCardGround2)},
    {104, 1, MAKE(makeAutomata)},
    {105, 1, MAKE(makeTv)},
    {103, 1, MAKE(makeUlvard)},
    {48, 1, MAKE(makeSpiegel)},
    {106, 1, MAKE(makeBeeldje)},
    {100, 1, MAKE(makeKaartjes)},
    {81, 1, MAKE(makeEindscherm)},
    {22, 1, MAKE(makeTellen)},
    {89, 1, MAKE(makePasswordPaper)},
    {29, 1, MAKE(makeGat)},
    {58, 1, MAKE(makeLegeTafel)},
    {1, 58, MAKE(makeLegeTafel)},
    {78, 1, MAKE(makeGlobe)},
    {W, 78, MAKE(makeGlobe)},
    {108, 1, MAKE(makeDraaien)},
    {107, 1, MAKE(makeTelefoon)},
    {112, 1, MAKE(makeDoos)},
    {W, 18, MAKE(makeDeermask)},
    {68, 1, MAKE(makeBlik)},
};

// Every frame, group 1: at most one of these runs.
// clang-format off
constexpr ObjectRow kUpdateGroup1[] = {
    {19, 1, MAKE(updateFlowers)},
    {24, 1, MAKE(updateTijger)},
    {40, 1, MAKE(updateGooier)},
    {52, 2, MAKE(updateWaterkoker)},
    {31, 1, MAKE(updateDuif)},
    {71, 1, MAKE(updateSpeler)},
};

// Every frame, group 2, after group 1: at most one of these runs. The first rows are the
// views with a slider, which all share the toolkit's drag sound.
constexpr ObjectRow kUpdateGroup2[] = {
    {19, 1, MAKE(updateSlider)},
    {54, 1, MAKE(updateSlider)},
    {79, 1, MAKE(updateSlider)},
    {56, 1, MAKE(updateSlider)},
    {7, 1, MAKE(updateSlider)},
    {38, 1, MAKE(updateSlider)},
    {69, 1, MAKE(updateSlider)},
    {88, 1, MAKE(updateSlider)},
    {100, 1, MAKE(updateSlider)},
    {104, 1, MAKE(updateAutomata)},
    {67, 1, MAKE(updatePlatenspeler)},
    {26, 1, MAKE(updateBoxes)},
    {90, 1, MAKE(updateDorrin)},
};
// clang-format on

#undef CLICK
#undef CARD
#undef MOVE
#undef STOP
#undef MAKE

} // namespace

bool matchesPosition(int rowPosition, int position) {
    if (rowPosition == kAnyPosition) return true;
    if (rowPosition == kWalls) return position >= 1 && position <= 4;
    return rowPosition == position;
}

bool matchesObject(int rowObject, int objectNumber) {
    return rowObject == kAnyObject || rowObject == objectNumber;
}

std::span<const TapRow> tapRows() {
    return kTapRows;
}

std::span<const ObjectRow> setUpRows() {
    return kSetUpRows;
}

std::span<const ObjectRow> updateRows(int group) {
    if (group == 1) return kUpdateGroup1;
    if (group == 2) return kUpdateGroup2;
    return {};
}

} // namespace engine::routes
