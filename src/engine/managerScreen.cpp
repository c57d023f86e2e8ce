/*
 * Builds one view of a level at a time and keeps what must survive it in the stores. A move goes
 * through moveRoom, which darkens the black layer and then calls makePos; that drops the old
 * world, records the new position, makes a new world and fills itemArray from the stored frames
 * before the world's handlers see it. Handlers write back through setFrame, makeStatus and
 * makeProgress, so the next build finds their changes. Those writers also raise keptChanges_, by
 * which a release tells whether an offered item was refused. Calls into the world run under a
 * WorldCall, which holds back a move that would otherwise replace the world at once.
 */
#include "managerScreen.h"

#include "Balloons.h"
#include "Hotspots.h"
#include "Inventory.h"
#include "core/BaseClass.h"
#include "core/ScreenHandler.h"
#include "platform/Trace.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <charconv>

namespace engine {

using platform::Clip;
using platform::ClipPtr;
using platform::Prop;
using platform::TweenOptions;

namespace {

// The object number of a child named "d" + number: its name without the first "d".
// Names that give no number (a border "rand", a door "deur1") are not objects.
std::optional<int> objectNumber(const std::string& name) {
    // Only the first "d" is cut out, wherever it stands: "d12" gives 12, "rand" leaves "ran" and
    // "deur1" leaves "eur1", which are refused. The whole rest must be digits, so "d12b" gives
    // nothing, but a minus sign is accepted and callers check the range themselves.
    std::size_t d = name.find('d');
    if (d == std::string::npos) return std::nullopt;
    std::string rest = name.substr(0, d) + name.substr(d + 1);
    int number = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (rest.empty() || error != std::errc{} || end != rest.data() + rest.size())
        return std::nullopt;
    return number;
}

bool isStage(int position) {
    return position >= 10 && position <= 50;
}

} // namespace

std::unique_ptr<core::Screen> managerScreen::make(core::BaseClass& main) {
    return std::make_unique<managerScreen>(main);
}

// The level is settled before makePos runs, because levelNum picks the status store and the frames
// that makePos reads and writes. The arrow and frame pointers are plain pointers into art_, which
// has to outlive their use.
managerScreen::managerScreen(core::BaseClass& m)
    : main(m), inventNumArray(m.stores.inventNumArray),
      inventory(std::make_unique<Inventory>(*this)), balloons(std::make_unique<Balloons>(*this)) {
    art_ = main.runtime.library.create("managerScreenMC", "screen");
    if (!art_) art_ = Clip::make("screen");
    pijlL.clip = art_->child("pijlL");
    pijlR.clip = art_->child("pijlR");
    pijlD.clip = art_->child("pijlD");
    blackFrame = art_->child("blackFrame");

    telGrens = main.getSetting("platform") <= 0 ? 20 : 10;
    levelNum = main.getProgress("level");
    if (levelNum == 0) {
        levelNum = 1;
        main.makeProgress("level", 1);
    } else if (levelNum < 1 || levelNum >= core::GameStores::kLevels) {
        // A save from elsewhere: there is no such level, so play the first.
        platform::trace("no level " + std::to_string(levelNum) + ", playing level 1");
        // Only the engine's own level number is corrected here; the "level" value in the progress
        // store stays as it was.
        levelNum = 1;
    }
    main.makeProgress("station_unlocked" + std::to_string(levelNum), 1);
    const std::string levelPos = "level_pos" + std::to_string(levelNum);
    // A level with no stored position begins at position 10, while a level played before resumes
    // at the view makePos last recorded.
    if (main.getProgress(levelPos) <= 0) main.makeProgress(levelPos, 10);
    makePos(main.getProgress(levelPos));
}

managerScreen::~managerScreen() = default;

void managerScreen::addedToStage() {
    onStage_ = true;
    startScale = wereld ? wereld->clip()->scaleX : 1;
    inventory->createInventory();
    if (const ClipPtr& panel = inventory->clip(); panel && !panel->parent()) art_->addChild(panel);
    setScreen();
    // While this layer is null moveRoom changes views without a fade, as in the construction of
    // the first view. It is added last, after the inventory panel, so it starts out on top.
    blackLayer = Clip::make("blackLayer");
    blackLayer->makeSolid(1000, 700);
    blackLayer->x = blackLayer->y = -20;
    blackLayer->alpha = 0;
    art_->addChild(blackLayer);
    placePijlen();
}

void managerScreen::setScreen() {
    core::ScreenInfo info = main.screenInfo();
    if (const ClipPtr& panel = inventory->clip()) core::ScreenHandler::setSize(info, *panel, 0.2);
    for (Arrow* arrow : {&pijlL, &pijlR, &pijlD})
        if (arrow->clip) core::ScreenHandler::setSize(info, *arrow->clip, 0.5);
    inventory->closeAtOnce(800 - 10);
}

// Arrow places follow the view's resting x. With scale 1 and placeX 350 the side arrows stand at x
// 30 and 670 and the down arrow at y 240 + 215 = 455; in a wide view, placeX 400, the side arrows
// go to 80 and 720.
void managerScreen::placePijlen() {
    if (pijlD.clip) {
        pijlD.clip->x = placeX * startScale;
        pijlD.clip->y = placeY + 215 * startScale;
    }
    if (pijlL.clip) pijlL.clip->x = placeX - 320 * startScale;
    if (pijlR.clip) pijlR.clip->x = placeX + 320 * startScale;
}

// --- building a view ---

void managerScreen::makePos(int position, int direction) {
    // Held until the function returns, so a move asked for by a set-up handler before the fade
    // layer exists waits until this view is complete.
    const WorldCall building(*this);
    // Cleared before the handlers run, so that a set-up handler can itself start a move; moveRoom
    // would drop it otherwise.
    nowMoving = false;
    if (wereld) {
        wereld->remove();
        wereld->clip()->removeFromParent();
        wereld.reset();
    }
    // The walls 1 to 4 form a ring: turning left from 1 asks for 0 and gets 4, turning right from
    // 4 asks for 5 and gets 1. Position 5 can therefore not be a view of its own.
    if (position == 0) position = 4;
    if (position == 5) position = 1;

    bool wide = isStage(position) || (position == 77 && getProgress(keys::kEndScene) != 0) ||
                position == 81;
    if (const ClipPtr& panel = inventory->clip()) panel->visible = !wide;
    if (Clip* sidebar = art_->child("zijbalk")) sidebar->visible = !wide;
    placeX = wide ? 400 : 350;

    main.sounds().stopRadio();
    drag.endDrag();

    // Must come before currentPos changes, since it records the view being left as the way back
    // from the new one. For the first view the view "left" is currentPos's initial value, 1.
    makePrevious(position, currentPos);
    currentPos = position;
    makeProgress("level_pos" + std::to_string(levelNum), position);

    // When no world is made wereld stays null, and the pointer, text and frame methods test for
    // that before using it.
    wereld = makeWorld(levelNum, *this);
    if (!wereld) {
        platform::trace("no world class wereld" + std::to_string(levelNum));
        return;
    }
    Clip& world = *wereld->clip();
    world.gotoAndStop(position);
    // Index 0 puts the world beneath the other children of the screen, so arrows and panel stay
    // visible above it.
    art_->addChildAt(wereld->clip(), 0);
    world.scaleX = world.scaleY = startScale;
    if (blackFrame) blackFrame->scaleX = blackFrame->scaleY = startScale;

    // A press on the old view must not be completed by a release on the new one.
    clickedItem.reset();

    if (blackLayer) {
        if (const ClipPtr& panel = inventory->clip(); panel && panel->parent() == art_.get())
            art_->setChildIndex(blackLayer.get(), art_->childIndex(panel.get()));
        TweenOptions fade;
        fade.owner = alive_;
        main.runtime.tweens.to(blackLayer, basicTime * fadeTime, {{Prop::Alpha, 0}}, fade);
    }

    // The array has to be filled first: createWereld receives it, and the loop below sets up its
    // objects in ascending number. wereld is tested again on each round and after the loop because
    // remove() would reset it.
    fillItemArray();
    wereld->createWereld(currentPos, itemArray);
    for (int n = 0; n <= kMaxObject && wereld; ++n) {
        // A copy: the handler may change the entry.
        WorldItem object = itemArray[static_cast<std::size_t>(n)];
        if (object) wereld->makeItem(object, currentPos);
    }
    if (!wereld) return;

    showArrows();
    if (Clip* rand = world.child("rand")) rand->visible = false;
    main.pointerChanged(); // a new view under a still pointer

    world.x = placeX;
    world.y = placeY;
    if (blackFrame) blackFrame->x = placeX;
    placePijlen();

    const bool turned = direction == 3 || direction == 1;
    offerArrowsHint(turned);
    // Direction 1 is a turn right and 3 a turn left. The press on the right arrow leaned the old
    // view to 350 - 18 = 332, and the new one comes in from 350 + 18 = 368 and settles at 350,
    // which continues the same movement. The world's x must already be at placeX for the slide to
    // end there.
    if (turned) {
        double from = direction == 3 ? placeX - kLean : placeX + kLean;
        TweenOptions slide;
        slide.owner = alive_;
        main.runtime.tweens.from(wereld->clip(), basicTime, {{Prop::X, from}}, slide);
    }
    chooseSound();
}

// Three kinds of stored frame decide what becomes of a child: a negative one removes it from the
// view, a positive one is shown, and 0 means nothing is stored yet, so 1 is recorded. With -1 for
// d3 and 2 for d4, d3 is gone and d4 stands at frame 2. If two children carry one number they
// share the stored frame and the later one takes the entry.
void managerScreen::fillItemArray() {
    itemArray.fill(WorldItem{});
    Clip& world = *wereld->clip();
    for (int i = 0; i < world.numChildren();) {
        Clip& child = *world.childAt(i);
        child.stop();
        std::optional<int> number = objectNumber(child.name);
        if (!number || *number < 0 || *number > kMaxObject) {
            ++i;
            continue;
        }
        // A reference into the level store, so the 1 assigned below is kept beyond this view.
        int& stored = frameCell(currentPos, *number);
        if (stored < 0) {
            world.removeChild(&child); // the next child has taken its place
            continue;
        }
        if (stored > 0)
            child.gotoAndStop(stored);
        else
            stored = 1;
        WorldItem& entry = itemArray[static_cast<std::size_t>(*number)];
        entry.clip = child.shared_from_this();
        entry.num = entry.itemNum = *number;
        entry.startScale = child.scaleX;
        entry.startX = child.x;
        entry.startY = child.y;
        entry.step = 0;
        ++i;
    }
}

void managerScreen::showArrows() {
    // Walls have side arrows and no way back; other views have only the down arrow. The cases of
    // noBack take that away too, so position 10 before the game has ended shows no arrow at all.
    bool wall = currentPos < 5;
    if (pijlD.clip) pijlD.clip->visible = !wall;
    if (pijlL.clip) pijlL.clip->visible = wall;
    if (pijlR.clip) pijlR.clip->visible = wall;
    bool noBack = (currentPos == 10 && getProgress(keys::kGameEnded) == 0) ||
                  (currentPos == 77 && getProgress(keys::kEndScene) != 0) || currentPos == 81;
    if (noBack && pijlD.clip) pijlD.clip->visible = false;
}

// --- moving ---

void managerScreen::moveRoom(int position, int direction) {
    // Counted even if the move is then dropped, so a handler that asks for a move is not taken to
    // have refused an item.
    ++keptChanges_;
    removeTutorial();
    // A second move during the fade to black is ignored; the first one stands until makePos clears
    // the flag.
    if (nowMoving) return;
    if (!blackLayer) {
        // Not on the display yet: there is no fade to wait for.
        if (worldCalls_ > 0) {
            // The first move asked for wins; later ones in the same call are dropped.
            if (!pendingMove_) pendingMove_ = Move{position, direction};
            return;
        }
        makePos(position, direction);
        return;
    }
    nowMoving = true;
    TweenOptions then;
    then.owner = alive_;
    then.onComplete = [this, position, direction] { makePos(position, direction); };
    main.runtime.tweens.to(blackLayer, basicTime * fadeTime, {{Prop::Alpha, 1}}, std::move(then));
}

managerScreen::WorldCall::~WorldCall() {
    // Calls can nest, and only the end of the outermost one acts. The pending move is cleared
    // before makePos because makePos opens a WorldCall of its own, which would find the same move
    // again at its end.
    if (--engine_.worldCalls_ > 0 || !engine_.pendingMove_) return;
    const Move move = *engine_.pendingMove_;
    engine_.pendingMove_.reset();
    engine_.makePos(move.position, move.direction);
}

void managerScreen::makePrevious(int position, int from, bool overRule) {
    const std::string key =
        "previous" + std::to_string(levelNum) + "pos" + std::to_string(position);
    // The first way in is kept unless overRule is set. If view 60 is first entered from wall 2 and
    // later from view 61, the down arrow in 60 still leads to 2.
    if (getStatus(key) <= 0 || overRule) makeStatus(key, from);
}

int managerScreen::getPrevious(int position) const {
    return getStatus("previous" + std::to_string(levelNum) + "pos" + std::to_string(position));
}

// --- stored frames ---

int& managerScreen::frameCell(int position, int objectNumber) {
    return main.stores.levelArray.frame(levelNum, position, objectNumber);
}

int managerScreen::storedFrame(int position, int objectNumber) const {
    return main.stores.levelArray.get(levelNum, position, objectNumber);
}

void managerScreen::setFrame(Clip& object, int frame, int wallPosition) {
    ++keptChanges_;
    object.gotoAndStop(frame);
    std::optional<int> number = objectNumber(object.name);
    // The clip shows the frame, but with no number there is no cell to store it in, so the change
    // lasts only as long as this view.
    if (!number) {
        platform::trace("setFrame: " + object.name + " is not an object");
        return;
    }
    frameCell(currentPos, *number) = frame;
    // A close-up is represented on its wall by the object whose number is the close-up's position.
    // In view 60, storing frame 2 for d5 with wall 1 writes 2 to (60, 5) and also to (1, 60), so
    // d60 on wall 1 shows frame 2 when that wall is built.
    if (wallPosition > 0) frameCell(wallPosition, currentPos) = frame;
}

void managerScreen::setFrame(const WorldItem& object, int frame, int wallPosition) {
    if (object) setFrame(*object.clip, frame, wallPosition);
}

void managerScreen::setOtherFrame(int objectNumber, int frame, int position) {
    ++keptChanges_;
    // A negative frame makes fillItemArray leave the object out when that view is next built.
    frameCell(position, objectNumber) = frame;
}

// Numbers out of range give a shared empty entry, so callers test the result and not the number.
// The reference is to a slot that the next makePos overwrites.
const WorldItem& managerScreen::item(int objectNumber) const {
    static const WorldItem none;
    if (objectNumber < 0 || objectNumber > kMaxObject) return none;
    return itemArray[static_cast<std::size_t>(objectNumber)];
}

// --- leaving the engine ---

void managerScreen::openScreen(const std::string& name, int level) {
    // Has to be stored before "level" is overwritten. With the default level 0, an engine made
    // later starts at level 1.
    makeProgress("lastlevel", getProgress("level"));
    makeProgress("level", level);
    makeProgress("screen_now", 1);
    // The record is written before the engine goes: the fade stops the autosave, and the
    // end screen has no save moment of its own, so the game's end would otherwise live only
    // in memory for as long as the player stays there.
    main.saveToDisk();
    main.openScreen(name);
}

void managerScreen::makePopup(const std::string& name) {
    main.makePopup(name);
}

void managerScreen::clearPopup() {
    main.clearPopup();
}

void managerScreen::remove() {
    // Dropped first, so that a fade still under way cannot call makePos and build a world for an
    // engine already removed.
    alive_.reset();
    if (wereld) {
        wereld->remove();
        wereld->clip()->removeFromParent();
        wereld.reset();
    }
}

// --- stores ---

core::ValueStore& managerScreen::status() const {
    return main.stores.statusArray[static_cast<std::size_t>(levelNum)];
}

void managerScreen::makeStatus(const std::string& key, double value) {
    // Raised by the call itself and not by a difference in value: writing the value a key already
    // holds still counts as something kept.
    ++keptChanges_;
    status().set(key, value);
}
int managerScreen::getStatus(const std::string& key) const {
    return status().get(key);
}
void managerScreen::makeStatusArray(const std::string& key, core::StoreList list) {
    ++keptChanges_;
    status().setList(key, std::move(list));
}
core::StoreList managerScreen::getStatusArray(const std::string& key) const {
    return status().getList(key);
}
void managerScreen::makeStatusTexts(const std::string& key, core::StoreTexts texts) {
    ++keptChanges_;
    status().setTexts(key, std::move(texts));
}
core::StoreTexts managerScreen::getStatusTexts(const std::string& key) const {
    return status().getTexts(key);
}
void managerScreen::makeProgress(const std::string& key, double value) {
    ++keptChanges_;
    main.makeProgress(key, value);
}
int managerScreen::getProgress(const std::string& key) const {
    return main.getProgress(key);
}
void managerScreen::makeSetting(const std::string& key, double value) {
    // Settings leave keptChanges_ alone, so a handler that writes nothing but a setting has kept
    // nothing of a tap.
    main.makeSetting(key, value);
}
int managerScreen::getSetting(const std::string& key) const {
    return main.getSetting(key);
}

platform::Clip& managerScreen::stage() const {
    return *main.runtime.stage;
}
platform::Point managerScreen::mouse() const {
    return main.mouse;
}

} // namespace engine
