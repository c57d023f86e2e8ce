// The publishing forms on the laptop (view 94). The player types an employee name and
// confirms it, which sends it to the online name check; then the password of the
// studio's publishing account. With the right password a progress bar runs and
// "Continue" brings the player back to the show, which goes on at act 14.
#include "Publishing.h"

#include "EmployeeName.h"
#include "LaptopParts.h"
#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <array>

namespace engine::office {

namespace {

constexpr int kStage = 10;
constexpr int kPodium = 1; // the stage's object 1
constexpr int kClosedCurtain = 1;

constexpr const char* kPasswordOpenKey = "publishing2";
// The password of the studio's publishing account (the paper on the desk shows it), and
// a code that makes the computer's voice answer instead of the error sound.
constexpr const char* kPublishingPassword = "5280";
constexpr const char* kVoiceCode = "1111";

// The forms: 1 the name, 2 the password, 3 publishing, 4 success, 5 incorrect password,
// 6 confirm the name, 7 enter a name first. The password form's own button is pushed by
// its rule, only while nothing is being published.
constexpr std::array kButtons = {"popup1.knop",  "popup4.knop",  "popup5.knop",
                                 "popup6.knop1", "popup6.knop2", "popup7.knop"};
constexpr std::array kRaisedOnRelease = {"popup1.knop", "popup2.knop", "popup4.knop",
                                         "popup5.knop"};

bool shown(const platform::Clip& form, const char* path) {
    return visible(partOf(form, path));
}

void show(const platform::Clip& form, const char* path, bool on = true) {
    if (const platform::ClipPtr p = partOf(form, path)) p->visible = on;
}

} // namespace

bool Publishing::tapped(const platform::Clip& form, const char* path) const {
    const platform::ClipPtr part = partOf(form, path);
    return part && part->shownOnStage() && world.clickedOn(part.get());
}

bool Publishing::passwordOpen(const platform::Clip& form) const {
    return shown(form, "popup2");
}

bool Publishing::covered(const platform::Clip& form) const {
    return shown(form, "popup6") || shown(form, "popup3") || shown(form, "popup5");
}

void Publishing::showFields(const platform::Clip& form) const {
    fitTyped(engine().language(), form, "popup1.txt", name);
    fitTyped(engine().language(), form, "popup2.txt", password);
}

void Publishing::storeFields() const {
    ::office::storeEmployeePassword(engine(), password);
    ::office::storeEmployeeName(engine(), name);
}

void Publishing::makePublishing(const WorldItem& object) {
    if (!object) return;
    const platform::Clip& form = *object;
    show(form, "popup2", engine().getStatus(kPasswordOpenKey) != 0);
    for (const char* popup : {"popup3", "popup4", "popup5", "popup6", "popup7"})
        show(form, popup, false);
    if (const platform::ClipPtr bar = partOf(form, "popup3.bar.binnen")) bar->scaleX = 1;
    name = ::office::employeeName(engine());
    password = ::office::employeePassword(engine());
    showFields(form);

    fitLabel(engine().language(), form, "popup1.label1", "laptop_publishing");
    fitLabel(engine().language(), form, "popup1.label2", "laptop_update");
    fitLabel(engine().language(), form, "popup1.label3", "laptop_name");
    fitLabel(engine().language(), form, "popup1.knop.txt", "computer_submit");
    fitLabel(engine().language(), form, "popup2.label1", "laptop_publishing");
    fitLabel(engine().language(), form, "popup2.label2", "laptop_digid");
    fitLabel(engine().language(), form, "popup2.label3", "laptop_password");
    fitLabel(engine().language(), form, "popup2.knop.txt", "computer_submit");
    fitLabel(engine().language(), form, "popup3.label1", "laptop_publishing");
    fitLabel(engine().language(), form, "popup5.label1", "laptop_incorrect");
    fitLabel(engine().language(), form, "popup5.knop.txt", "computer_OK");
    fitLabel(engine().language(), form, "popup7.label1", "laptop_please");
    fitLabel(engine().language(), form, "popup7.knop.txt", "computer_OK");
    fitLabel(engine().language(), form, "popup6.knop1.txt", "Continue");
    fitLabel(engine().language(), form, "popup6.knop2.txt", "laptop_cancel");
    fitLabel(engine().language(), form, "popup4.knop.txt", "Continue");
    fitLabel(engine().language(), form, "popup4.label1", "laptop_succesfully");
}

void Publishing::clickPublishing(const WorldItem& object, int, bool release) {
    if (!object) return;
    const platform::Clip& form = *object;
    if (!release) {
        if (pressButtons(form)) return;
        passwordForm(form, false);
        return;
    }
    if (!passwordOpen(form) && tapped(form, "popup1.knop")) submitName(form);
    confirm(form);
    askForAName(form);
    passwordForm(form, true);
    for (const char* button : kRaisedOnRelease)
        if (const platform::ClipPtr b = partOf(form, button); b && b->currentFrame() == 2)
            b->gotoAndStop(1);
}

// A press on a shown button pushes it in.
bool Publishing::pressButtons(const platform::Clip& form) {
    for (const char* button : kButtons) {
        if (tapped(form, button)) {
            pressButton(engine(), partOf(form, button));
            return true;
        }
    }
    return false;
}

// The name form's button: a name to confirm, or first a name to type.
void Publishing::submitName(const platform::Clip& form) {
    releaseButton(engine(), partOf(form, "popup1.knop"));
    if (name.empty()) {
        show(form, "popup7");
        return;
    }
    show(form, "popup6");
    fitLabel(engine().language(), form, "popup6.txt1", "laptop_submitted");
    fitTyped(engine().language(), form, "popup6.txt2", name);
}

// "Is this your name?": yes opens the password form and checks the name online.
void Publishing::confirm(const platform::Clip& form) {
    if (!shown(form, "popup6")) return;
    if (!passwordOpen(form) && tapped(form, "popup6.knop1")) {
        releaseButton(engine(), partOf(form, "popup6.knop1"));
        show(form, "popup2");
        engine().makeStatus(kPasswordOpenKey);
        show(form, "popup6", false);
        engine().checkName(name);
    } else if (tapped(form, "popup6.knop2") || tapped(form, "popup6.kruisje")) {
        releaseButton(engine(), partOf(form, "popup6.knop2"));
        show(form, "popup6", false);
    } else {
        raiseButton(engine(), partOf(form, "popup6.knop1"));
        raiseButton(engine(), partOf(form, "popup6.knop2"));
    }
}

// "Please enter a name" goes with its button or its cross.
void Publishing::askForAName(const platform::Clip& form) {
    if (!shown(form, "popup7")) return;
    if (tapped(form, "popup7.knop") || tapped(form, "popup7.kruisje")) {
        releaseButton(engine(), partOf(form, "popup7.knop"));
        show(form, "popup7", false);
    } else {
        raiseButton(engine(), partOf(form, "popup7.knop"));
    }
}

bool Publishing::passwordForm(const platform::Clip& form, bool release) {
    const bool publishing = shown(form, "popup3");
    if (!release) {
        if (!publishing && tapped(form, "popup2.knop")) {
            pressButton(engine(), partOf(form, "popup2.knop"));
            return true;
        }
        return false;
    }
    if (tapped(form, "popup2.knop") && !publishing && !shown(form, "popup5")) {
        releaseButton(engine(), partOf(form, "popup2.knop"));
        if (password == kPublishingPassword) {
            publish(form);
        } else {
            show(form, "popup5");
            engine().sounds().playSound(password == kVoiceCode ? "vessa_voice" : "Windows_ErrorMsg",
                                        0.8);
        }
        return true;
    }
    if (tapped(form, "popup2.kruisje")) {
        show(form, "popup2", false);
        engine().makeStatus(kPasswordOpenKey, 0);
        password.clear();
        showFields(form);
        storeFields();
        return true;
    }
    if (shown(form, "popup4") && tapped(form, "popup4.knop")) {
        releaseButton(engine(), partOf(form, "popup4.knop"));
        engine().makeStatus(keys::kUsbIn);
        engine().setOtherFrame(kPodium, kClosedCurtain, kStage); // the next act's card
        engine().moveRoom(kStage);
        return true;
    }
    if (shown(form, "popup5") && tapped(form, "popup5.knop")) {
        releaseButton(engine(), partOf(form, "popup5.knop"));
        show(form, "popup5", false);
        return true;
    }
    return false;
}

// The right password: the game is published while the bar runs.
void Publishing::publish(const platform::Clip& form) {
    show(form, "popup3");
    engine().sounds().playSound("Loading_Bar", 0.4);
    const platform::ClipPtr bar = partOf(form, "popup3.bar.binnen");
    if (bar) bar->scaleX = 1;
    const platform::ClipPtr success = partOf(form, "popup4");
    runProgressBar(world, bar, [success] {
        if (success) success->visible = true;
    });
}

} // namespace engine::office
