// The office's handlers whose views are still to be built: each one only notes itself in
// the trace. A view replaces its handlers here with the real ones in a file of its own.
#include "engine/wereld1.h"

namespace engine {

// Taps
void wereld1::clickTafel(const WorldItem&, int, bool) {
    // None of the three arguments is read, so a press, a release and an empty object all end in
    // this one call. A real handler has to tell these cases apart itself, as Party::clickCake does
    // by returning unless release is set and the object is there.
    notBuilt("clickTafel");
}
void wereld1::clickLaptop(const WorldItem&, int, bool) {
    notBuilt("clickLaptop");
}
// The text is a plain literal, not derived from the function, so a rename has to change both
// places or the trace keeps showing the old name.
void wereld1::clickSelwyk(const WorldItem&, int, bool) {
    notBuilt("clickSelwyk");
}
void wereld1::clickKeuken(const WorldItem&, int, bool) {
    notBuilt("clickKeuken");
}
void wereld1::clickVuilnis(const WorldItem&, int, bool) {
    notBuilt("clickVuilnis");
}
void wereld1::clickStellage(const WorldItem&, int, bool) {
    notBuilt("clickStellage");
}
// Only the name is handed over: neither the tapped object nor the selected item number reaches
// notBuilt through this call.
void wereld1::clickKoffie(const WorldItem&, int, bool) {
    notBuilt("clickKoffie");
}
void wereld1::clickWaterkoker(const WorldItem&, int, bool) {
    notBuilt("clickWaterkoker");
}
void wereld1::clickBrannik(const WorldItem&, int, bool) {
    notBuilt("clickBrannik");
}
void wereld1::clickIngang(const WorldItem&, int, bool) {
    notBuilt("clickIngang");
}
// Two set-up handlers share this stem, makePhone and makePhoneSmall. Searching the trace for
// makePhone finds both, so match the whole name.
void wereld1::clickPhone(const WorldItem&, int, bool) {
    notBuilt("clickPhone");
}
void wereld1::clickDelivery(const WorldItem&, int, bool) {
    notBuilt("clickDelivery");
}
void wereld1::clickPlatenspeler(const WorldItem&, int, bool) {
    notBuilt("clickPlatenspeler");
}
void wereld1::clickKlok(const WorldItem&, int, bool) {
    notBuilt("clickKlok");
}
void wereld1::clickMask(const WorldItem&, int, bool) {
    notBuilt("clickMask");
}
void wereld1::clickSpeler(const WorldItem&, int, bool) {
    notBuilt("clickSpeler");
}
// The spelling here is Paiting, while the set-up handler below is makeValmeyrePainting. Each trace
// text follows its own method letter for letter, so one search term does not find both.
void wereld1::clickValmeyrePaiting(const WorldItem&, int, bool) {
    notBuilt("clickValmeyrePaiting");
}
void wereld1::clickTessary(const WorldItem&, int, bool) {
    notBuilt("clickTessary");
}
void wereld1::clickComic(const WorldItem&, int, bool) {
    notBuilt("clickComic");
}
// Paintings::clickPainting1 takes the same three arguments and has an empty body, so handing this
// tap to it would trade the trace line for silence.
void wereld1::clickPainting1(const WorldItem&, int, bool) {
    notBuilt("clickPainting1");
}
// Paintings::clickPainting2 counts taps in a member, so the object that takes over this tap must
// live on from one tap to the next; one made afresh per call would never get past 1.
void wereld1::clickPainting2(const WorldItem&, int, bool) {
    notBuilt("clickPainting2");
}
void wereld1::clickStoel(const WorldItem&, int, bool) {
    notBuilt("clickStoel");
}
void wereld1::clickRaam(const WorldItem&, int, bool) {
    notBuilt("clickRaam");
}
void wereld1::clickPaintings(const WorldItem&, int, bool) {
    notBuilt("clickPaintings");
}
void wereld1::clickKlink(const WorldItem&, int, bool) {
    notBuilt("clickKlink");
}
void wereld1::clickStorage(const WorldItem&, int, bool) {
    notBuilt("clickStorage");
}
void wereld1::clickMesgrond(const WorldItem&, int, bool) {
    notBuilt("clickMesgrond");
}
void wereld1::clickKleed(const WorldItem&, int, bool) {
    notBuilt("clickKleed");
}
void wereld1::clickScherm(const WorldItem&, int, bool) {
    notBuilt("clickScherm");
}
void wereld1::clickGrill(const WorldItem&, int, bool) {
    notBuilt("clickGrill");
}
void wereld1::clickRook(const WorldItem&, int, bool) {
    notBuilt("clickRook");
}
void wereld1::clickCrowBrannik(const WorldItem&, int, bool) {
    notBuilt("clickCrowBrannik");
}
// This tap handler has no set-up handler of the same name in the list below. The same goes for
// clickPlant, clickPlaatCadeau and clickTlLamp.
void wereld1::clickSmallCake(const WorldItem&, int, bool) {
    notBuilt("clickSmallCake");
}
// Party::clickCake takes the same arguments, and its order matters: it tries to take the slice
// first, then handles the candles, then pushes the slice out. The tap that lights the last candle
// can therefore bring the slice out, but not also take it.
void wereld1::clickCake(const WorldItem&, int, bool) {
    notBuilt("clickCake");
}
void wereld1::clickIlvana(const WorldItem&, int, bool) {
    notBuilt("clickIlvana");
}
void wereld1::clickVlaggetjes(const WorldItem&, int, bool) {
    notBuilt("clickVlaggetjes");
}
void wereld1::clickDorrin(const WorldItem&, int, bool) {
    notBuilt("clickDorrin");
}
void wereld1::clickBallonnen(const WorldItem&, int, bool) {
    notBuilt("clickBallonnen");
}
void wereld1::clickPlant(const WorldItem&, int, bool) {
    notBuilt("clickPlant");
}
void wereld1::clickKluis(const WorldItem&, int, bool) {
    notBuilt("clickKluis");
}
void wereld1::clickPlaatCadeau(const WorldItem&, int, bool) {
    notBuilt("clickPlaatCadeau");
}
void wereld1::clickToetsenbord(const WorldItem&, int, bool) {
    notBuilt("clickToetsenbord");
}
void wereld1::clickPlushies(const WorldItem&, int, bool) {
    notBuilt("clickPlushies");
}
void wereld1::clickTlLamp(const WorldItem&, int, bool) {
    notBuilt("clickTlLamp");
}
void wereld1::clickAutomata(const WorldItem&, int, bool) {
    notBuilt("clickAutomata");
}
void wereld1::clickTv(const WorldItem&, int, bool) {
    notBuilt("clickTv");
}
void wereld1::clickLegeTafel(const WorldItem&, int, bool) {
    notBuilt("clickLegeTafel");
}
// PervinsCards declares this tap handler together with makeKaartjes, so this stub and the one
// under Set-up belong to the same view and are replaced as a pair.
void wereld1::clickKaartjes(const WorldItem&, int, bool) {
    notBuilt("clickKaartjes");
}
// NelvaryPapers declares clickNelvary with these three parameters and no set-up method, which fits
// the absence of a makeNelvary below.
void wereld1::clickNelvary(const WorldItem&, int, bool) {
    notBuilt("clickNelvary");
}
void wereld1::clickGlobe(const WorldItem&, int, bool) {
    notBuilt("clickGlobe");
}
void wereld1::clickTelefoon(const WorldItem&, int, bool) {
    notBuilt("clickTelefoon");
}
void wereld1::clickDraaien(const WorldItem&, int, bool) {
    notBuilt("clickDraaien");
}
void wereld1::clickDoos(const WorldItem&, int, bool) {
    notBuilt("clickDoos");
}
void wereld1::clickEnvelop(const WorldItem&, int, bool) {
    notBuilt("clickEnvelop");
}
void wereld1::clickFanart(const WorldItem&, int, bool) {
    notBuilt("clickFanart");
}
void wereld1::clickBlik(const WorldItem&, int, bool) {
    notBuilt("clickBlik");
}
void wereld1::clickUlvard(const WorldItem&, int, bool) {
    notBuilt("clickUlvard");
}

// Set-up
void wereld1::makeKeuken(const WorldItem&) {
    // Set-up handlers get the object alone, without an item number or release flag. What they
    // decide must come from the object or from saved progress, as in Party::makeCrowd, which asks
    // getStatus and getProgress whether the guests should show.
    notBuilt("makeKeuken");
}
void wereld1::makeStellage(const WorldItem&) {
    notBuilt("makeStellage");
}
void wereld1::makeKoffie(const WorldItem&) {
    notBuilt("makeKoffie");
}
void wereld1::makeWaterkoker(const WorldItem&) {
    notBuilt("makeWaterkoker");
}
// No frame is chosen and no part is hidden here. A view that depends on its starting state needs
// that done in set-up, as Paintings::makePainting2 does when it hides the picture from frame 2 on.
void wereld1::makeLaptop(const WorldItem&) {
    notBuilt("makeLaptop");
}
void wereld1::makeIngang(const WorldItem&) {
    notBuilt("makeIngang");
}
void wereld1::makeTafel(const WorldItem&) {
    notBuilt("makeTafel");
}
void wereld1::makeDelivery(const WorldItem&) {
    notBuilt("makeDelivery");
}
void wereld1::makePlatenspeler(const WorldItem&) {
    notBuilt("makePlatenspeler");
}
void wereld1::makeKlok(const WorldItem&) {
    notBuilt("makeKlok");
}
void wereld1::makeMask(const WorldItem&) {
    notBuilt("makeMask");
}
void wereld1::makeSpeler(const WorldItem&) {
    notBuilt("makeSpeler");
}
void wereld1::makeValmeyrePainting(const WorldItem&) {
    notBuilt("makeValmeyrePainting");
}
void wereld1::makeTessary(const WorldItem&) {
    notBuilt("makeTessary");
}
void wereld1::makeComic(const WorldItem&) {
    notBuilt("makeComic");
}
void wereld1::makeRaam(const WorldItem&) {
    notBuilt("makeRaam");
}
void wereld1::makePaintings(const WorldItem&) {
    notBuilt("makePaintings");
}
void wereld1::makeMesgrond(const WorldItem&) {
    notBuilt("makeMesgrond");
}
void wereld1::makeBriefgrond(const WorldItem&) {
    notBuilt("makeBriefgrond");
}
void wereld1::makeStoel(const WorldItem&) {
    notBuilt("makeStoel");
}
// This name is also the start of makeBriefgrond, so a trace search for it finds both handlers.
void wereld1::makeBrief(const WorldItem&) {
    notBuilt("makeBrief");
}
void wereld1::makeBrannik(const WorldItem&) {
    notBuilt("makeBrannik");
}
void wereld1::makeStorage(const WorldItem&) {
    notBuilt("makeStorage");
}
void wereld1::makeVuilnis(const WorldItem&) {
    notBuilt("makeVuilnis");
}
void wereld1::makeScherm(const WorldItem&) {
    notBuilt("makeScherm");
}
void wereld1::makeGrill(const WorldItem&) {
    notBuilt("makeGrill");
}
// Party::makeCrowd notes each guest's x position, and the swaying and the return to place later
// steer by those numbers. Set-up must therefore run before the song starts; this stub notes no
// positions.
void wereld1::makeCrowd(const WorldItem&) {
    notBuilt("makeCrowd");
}
void wereld1::makeSelwyk(const WorldItem&) {
    notBuilt("makeSelwyk");
}
// Party::makeOffice takes the same single object. It returns at once until the game has ended, and
// after that tries to add 30 pieces of confetti, of which about half also get a fall.
void wereld1::makeOffice(const WorldItem&) {
    notBuilt("makeOffice");
}
void wereld1::makePhoneSmall(const WorldItem&) {
    notBuilt("makePhoneSmall");
}
void wereld1::makePhone(const WorldItem&) {
    notBuilt("makePhone");
}
void wereld1::makeRook(const WorldItem&) {
    notBuilt("makeRook");
}
void wereld1::makeCrowBrannik(const WorldItem&) {
    notBuilt("makeCrowBrannik");
}
void wereld1::makeKleed(const WorldItem&) {
    notBuilt("makeKleed");
}
void wereld1::makeIlvana(const WorldItem&) {
    notBuilt("makeIlvana");
}
void wereld1::makeBureau(const WorldItem&) {
    notBuilt("makeBureau");
}
// Party's tap code goes by the frame of the cake that set-up leaves behind: the slice is pushed
// out only from frame 5 and taken only on frame 6.
void wereld1::makeCake(const WorldItem&) {
    notBuilt("makeCake");
}
void wereld1::makeVlaggetjes(const WorldItem&) {
    notBuilt("makeVlaggetjes");
}
void wereld1::makePainting1(const WorldItem&) {
    notBuilt("makePainting1");
}
void wereld1::makePainting2(const WorldItem&) {
    notBuilt("makePainting2");
}
void wereld1::makeFanart(const WorldItem&) {
    notBuilt("makeFanart");
}
void wereld1::makeDorrin(const WorldItem&) {
    notBuilt("makeDorrin");
}
void wereld1::makeBallonnen(const WorldItem&) {
    notBuilt("makeBallonnen");
}
void wereld1::makeKluis(const WorldItem&) {
    notBuilt("makeKluis");
}
void wereld1::makeToetsenbord(const WorldItem&) {
    notBuilt("makeToetsenbord");
}
void wereld1::makePlushies(const WorldItem&) {
    notBuilt("makePlushies");
}
// The four handlers makeCardKlein1, makeCardKlein2, makeCardGround1 and makeCardGround2 have
// set-up only; no tap handler in the list above carries their names.
void wereld1::makeCardKlein1(const WorldItem&) {
    notBuilt("makeCardKlein1");
}
void wereld1::makeCardKlein2(const WorldItem&) {
    notBuilt("makeCardKlein2");
}
void wereld1::makeCardGround1(const WorldItem&) {
    notBuilt("makeCardGround1");
}
void wereld1::makeCardGround2(const WorldItem&) {
    notBuilt("makeCardGround2");
}
void wereld1::makeAutomata(const WorldItem&) {
    notBuilt("makeAutomata");
}
void wereld1::makeTv(const WorldItem&) {
    notBuilt("makeTv");
}
void wereld1::makeUlvard(const WorldItem&) {
    notBuilt("makeUlvard");
}
void wereld1::makeBeeldje(const WorldItem&) {
    notBuilt("makeBeeldje");
}
void wereld1::makeKaartjes(const WorldItem&) {
    notBuilt("makeKaartjes");
}
void wereld1::makePasswordPaper(const WorldItem&) {
    notBuilt("makePasswordPaper");
}
void wereld1::makeLegeTafel(const WorldItem&) {
    notBuilt("makeLegeTafel");
}
void wereld1::makeGlobe(const WorldItem&) {
    notBuilt("makeGlobe");
}
void wereld1::makeDraaien(const WorldItem&) {
    notBuilt("makeDraaien");
}
void wereld1::makeTelefoon(const WorldItem&) {
    notBuilt("makeTelefoon");
}
void wereld1::makeDoos(const WorldItem&) {
    notBuilt("makeDoos");
}
void wereld1::makeDeermask(const WorldItem&) {
    notBuilt("makeDeermask");
}
void wereld1::makeBlik(const WorldItem&) {
    notBuilt("makeBlik");
}

// Every frame
void wereld1::updateWaterkoker(const WorldItem&) {
    // This group runs per frame, so at 60 frames a second one object reaches its handler 60 times
    // a second. A real one should stay cheap and return early when it has nothing to do.
    notBuilt("updateWaterkoker");
}
void wereld1::updateSpeler(const WorldItem&) {
    notBuilt("updateSpeler");
}
// The five names in this group each have a tap and a set-up handler above as well, so replacing
// such a view means taking out three stubs.
void wereld1::updateAutomata(const WorldItem&) {
    notBuilt("updateAutomata");
}
void wereld1::updatePlatenspeler(const WorldItem&) {
    notBuilt("updatePlatenspeler");
}
// Take the stub out in the same change that adds the real method: two definitions of one wereld1
// method in the program break the one-definition rule and normally stop the link.
void wereld1::updateDorrin(const WorldItem&) {
    notBuilt("updateDorrin");
}

} // namespace engine
