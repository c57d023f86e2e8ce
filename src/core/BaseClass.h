#pragma once

#include "BuildFlags.h"
#include "GameServices.h"
#include "GameStores.h"
#include "NoticeQueue.h"
#include "PointerRouter.h"
#include "SaveFile.h"
#include "Screen.h"
#include "ScreenHandler.h"
#include "platform/Clip.h"
#include "platform/Runtime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {

class FocusPointer;
class GameEntry;
class TimerClass;
} // namespace core

namespace ui {
class ButtonMC;
class HintButton;
} // namespace ui

namespace services {
class FilterWords;
class Language;
class Sounds;
class urlClass;
} // namespace services

namespace core {

// The application controller: the one long-lived game object. Owns the saved stores,
// keeps one running screen and switches screens through a black fade, routes the
// stage's pointer presses and releases, owns the pause and hint buttons, the achievement star
// and the pop-up slot, and drives every screen's per-frame update.
class BaseClass {
public:
    BaseClass(platform::Runtime& runtime, GameEntry& entry, std::string gameName,
              BuildFlags flags = BuildFlags::fromBuild());
    ~BaseClass();
    BaseClass(const BaseClass&) = delete;
    BaseClass& operator=(const BaseClass&) = delete;

    platform::Runtime& runtime;
    GameEntry& entry;
    const BuildFlags flags;

    // The controller's own steps on the outside services; null until they exist (the
    // steps that need them are skipped).
    SoundControl* soundControl = nullptr;
    LanguageControl* languageControl = nullptr;
    // The game's web links, sounds and translations: the program's, once given
    // (`useLinks`, ...), else unbound ones of the controller's own, so a game without
    // them opens, plays and translates nothing.
    services::urlClass& links() const { return linksGiven_ ? *linksGiven_ : *ownLinks_; }
    void useLinks(services::urlClass* links) { linksGiven_ = links; }
    services::Sounds& sounds() const { return soundsGiven_ ? *soundsGiven_ : *ownSounds_; }
    void useSounds(services::Sounds* sounds) { soundsGiven_ = sounds; }
    services::Language& language() const {
        return languageGiven_ ? *languageGiven_ : *ownLanguage_;
    }
    void useLanguage(services::Language* language) { languageGiven_ = language; }
    // The online check of the employee name; its verdict becomes the progress value
    // "name_approved".
    services::FilterWords& nameCheck() const { return *nameCheck_; }

    // --- screens ---
    std::unique_ptr<Screen> runningScreen;
    std::string currentScreen;     // empty: none yet
    platform::ClipPtr blackScreen; // the fade curtain while a switch is under way
    int pauseMenuSelected = 0;

    void makeStage();
    void startGame();
    void openScreen(const std::string& name);
    void openScreenNow(std::string name);
    void backToGame();
    void hitPause();
    void goBack();
    void androidBack();
    void setScreen();
    void switchfullScreen();
    bool isFullscreen() const;

    // --- overlays ---
    platform::ClipPtr knoppen, stopwatch;
    PointerRouter buttons;
    std::unique_ptr<ui::HintButton>
        hintButton; // beside the pause button, while the room engine runs

    void openAchievement(const std::string& name, bool silent = false);
    void makeParticle(int kind = 0, double x = -1, double y = -1, platform::Clip* parent = nullptr);
    void setDebugger(const std::string& text);
    // Shows the pause button's look: 0 "pause1", 1 "pause2".
    void setPauseLook(int value);

    // --- pop-up slot ---
    std::unique_ptr<Popup> popup;
    void makePopup(const std::string& name);
    void removePopup();
    void clearPopup();

    // --- stores and the save record ---
    GameStores stores;

    void makeSetting(const std::string& key, double value = 1);
    int getSetting(const std::string& key) const { return stores.settingArray.get(key); }
    void makeProgress(const std::string& key, double value = 1) {
        stores.progressArray.set(key, value);
    }
    int getProgress(const std::string& key) const { return stores.progressArray.get(key); }
    void makeAchievement(const std::string& key, double value = 1) {
        stores.achievementArray.set(key, value);
    }
    int getAchievement(const std::string& key) const { return stores.achievementArray.get(key); }
    void makeQuality();
    void openRecord();
    void loadFromDisk();
    void saveToDisk();
    void makeArrays() { stores.makeArrays(); }
    void resetAll();
    void resetGame(bool clearAchievements = false);
    SaveFile& saveFile() { return *saveFile_; }
    // The next pop-up that tells the player about a save problem, once the screen allows
    // one ("save_unread" or "save_failed"); empty: none is due. Each waits its turn and
    // is shown once per run.
    const std::string& noticeDue() const { return notices_.next(); }

    // --- routing from the runtime ---
    // A press, release or move of the pointer, from any device: the buttons first, then
    // the screens.
    void pointerDown(platform::Point p);
    void pointerUp(platform::Point p);
    void pointerMove(platform::Point p);
    // The keyboard's focus and the game controller's pointer (playing without a mouse).
    std::unique_ptr<FocusPointer> focusPointer;
    void padInput(const platform::InputEvent& event);
    // The drawn desktop pointer shows while the mouse is in use, not while the keyboard's
    // focus or the pad pointer is.
    void showDrawnCursor(bool on) {
        if (cursor) cursor->visible = on;
    }
    void stageMouseDown(platform::Point p);
    void stageMouseUp(platform::Point p);
    // Text typed on the keyboard (whole characters) and Backspace, for the game screen
    // while no pop-up is open.
    void stageTextTyped(const std::string& text);
    void stageTextErased();
    // A key of the game's own (Enter, Space, Escape, H), for the running screen while no
    // pop-up is open.
    void stageKeyPressed(platform::Key key);
    void focusLost();
    void focusGained();
    void update();
    // The hotspot key held or let go: the running screen shows or hides its hotspots;
    // an open pop-up hides them.
    void showHotspots(bool on);

    // The pointer's last stage position.
    platform::Point mouse;

    // --- the hover set and the pointer's shape (BaseClassPointer.cpp) ---
    // What a tap or a drag reaches now: the shown buttons (topmost first), then, while
    // no pop-up is open, the running screen's share.
    std::vector<ReachablePart> reachable() const;
    // What a press at the stage point reaches: the topmost button there, else (while no
    // pop-up is open) what the running screen says.
    std::optional<ReachablePart> reachableAt(platform::Point p) const;
    // A pointer event or a new screen: on desktops the pointer's shape is worked out
    // anew at the next frame (a still pointer costs nothing).
    void pointerChanged() { cursorDue_ = true; }
    platform::CursorShape cursorShape() const { return cursorShape_; }
    // The layout inputs of the display now.
    ScreenInfo screenInfo() const;
    // Expires with the controller: an answer that arrives later (a web request) checks it.
    std::weak_ptr<const void> lifetime() const { return alive_; }

    // --- what the tests look at ---
    const std::string& previousScreen() const { return lastScreen; } // empty: none yet
    const platform::Clip* pauseIcon() const { return pauseKnop.get(); }
    const platform::Clip* achievementStar() const { return sterretje.get(); }
    // The drawn pointer (desktops) and the debugger's overlay; null when there is none.
    const platform::Clip* drawnCursor() const { return cursor.get(); }
    const platform::Clip* debugOverlay() const { return debugger.get(); }
    // The kiosk build's countdown; null in other builds.
    TimerClass* countdown() const { return timer.get(); }

private:
    std::string lastScreen; // empty: none yet
    platform::ClipPtr pauseKnop, sterretje, cursor, debugger;
    std::unique_ptr<TimerClass> timer;
    std::string gameName;
    platform::ClipPtr kader;
    std::unique_ptr<ui::ButtonMC> pauseButton; // its clip is `pauseKnop`
    std::string basePath;
    amf::ObjectPtr saveObj;
    bool gameLoaded = false;

    void closeBlackScreen();
    void removeBlackScreen();
    void bringToTop(platform::Clip* clip);
    void updateCursorShape();
    bool cursorDue_ = false;
    platform::CursorShape cursorShape_ = platform::CursorShape::arrow;
    bool translationsSeenReady_ = false;
    void showDueNotice();
    NoticeQueue notices_;
    bool backButtonReset = false;
    double lastVolume = 0;
    std::unique_ptr<SaveFile> saveFile_;
    std::unique_ptr<services::urlClass> ownLinks_;
    services::urlClass* linksGiven_ = nullptr;
    std::unique_ptr<services::Sounds> ownSounds_;
    services::Sounds* soundsGiven_ = nullptr;
    std::unique_ptr<services::Language> ownLanguage_;
    services::Language* languageGiven_ = nullptr;
    std::unique_ptr<services::FilterWords> nameCheck_;
    // Delayed steps pass this token, so they do nothing once the controller is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace core
