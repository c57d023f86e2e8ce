#pragma once

#include "World.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace stage {
struct ShowVisit; // --- show: src/world/stage/ShowVisit.h
}

// The world of level 1: the magic show on the stage (positions 10 to 50) and the studio's
// office (the four walls 1 to 4 and every other close-up), built on the art clip
// "wereld1MC".
//
// The three routers (wereld1Routes.cpp) are fixed tables from a position and an object
// number to one of the handlers below: click... for taps, make... for setting an object
// up when its view is built, update... for every frame. The handlers of the stage live in
// src/world/stage, those of the office in src/world/office.
class wereld1 : public World {
public:
    wereld1(int levelNum, managerScreen& engine);

    void createWereld(int position, ItemArray& objects) override;
    void makeItem(const WorldItem& object, int position) override;
    void hitItem(int position, const WorldItem& object, bool release, int selectedNum) override;
    void update() override;

    // What the routers chose last, by the action's name ("clickPodium", "move 92", "stop"),
    // or "" when no row matched. For tests and the debug tools.
    std::string_view lastTapAction() const { return lastTap_; }
    // The set-up action of an object of this view ("" when none ran).
    std::string_view setUpAction(int objectNumber) const;
    // The per-frame actions of the last frame, group 1 and group 2.
    const std::array<std::string_view, 2>& lastUpdateActions() const { return lastUpdate_; }

    // --- the engine's own set-up and per-frame handlers ---
    // The wall overview (object 98 of the walls) shows the frame of the wall it stands on.
    void makeWalls(const WorldItem& object);
    // The toolkit's drag sound of the views with a slider.
    void updateSlider(const WorldItem& object);

    // --- stage: taps (src/world/stage) ---
    void clickPodium(const WorldItem& object, int selectedNum, bool release);
    void clickBalloon(const WorldItem& object, int selectedNum, bool release);
    void clickCardsSmall(const WorldItem& object, int selectedNum, bool release);
    void clickCards(const WorldItem& object, int selectedNum, bool release);
    void clickHats(const WorldItem& object, int selectedNum, bool release);
    void clickFlowerBimlow(const WorldItem& object, int selectedNum, bool release);
    void clickFlowers(const WorldItem& object, int selectedNum, bool release);
    void clickTellen(const WorldItem& object, int selectedNum, bool release);
    void clickTijger(const WorldItem& object, int selectedNum, bool release);
    void clickBoxes(const WorldItem& object, int selectedNum, bool release);
    void clickSwords(const WorldItem& object, int selectedNum, bool release);
    void clickDeur(const WorldItem& object, int selectedNum, bool release);
    void clickSpullen(const WorldItem& object, int selectedNum, bool release);
    void clickCrash(const WorldItem& object, int selectedNum, bool release);
    void clickGooier(const WorldItem& object, int selectedNum, bool release);
    void clickLampen(const WorldItem& object, int selectedNum, bool release);
    void clickDieren(const WorldItem& object, int selectedNum, bool release);
    void clickPheasant(const WorldItem& object, int selectedNum, bool release);
    void clickWatertank(const WorldItem& object, int selectedNum, bool release);
    void clickDuif(const WorldItem& object, int selectedNum, bool release);
    void clickWisselaar(const WorldItem& object, int selectedNum, bool release);
    void clickPigeon(const WorldItem& object, int selectedNum, bool release);
    void clickGat(const WorldItem& object, int selectedNum, bool release);
    void clickSpiegel(const WorldItem& object, int selectedNum, bool release);

    // --- stage: set-up ---
    void makePodium(const WorldItem& object);
    void makeBalloon(const WorldItem& object);
    void makeCardsSmall(const WorldItem& object);
    void makeCards(const WorldItem& object);
    void makeHats(const WorldItem& object);
    void makeFlowers(const WorldItem& object);
    void makeTijger(const WorldItem& object);
    void makeBoxes(const WorldItem& object);
    void makeSwords(const WorldItem& object);
    void makeDeur(const WorldItem& object);
    void makeCrash(const WorldItem& object);
    void makeSpullen(const WorldItem& object);
    void makeGooier(const WorldItem& object);
    void makeLampen(const WorldItem& object);
    void makeDieren(const WorldItem& object);
    void makePheasant(const WorldItem& object);
    void makeWatertank(const WorldItem& object);
    void makeDuif(const WorldItem& object);
    void makeWisselaar(const WorldItem& object);
    void makePigeon(const WorldItem& object);
    void makeSpiegel(const WorldItem& object);
    void makeTellen(const WorldItem& object);
    void makeGat(const WorldItem& object);

    // --- stage: every frame ---
    void updateFlowers(const WorldItem& object);
    void updateTijger(const WorldItem& object);
    void updateGooier(const WorldItem& object);
    void updateDuif(const WorldItem& object);
    void updateBoxes(const WorldItem& object);

    // --- office: taps (src/world/office) ---
    void clickTafel(const WorldItem& object, int selectedNum, bool release);
    void clickLaptop(const WorldItem& object, int selectedNum, bool release);
    void clickSelwyk(const WorldItem& object, int selectedNum, bool release);
    void clickKeuken(const WorldItem& object, int selectedNum, bool release);
    void clickVuilnis(const WorldItem& object, int selectedNum, bool release);
    void clickStellage(const WorldItem& object, int selectedNum, bool release);
    void clickWhiteboard(const WorldItem& object, int selectedNum, bool release);
    void clickKoffie(const WorldItem& object, int selectedNum, bool release);
    void clickWaterkoker(const WorldItem& object, int selectedNum, bool release);
    void clickBrannik(const WorldItem& object, int selectedNum, bool release);
    void clickIngang(const WorldItem& object, int selectedNum, bool release);
    void clickPhone(const WorldItem& object, int selectedNum, bool release);
    void clickDelivery(const WorldItem& object, int selectedNum, bool release);
    void clickPlatenspeler(const WorldItem& object, int selectedNum, bool release);
    void clickKlok(const WorldItem& object, int selectedNum, bool release);
    void clickMask(const WorldItem& object, int selectedNum, bool release);
    void clickSpeler(const WorldItem& object, int selectedNum, bool release);
    void clickValmeyrePaiting(const WorldItem& object, int selectedNum, bool release);
    void clickTessary(const WorldItem& object, int selectedNum, bool release);
    void clickComic(const WorldItem& object, int selectedNum, bool release);
    void clickPainting1(const WorldItem& object, int selectedNum, bool release);
    void clickPainting2(const WorldItem& object, int selectedNum, bool release);
    void clickStoel(const WorldItem& object, int selectedNum, bool release);
    void clickRaam(const WorldItem& object, int selectedNum, bool release);
    void clickPaintings(const WorldItem& object, int selectedNum, bool release);
    void clickKlink(const WorldItem& object, int selectedNum, bool release);
    void clickStorage(const WorldItem& object, int selectedNum, bool release);
    void clickMesgrond(const WorldItem& object, int selectedNum, bool release);
    void clickKleed(const WorldItem& object, int selectedNum, bool release);
    void clickScherm(const WorldItem& object, int selectedNum, bool release);
    void clickGrill(const WorldItem& object, int selectedNum, bool release);
    void clickRook(const WorldItem& object, int selectedNum, bool release);
    void clickCrowBrannik(const WorldItem& object, int selectedNum, bool release);
    void clickEindscherm(const WorldItem& object, int selectedNum, bool release);
    void clickSmallCake(const WorldItem& object, int selectedNum, bool release);
    void clickCake(const WorldItem& object, int selectedNum, bool release);
    void clickIlvana(const WorldItem& object, int selectedNum, bool release);
    void clickVlaggetjes(const WorldItem& object, int selectedNum, bool release);
    void clickDorrin(const WorldItem& object, int selectedNum, bool release);
    void clickBallonnen(const WorldItem& object, int selectedNum, bool release);
    void clickPlant(const WorldItem& object, int selectedNum, bool release);
    void clickKluis(const WorldItem& object, int selectedNum, bool release);
    void clickPlaatCadeau(const WorldItem& object, int selectedNum, bool release);
    void clickToetsenbord(const WorldItem& object, int selectedNum, bool release);
    void clickPlushies(const WorldItem& object, int selectedNum, bool release);
    void clickTlLamp(const WorldItem& object, int selectedNum, bool release);
    void clickAchievementCard(const WorldItem& object);
    void clickAutomata(const WorldItem& object, int selectedNum, bool release);
    void clickTv(const WorldItem& object, int selectedNum, bool release);
    void clickLegeTafel(const WorldItem& object, int selectedNum, bool release);
    void clickKaartjes(const WorldItem& object, int selectedNum, bool release);
    void clickNelvary(const WorldItem& object, int selectedNum, bool release);
    void clickGlobe(const WorldItem& object, int selectedNum, bool release);
    void clickTelefoon(const WorldItem& object, int selectedNum, bool release);
    void clickDraaien(const WorldItem& object, int selectedNum, bool release);
    void clickDoos(const WorldItem& object, int selectedNum, bool release);
    void clickEnvelop(const WorldItem& object, int selectedNum, bool release);
    void clickFanart(const WorldItem& object, int selectedNum, bool release);
    void clickBlik(const WorldItem& object, int selectedNum, bool release);
    void clickUlvard(const WorldItem& object, int selectedNum, bool release);

    // --- office: set-up ---
    void makeKeuken(const WorldItem& object);
    void makeStellage(const WorldItem& object);
    void makeKoffie(const WorldItem& object);
    void makeWaterkoker(const WorldItem& object);
    void makeLaptop(const WorldItem& object);
    void makeWhiteboard(const WorldItem& object);
    void makeIngang(const WorldItem& object);
    void makeTafel(const WorldItem& object);
    void makeDelivery(const WorldItem& object);
    void makePlatenspeler(const WorldItem& object);
    void makeKlok(const WorldItem& object);
    void makeMask(const WorldItem& object);
    void makeSpeler(const WorldItem& object);
    void makeValmeyrePainting(const WorldItem& object);
    void makeTessary(const WorldItem& object);
    void makeComic(const WorldItem& object);
    void makeRaam(const WorldItem& object);
    void makePaintings(const WorldItem& object);
    void makeMesgrond(const WorldItem& object);
    void makeBriefgrond(const WorldItem& object);
    void makeStoel(const WorldItem& object);
    void makeBrief(const WorldItem& object);
    void makeBrannik(const WorldItem& object);
    void makeStorage(const WorldItem& object);
    void makeVuilnis(const WorldItem& object);
    void makeScherm(const WorldItem& object);
    void makeGrill(const WorldItem& object);
    void makeCrowd(const WorldItem& object);
    void makeSelwyk(const WorldItem& object);
    void makeOffice(const WorldItem& object);
    void makePhoneSmall(const WorldItem& object);
    void makePhone(const WorldItem& object);
    void makeRook(const WorldItem& object);
    void makeCrowBrannik(const WorldItem& object);
    void makeKleed(const WorldItem& object);
    void makeIlvana(const WorldItem& object);
    void makeBureau(const WorldItem& object);
    void makeCake(const WorldItem& object);
    void makeVlaggetjes(const WorldItem& object);
    void makePainting1(const WorldItem& object);
    void makePainting2(const WorldItem& object);
    void makeFanart(const WorldItem& object);
    void makeDorrin(const WorldItem& object);
    void makeBallonnen(const WorldItem& object);
    void makeKluis(const WorldItem& object);
    void makeToetsenbord(const WorldItem& object);
    void makePlushies(const WorldItem& object);
    void makeCardKlein1(const WorldItem& object);
    void makeCardKlein2(const WorldItem& object);
    void makeCardGround1(const WorldItem& object);
    void makeCardGround2(const WorldItem& object);
    void makeAutomata(const WorldItem& object);
    void makeTv(const WorldItem& object);
    void makeUlvard(const WorldItem& object);
    void makeBeeldje(const WorldItem& object);
    void makeKaartjes(const WorldItem& object);
    void makeEindscherm(const WorldItem& object);
    void makePasswordPaper(const WorldItem& object);
    void makeLegeTafel(const WorldItem& object);
    void makeGlobe(const WorldItem& object);
    void makeDraaien(const WorldItem& object);
    void makeTelefoon(const WorldItem& object);
    void makeDoos(const WorldItem& object);
    void makeDeermask(const WorldItem& object);
    void makeBlik(const WorldItem& object);

    // --- office: every frame ---
    void updateWaterkoker(const WorldItem& object);
    void updateSpeler(const WorldItem& object);
    void updateAutomata(const WorldItem& object);
    void updatePlatenspeler(const WorldItem& object);
    void updateDorrin(const WorldItem& object);

    // --- office: staff voices, plaques and hidden cards (src/world/office) ---
    // One staff line: the head's mouth moves with the voice line `txt` (when the head has
    // a "mond") and a balloon with the same key opens on side `richting`, or where the
    // speaker `prater` always speaks ("Selwyk_end", "Brannik_end", "Selwyk_support").
    void talkNow(const platform::ClipPtr& hoofd, const std::string& txt,
                 const std::string& richting = "mid", const std::string& prater = "none");
    // The end of a toastie lunch: the head stops chewing and speaks the lunch line of
    // toastie `num` (71 to 74) as `name` ("Brannik", "Selwyk", "Ilvana", "Pervin").
    void stopKauwen(const platform::ClipPtr& hoofd, const std::string& name, int num);
    // A staff desk given the selected item on a release: a toastie (71 to 74) is eaten
    // when the person's lunch key ("brannik_lunch" ...) is clear, and the lunch line
    // follows two seconds later. False when the item was not taken.
    bool feedToastie(const platform::ClipPtr& hoofd, const std::string& name, int selectedNum);
    // A plaque's caption: its "txt" shows "item_label" + number, fitted.
    void makeBordje(platform::Clip* plaque, int number);
    // The object's hidden "card" for achievement `number`: hidden once won, else showing
    // its face on "binnen".
    void makeAchievementCard(const WorldItem& object, int number);

private:
    // What a hidden card of this view carries while the view is shown.
    struct HiddenCard {
        platform::ClipRef card;
        int nummer = 0;      // the achievement it wins; 0 when never set up
        bool moving = false; // being lifted away
    };
    HiddenCard& hiddenCard(const platform::ClipPtr& card);
    std::vector<HiddenCard> hiddenCards_;

public:
    // --- office: end ---

    // --- show: the podium, the act counter and the common end of a trick (src/world/stage) ---
    // A trick is won: back to the podium, which takes the win ("win" is set before the
    // podium is built, since the move fades first).
    void winNow();
    // Clears every trick's statuses for a fresh performance from the act selection.
    void resetAllLevels();
    // The glitches of acts 4, 7, 9 and 11 on object 1 of the view; each does nothing
    // while its part is already shown.
    void showProp();
    void showVlieg();
    void showKoffie();
    void showErrorScherm();
    void showHand();
    // What the podium and the tricks remember for this visit only.
    stage::ShowVisit& showVisit();

private:
    std::shared_ptr<stage::ShowVisit> showVisit_;

public:
    // --- show: end ---

protected:
    // The trace line of a handler whose puzzle is still to come: "not built: " + name,
    // once per view (per-frame handlers are called sixty times a second).
    void notBuilt(std::string_view handler);

private:
    std::vector<std::string_view> notBuiltSaid_;
    std::string_view lastTap_;
    std::array<std::string_view, kObjectSlots> setUp_{};
    std::array<std::string_view, 2> lastUpdate_{};
};

} // namespace engine
