// The stage's handlers (positions 10 to 50) whose tricks are still to be built: each one
// only notes itself in the trace. A trick replaces its handlers here with the real ones
// in a file of its own.
#include "engine/wereld1.h"

namespace engine {

// Taps
void wereld1::clickCardsSmall(const WorldItem&, int, bool) {
    // The unnamed parameters match the object, selected number and release flag of the tricks' own
    // click methods. None is read here, so a press and a release are noted alike and an empty
    // object is not dereferenced.
    notBuilt("clickCardsSmall");
}
void wereld1::clickCards(const WorldItem&, int, bool) {
    notBuilt("clickCards");
}
// The text is a literal typed by hand, not derived from the method, so a rename must change both
// or the trace names the wrong handler.
void wereld1::clickHats(const WorldItem&, int, bool) {
    notBuilt("clickHats");
}
// Unlike clickFlowers, this tap has no set-up or per-frame partner in this file.
void wereld1::clickFlowerBimlow(const WorldItem&, int, bool) {
    notBuilt("clickFlowerBimlow");
}
void wereld1::clickFlowers(const WorldItem&, int, bool) {
    notBuilt("clickFlowers");
}
void wereld1::clickTellen(const WorldItem&, int, bool) {
    notBuilt("clickTellen");
}
void wereld1::clickTijger(const WorldItem&, int, bool) {
    notBuilt("clickTijger");
}
void wereld1::clickBoxes(const WorldItem&, int, bool) {
    notBuilt("clickBoxes");
}
// SwordsTrick::clickSwords is a member of another class, so the two names coexist. A second
// wereld1::clickSwords in another file would be a duplicate definition and fail to link, so this
// one must go when that one comes.
void wereld1::clickSwords(const WorldItem&, int, bool) {
    notBuilt("clickSwords");
}
void wereld1::clickDeur(const WorldItem&, int, bool) {
    notBuilt("clickDeur");
}
void wereld1::clickSpullen(const WorldItem&, int, bool) {
    notBuilt("clickSpullen");
}
void wereld1::clickGooier(const WorldItem&, int, bool) {
    notBuilt("clickGooier");
}
void wereld1::clickLampen(const WorldItem&, int, bool) {
    notBuilt("clickLampen");
}
void wereld1::clickDieren(const WorldItem&, int, bool) {
    notBuilt("clickDieren");
}
void wereld1::clickPheasant(const WorldItem&, int, bool) {
    notBuilt("clickPheasant");
}
void wereld1::clickWatertank(const WorldItem&, int, bool) {
    notBuilt("clickWatertank");
}
void wereld1::clickDuif(const WorldItem&, int, bool) {
    notBuilt("clickDuif");
}
void wereld1::clickWisselaar(const WorldItem&, int, bool) {
    notBuilt("clickWisselaar");
}
void wereld1::clickPigeon(const WorldItem&, int, bool) {
    notBuilt("clickPigeon");
}
void wereld1::clickSpiegel(const WorldItem&, int, bool) {
    notBuilt("clickSpiegel");
}

// Set-up
void wereld1::makeCardsSmall(const WorldItem&) {
    // The object is not passed on, so no clip is moved, hidden or set to a frame from here.
    notBuilt("makeCardsSmall");
}
void wereld1::makeCards(const WorldItem&) {
    notBuilt("makeCards");
}
void wereld1::makeHats(const WorldItem&) {
    notBuilt("makeHats");
}
void wereld1::makeFlowers(const WorldItem&) {
    notBuilt("makeFlowers");
}
void wereld1::makeTijger(const WorldItem&) {
    notBuilt("makeTijger");
}
void wereld1::makeBoxes(const WorldItem&) {
    notBuilt("makeBoxes");
}
void wereld1::makeSwords(const WorldItem&) {
    notBuilt("makeSwords");
}
void wereld1::makeDeur(const WorldItem&) {
    notBuilt("makeDeur");
}
void wereld1::makeSpullen(const WorldItem&) {
    notBuilt("makeSpullen");
}
void wereld1::makeGooier(const WorldItem&) {
    notBuilt("makeGooier");
}
void wereld1::makeLampen(const WorldItem&) {
    notBuilt("makeLampen");
}
void wereld1::makeDieren(const WorldItem&) {
    notBuilt("makeDieren");
}
void wereld1::makePheasant(const WorldItem&) {
    notBuilt("makePheasant");
}
void wereld1::makeWatertank(const WorldItem&) {
    notBuilt("makeWatertank");
}
void wereld1::makeDuif(const WorldItem&) {
    notBuilt("makeDuif");
}
void wereld1::makeWisselaar(const WorldItem&) {
    notBuilt("makeWisselaar");
}
void wereld1::makePigeon(const WorldItem&) {
    notBuilt("makePigeon");
}
void wereld1::makeSpiegel(const WorldItem&) {
    notBuilt("makeSpiegel");
}
void wereld1::makeTellen(const WorldItem&) {
    notBuilt("makeTellen");
}

// Every frame
void wereld1::updateFlowers(const WorldItem&) {
    // The note is made on each call: ten seconds at 60 frames a second would mean 600 calls to
    // notBuilt.
    notBuilt("updateFlowers");
}
void wereld1::updateTijger(const WorldItem&) {
    notBuilt("updateTijger");
}
void wereld1::updateGooier(const WorldItem&) {
    // ThrowerTrick::updateGooier moves the bunny one step per call and takes no elapsed time, so
    // whatever replaces this handler must call it exactly once a frame, or the flight changes
    // speed.
    notBuilt("updateGooier");
}
void wereld1::updateDuif(const WorldItem&) {
    notBuilt("updateDuif");
}
void wereld1::updateBoxes(const WorldItem&) {
    notBuilt("updateBoxes");
}

} // namespace engine
