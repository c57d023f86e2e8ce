/*
 * Owns the running game: it builds the stage once, switches between named screens, and passes
 * pointer, text, key and focus events to whichever screen is current. A normal switch starts in
 * openScreen, which fades to black and then calls openScreenNow to replace the screen and fade
 * back in; a direct call to openScreenNow skips the darkening. An open pop-up holds most input
 * back from the screen. runningScreen, currentScreen, lastScreen, popup and blackScreen are the
 * shared state that decides what each event does, and makeStage must run before any switch or
 * layout.
 */
#include "BaseClass.h"

#include "FocusPointer.h"
#include "GameEntry.h"
#include "ScreenTable.h"
#include "TimerClass.h"
#include "amf/Amf3Reader.h"
#include "platform/Trace.h"
#include "services/FilterWords.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/urlClass.h"
#include "ui/ButtonMC.h"
#include "ui/HintButton.h"

namespace core {

using platform::Clip;
using platform::ClipPtr;
using platform::Prop;
using platform::TweenOptions;

namespace {
// Length of each half of a switch: openScreen darkens for 0.4 and closeBlackScreen clears for
// another 0.4.
constexpr double kFade = 0.4;

// An overlay from its content symbol; an empty clip when the content lacks it.
ClipPtr makeFromLibrary(platform::Runtime& runtime, const char* symbol, const char* name) {
    // makeStage sets fields on the result without a null check, so a missing symbol must still
    // yield a clip.
    ClipPtr clip = runtime.library.create(symbol, name);
    return clip ? clip : Clip::make(name);
}

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}
} // namespace

// Sets up stores and services only. The menu buttons, the star and the other overlays stay null
// until makeStage builds them.
BaseClass::BaseClass(platform::Runtime& rt, GameEntry& entryObject, std::string name,
                     BuildFlags buildFlags)
    : runtime(rt), entry(entryObject), flags(buildFlags), gameName(std::move(name)),
      ownLinks_(std::make_unique<services::urlClass>()),
      ownSounds_(std::make_unique<services::Sounds>()),
      ownLanguage_(std::make_unique<services::Language>()) {
    stores.makeArrays();
    basePath = runtime.userDataDir();
    saveFile_ = std::make_unique<SaveFile>(runtime.files, basePath, &GameStores::usable);
    // The answer arrives through this callback and is kept as a progress value, 1 for approved and
    // 0 for refused, so other code can read it from the stores later.
    nameCheck_ = std::make_unique<services::FilterWords>(runtime, [this](bool approved) {
        makeProgress(std::string(services::FilterWords::kProgressKey), approved ? 1 : 0);
    });
}

BaseClass::~BaseClass() {
    // Screens, the pop-up and the pause button leave `buttons` on their way out, so they
    // go before it does.
    if (runningScreen) runningScreen->remove();
    runningScreen.reset();
    popup.reset();
    focusPointer.reset();
    pauseButton.reset();
    hintButton.reset();
    // A record read from disk may hold reference cycles; take them apart.
    if (saveObj) {
        amf::Value record = std::move(saveObj);
        amf::releaseGraph(record);
    }
}

// The order of the steps matters. The record is opened before the language and platform settings
// are read for steps 4 and 9, and clips added to the stage later lie over earlier ones, which puts
// the pointer above the frame.
void BaseClass::makeStage() {
    Clip& stage = *runtime.stage;
    // 1. The debug text of testing builds.
    if (flags.testingMode && flags.debuggerOn) {
        debugger = Clip::make("debugger");
        debugger->y = 200;
        platform::TextField& t = debugger->makeTextField();
        t.width = 400;
        t.height = 280;
        t.multiline = t.wordWrap = true;
        t.size = 12;
        t.bold = true;
        t.color = {0x00FF00, 1};
        stage.addChild(debugger);
        setDebugger("debugger:");
    }
    // 2. The build badge; the first matching flag wins.
    if (flags.translatorBuild || flags.testingMode || flags.pressBuild || flags.gamescomMode) {
        stopwatch = makeFromLibrary(runtime, "stopwatchMC", "stopwatch");
        stage.addChild(stopwatch);
        ScreenHandler::setPlace(screenInfo(), stopwatch.get(), "down_left");
        if (flags.translatorBuild) {
            stopwatch->gotoAndStop(2);
        } else if (flags.testingMode) {
            stopwatch->gotoAndStop(5);
        } else if (flags.pressBuild) {
            stopwatch->gotoAndStop(3);
        } else {
            // Only gamescomMode leads here: the outer test needs one of four flags, and the
            // branches above have taken the other three. This build gets a timer and hides the
            // badge.
            timer = std::make_unique<TimerClass>();
            timer->makeTimer(*this);
            stopwatch->visible = false;
        }
    }
    // 3. The save record.
    openRecord();
    // 4. The language: detected on the first start, kept after that.
    if (languageControl) {
        if (getSetting("first_language") == 0) {
            makeSetting("language", languageControl->detectLanguage());
            makeSetting("first_language", 1);
        }
        languageControl->setLanguage(getSetting("language"));
    }
    // 5. The stage background is black: the renderer clears to black.
    // 6. The menu buttons.
    knoppen = Clip::make("knoppen");
    stage.addChild(knoppen);
    ScreenHandler::setPlace(screenInfo(), knoppen.get(), "up_right");
    pauseButton = std::make_unique<ui::ButtonMC>(
        *this, std::vector<std::string>{"pause1", "pause2"},
        [this](const ui::Params&) { hitPause(); }, ui::Params{}, ui::ButtonMC::kBareIcon);
    pauseKnop = pauseButton->clip;
    pauseKnop->name = "pauseKnop";
    knoppen->addChild(pauseKnop);
    hintButton = std::make_unique<ui::HintButton>(*this);
    knoppen->addChild(hintButton->clip());
    // 7. The achievement star.
    sterretje = makeFromLibrary(runtime, "sterretjeMC", "sterretje");
    stage.addChild(sterretje);
    ScreenHandler::setPlace(screenInfo(), sterretje.get(), "up_left");
    sterretje->alpha = 0;
    sterretje->visible = false;
    // 8. The frame.
    kader = makeFromLibrary(runtime, "kaderMC", "kader");
    stage.addChild(kader);
    // 9. Desktops draw their own pointer.
    if (getSetting("platform") == 0) {
        runtime.display().setCursorVisible(false);
        cursor = makeFromLibrary(runtime, "cursorMC", "cursor");
        stage.addChild(cursor);
    }
    focusPointer = std::make_unique<FocusPointer>(*this);
    startGame();
}

void BaseClass::startGame() {
    // A window at start becomes full screen, unless asked to stay in a window (and a
    // headless run is always "in a window").
    if (!runtime.options.windowed && !runtime.options.headless) switchfullScreen();
    // Still needed after the line above, because switchfullScreen is skipped in windowed and
    // headless runs and returns early when the platform is not 0.
    setScreen();
    // The testing setting skips the intro and reaches the manager screen through backToGame, which
    // also makes sure a level is set.
    if (getSetting("testingMode") != 0)
        backToGame();
    else
        openScreenNow("tolvane");
}

void BaseClass::switchfullScreen() {
    if (getSetting("platform") != 0) return;
    runtime.display().setFullscreen(!runtime.display().fullscreen());
    // The display size has just changed, so everything placed against the screen edges must be
    // placed again.
    setScreen();
}

bool BaseClass::isFullscreen() const {
    return runtime.display().fullscreen();
}

// A snapshot of the display and platform at this moment; take a new one after a full screen change
// rather than keeping an old one.
ScreenInfo BaseClass::screenInfo() const {
    ScreenInfo info;
    info.fullWidth = runtime.display().screenWidth();
    info.fullHeight = runtime.display().screenHeight();
    info.fullScreen = runtime.display().fullscreen();
    info.platform = getSetting("platform");
    return info;
}

void BaseClass::setScreen() {
    ScreenInfo info = screenInfo();
    ScreenHandler::setPlace(info, knoppen.get(), "up_right");
    // The cursor clip is made only on platform 0, and it is dereferenced here, hence the test.
    if (cursor) ScreenHandler::setSize(info, *cursor);
    ScreenHandler::setPlace(info, sterretje.get(), "up_left");
    ScreenHandler::setPlace(info, stopwatch.get(), "down_left");
    if (runningScreen && isOneOf(currentScreen, {"pause", "start", "manager"}))
        runningScreen->setScreen();
}

// --- switching screens ---

void BaseClass::openScreen(const std::string& name) {
    // blackScreen doubles as the busy flag. It stays set until removeBlackScreen runs after the
    // fade back in, so a request made in between is dropped, not queued.
    if (blackScreen) return; // a switch is already under way
    blackScreen = Clip::make("blackScreen");
    // Oversized to cover more than the 800x480 design area: from -300 it reaches 1100 across and
    // 700 down.
    blackScreen->makeSolid(1400, 1000);
    blackScreen->x = blackScreen->y = -300;
    blackScreen->alpha = 0;
    runtime.stage->addChild(blackScreen);
    // The black clip was just added on top of the stage, so the pointer is raised again to stay
    // visible during the fade.
    bringToTop(cursor.get());
    TweenOptions then;
    then.ease = platform::Ease::QuadOut;
    // The callback captures this as a plain pointer and must not run once the object is gone, so
    // the tween is given alive_ as its owner.
    then.owner = alive_;
    // The name is captured by copy, since the caller's string may have changed or gone by the time
    // the fade ends.
    then.onComplete = [this, name] { openScreenNow(name); };
    runtime.tweens.to(blackScreen, kFade, {{Prop::Alpha, 1}}, std::move(then));
}

// The name is taken by value because it may be replaced by "manager" below, and because a
// reference to lastScreen or currentScreen would change halfway through.
void BaseClass::openScreenNow(std::string name) {
    // 1. The Back key handler is armed once more when the translations arrive (Android).
    if (getSetting("platform") == 1 && !backButtonReset && languageControl &&
        languageControl->tableReady()) {
        entry.action("back_button");
        backButtonReset = true;
    }
    // 2. An unknown name opens the game.
    const ScreenFactory* factory = findScreen(name);
    if (!factory) {
        platform::trace("no screen " + name + ", opening manager");
        name = "manager";
        factory = findScreen(name);
    }
    // 3. The translation table (loaded once per run).
    if (languageControl && isOneOf(name, {"manager", "pause", "start", "tolvane"}))
        languageControl->loadTable();
    if (languageControl && name != "tolvane")
        languageControl->settleTable(); // no screen shows raw keys
    // 4-5. Away with the pop-up and the old screen.
    clearPopup();
    // The old screen is told to leave, taken off the stage and destroyed before the factory runs,
    // so two screens never exist side by side in runningScreen's place.
    if (runningScreen) {
        runningScreen->remove();
        if (ClipPtr old = runningScreen->clip()) old->removeFromParent();
        runningScreen.reset();
    }
    // 6-7. The new screen, on top (the pointer's shape is worked out for it).
    pointerChanged();
    // This is what makes pause return to where it came from: going from manager to pause leaves
    // lastScreen as "manager", which hitPause and goBack then open.
    lastScreen = currentScreen;
    currentScreen = name;
    if (factory) {
        // While the factory runs, currentScreen already holds the new name but runningScreen is
        // still null. Work that needs the clip on the stage belongs in addedToStage, called after
        // addChild.
        runningScreen = (*factory)(*this);
        if (runningScreen && runningScreen->clip()) {
            runtime.stage->addChild(runningScreen->clip());
            runningScreen->addedToStage();
        }
    }
    // 8. Fade back in.
    closeBlackScreen();
    // 9. The menu buttons are hidden on the intro and the end screen.
    if (knoppen) {
        bool hide = isOneOf(name, {"tolvane", "end"});
        knoppen->visible = !hide;
        if (!hide) bringToTop(knoppen.get());
    }
    if (hintButton) hintButton->setShown(name == "manager");
    // 10. Overlays above everything.
    for (Clip* c : {debugger.get(), cursor.get(), sterretje.get(), stopwatch.get()})
        bringToTop(c);
    // 11. The pause button's look.
    setPauseLook(name == "pause" ? 1 : 0);
    // 12-14.
    if (name == "pause" && soundControl) soundControl->stopRadio();
    if (name == "start" && timer) timer->stopTimer();
    if (name == "end" && entry.isPhone()) entry.action("review");
    // 15. Desktops keep the system pointer hidden.
    if (getSetting("platform") == 0) runtime.display().setCursorVisible(false);
    // 16.
    if (name == "pause" || name == "manager") saveToDisk();
}

void BaseClass::closeBlackScreen() {
    // Nothing to clear when openScreenNow was called directly, without the fade to black.
    if (!blackScreen) return;
    // The new screen's clip was added above the black one, so the black one must be raised to
    // cover it before it fades away.
    bringToTop(blackScreen.get());
    TweenOptions then;
    then.owner = alive_;
    then.onComplete = [this] { removeBlackScreen(); };
    runtime.tweens.to(blackScreen, kFade, {{Prop::Alpha, 0}}, std::move(then));
}

void BaseClass::removeBlackScreen() {
    if (!blackScreen) return;
    blackScreen->removeFromParent();
    // Clearing the pointer is also what lets openScreen accept the next switch.
    blackScreen.reset();
}

void BaseClass::bringToTop(Clip* clip) {
    // Null and detached clips are skipped, so callers can pass overlays that this build or
    // platform never made.
    if (clip && clip->parent()) clip->parent()->bringToFront(clip);
}

void BaseClass::backToGame() {
    // Progress without a level starts at 1; a level already reached is kept.
    if (getProgress("level") < 1) makeProgress("level", 1);
    openScreen("manager");
}

// --- pause and back ---

void BaseClass::hitPause() {
    // currentScreen changes only when openScreenNow runs, so a second press during the darkening
    // still reads the old name; openScreen then ignores it.
    openScreen(currentScreen != "pause" ? "pause" : lastScreen);
    if (getSetting("platform") != 1)
        ScreenHandler::setPlace(screenInfo(), knoppen.get(), "up_right");
}

void BaseClass::androidBack() {
    if (pauseKnop && knoppen && !knoppen->visible) return; // intro and end screen
    goBack();
}

void BaseClass::goBack() {
    // One step back at a time: with a pop-up open over the manager screen, the first call closes
    // it, the second opens pause and the third returns to manager.
    if (popup)
        removePopup();
    else if (currentScreen != "pause")
        openScreen("pause");
    else
        openScreen(lastScreen);
}

void BaseClass::setPauseLook(int value) {
    if (pauseButton) pauseButton->toggleButton(value == 1 ? 1 : 0);
}

// --- routing ---

void BaseClass::pointerDown(platform::Point p) {
    // Stored before the buttons are told, so that anything a press sets off sees the new position.
    mouse = p;
    // Buttons go before the screen, so if a press opens or closes a pop-up, stageMouseDown already
    // sees the new state when it decides whether to pass the press on.
    buttons.press(p);
    pointerChanged();
    stageMouseDown(p);
}

void BaseClass::pointerUp(platform::Point p) {
    mouse = p;
    buttons.release(p);
    pointerChanged();
    stageMouseUp(p);
}

void BaseClass::pointerMove(platform::Point p) {
    mouse = p;
    buttons.move(p);
    pointerChanged();
}

void BaseClass::padInput(const platform::InputEvent& event) {
    if (focusPointer) focusPointer->pad(event);
}

void BaseClass::stageMouseDown(platform::Point p) {
    mouse = p;
    if (popup) return;
    // Only the manager screen hears of presses, whereas stageMouseUp tells any running screen of
    // releases.
    if (currentScreen == "manager" && runningScreen) runningScreen->mouseDownNow();
}

void BaseClass::stageMouseUp(platform::Point p) {
    mouse = p;
    // Comes before the pop-up test, so a release makes a particle even while a pop-up holds it
    // back from the screen.
    makeParticle();
    if (popup) return;
    if (runningScreen) runningScreen->mouseUpNow();
}

void BaseClass::stageTextTyped(const std::string& text) {
    if (popup || currentScreen != "manager" || !runningScreen) return;
    runningScreen->textTyped(text);
}

void BaseClass::stageTextErased() {
    if (popup || currentScreen != "manager" || !runningScreen) return;
    runningScreen->textErased();
}

void BaseClass::stageKeyPressed(platform::Key key) {
    // The focus pointer has first claim on keys, even with a pop-up open; when it returns true the
    // key goes no further.
    if (focusPointer && focusPointer->key(key)) return;
    if (popup || !runningScreen) return;
    // The hint key is not used up here: it presses the button and is then passed to the screen as
    // well.
    if (key == platform::Key::Hint && hintButton) hintButton->press();
    runningScreen->keyPressed(key);
}

void BaseClass::focusLost() {
    if (!soundControl) return;
    // Remembered before muting so focusGained can put it back: a volume of 0.8 is stored, set to
    // 0, and set to 0.8 again on return.
    lastVolume = soundControl->masterVolume();
    soundControl->setMasterVolume(0);
}

void BaseClass::focusGained() {
    if (soundControl && lastVolume != 0) soundControl->setMasterVolume(lastVolume);
    if (getSetting("platform") != 1)
        setScreen();
    else
        entry.action("back_button");
}

void BaseClass::showHotspots(bool on) {
    // While a pop-up is open, a request to show hotspots is passed on as a request to hide them.
    if (runningScreen) runningScreen->showHotspots(on && !popup);
}

void BaseClass::update() {
    if (cursor && getSetting("platform") == 0) {
        cursor->x = mouse.x;
        cursor->y = mouse.y;
    }
    // The screen updates before the cursor shape is worked out, so the shape can follow what the
    // screen did in this step.
    if (runningScreen) runningScreen->update();
    updateCursorShape();
    if (hintButton) hintButton->update();
    showDueNotice();
    if (focusPointer) focusPointer->update();
}

} // namespace core
