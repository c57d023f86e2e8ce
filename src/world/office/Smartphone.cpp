// The smartphone. A tap on its home button wakes it and goes back a screen; the home
// screen's apps open the mailbox (behind a four-digit code), contacts, notes, photos,
// the weather and, after the end, the dialler and a little hidden-room game. The
// dialler calls the cake shop (any time), the studio's own number (after the end: Dorrin
// answers and comes by) or a wrong number.
#include "Smartphone.h"

#include "OfficeParts.h"
#include "PhoneNumbers.h"
#include "PhoneScreens.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Language.h"
#include "services/LanguageTable.h"
#include "services/Sounds.h"
#include "services/TxtHandler.h"
#include "world/SharedKeys.h"

#include <string>

namespace engine::office {

namespace {

using namespace phone;
using platform::Clip;
using platform::ClipPtr;
using platform::Prop;

// These statuses carry the number of the chosen entry from openEntry to setPhone, since show
// passes on only a frame. titleOf uses two of the same strings as translation keys, which is a
// separate use.
constexpr const char* kShownMail = "phone_mail";
constexpr const char* kShownNote = "phone_note";
constexpr const char* kShownPhoto = "phone_foto";
// A bound for searches by name, not a count of clips: the loops try each number and pass over
// names that the present frame does not have.
constexpr int kEntries = 20; // mail0 .. mail19, note0 .., image0 .., knop0 ..
constexpr int kKeys = 15;    // nummer0 to nummer14
constexpr int kCodeLength = 4;
constexpr int kZeroKeyFrame = 10; // key 0 shows the tenth frame of the key art
constexpr int kTranslatorsMail = 4;
constexpr int kNewsletterMail = 3;
constexpr int kLinkMail = 7;
constexpr int kLateMails[] = {5, 6}; // only after the end
constexpr int kFirstLatePhoto = 5;
constexpr int kNotesShown = 2;
constexpr int kRoomCard = 8;    // the achievement in the hidden room's drawer
constexpr int kNewsletter = 11; // the social row of the studio's newsletter
constexpr double kDotTyped = 1;
constexpr double kDotEmpty = 0.3;

bool gameEnded(const UnitEngine& e) {
    return e.getProgress(keys::kGameEnded) != 0;
}

std::string word(const services::Language& language, const std::string& key) {
    return language.checkWord(key);
}
// A key's translation, or `fallback` when the table has none.
std::string wordOr(const services::Language& language, const std::string& key,
                   const std::string& fallback) {
    // Two results count as no translation: an empty text, and the key itself handed back.
    const std::string found = language.checkWord(key);
    return found.empty() || found == key ? fallback : found;
}

void fit(const services::Language& language, Clip& phone, const std::string& field,
         const std::string& text) {
    // A frame without the field is passed over, so callers can offer a text without first checking
    // that the clip is there.
    if (Clip* f = phone.find(field)) services::TxtHandler::fitTxt(language, *f, text);
}

const char* titleOf(int frame) {
    switch (frame) {
    case kMailbox:
        return "phone_mailbox";
    case kNotes:
        return "phone_notes";
    case kNote:
        return "phone_note";
    case kMail:
        return "phone_mail";
    case kPhotos:
        return "phone_images";
    case kWeather:
        return "phone_weather";
    default:
        // Frames without a title give null, and setPhone then leaves "txt" alone.
        return nullptr;
    }
}

} // namespace

// --- the phone on the desk ---

void Smartphone::makePhoneSmall(const WorldItem& object) {
    // The phone on the wall stays put away for as long as this status is 0.
    if (object && engine().getStatus(keys::kEndBimlow) == 0) putAway(*object);
}

void Smartphone::makePhone(const WorldItem& object) {
    if (object) object->gotoAndStop(kOff);
}

void Smartphone::show(const WorldItem& object, int frame) {
    // The frame has to change first: setPhone reads the current frame to decide what to fill, and
    // looks up the clips by name on it.
    object->gotoAndStop(frame);
    setPhone(object);
}

// --- taps ---

void Smartphone::clickPhone(const WorldItem& object, int, bool release) {
    if (!object) return;
    // The home button comes first because it alone needs the press as well as the release.
    // pressHomeButton returns true for every press, so all that follows deals with releases.
    if (pressHomeButton(object, release) || !release) return;
    // Both calls claim their frames whole, returning true even when the tap hit nothing, so the
    // tests below never see the room game or the home screen.
    if (playRoomGame(object) || openApp(object)) return;
    Clip& phoneClip = *object;
    const int frame = phoneClip.currentFrame();
    if (frame == kContacts && world.clickedOn(phoneClip.child("person5"))) {
        // gotoAndStop is used instead of show because show would run setPhone, whose kCalling case
        // starts the ringing.
        object->gotoAndStop(kCalling); // a look at the calling screen, no call
        return;
    }
    if (frame == kDialler && world.clickedOn(phoneClip.child("linkKnop"))) {
        const bool chinese = engine().language().languageNum() == services::kChineseSimplified;
        engine().openPage(chinese ? "short_film_chinese" : "short_film");
        return;
    }
    if (frame == kCode) {
        typeCode(object);
        return;
    }
    // The call button is tested before openEntry, which handles the dialler's number keys.
    if (frame == kDialler && world.clickedOn(phoneClip.child("belKnop"))) {
        placeCall(object);
        return;
    }
    if (openEntry(object)) return;
    if (frame == kMail) openMailLink(object);
}

// The home button darkens while pressed; its release goes back a screen.
bool Smartphone::pressHomeButton(const WorldItem& object, bool release) {
    // True means the tap is used up. A press is always used up, on the button or not; a release
    // only when it lands on the button.
    Clip* button = object->child("knop");
    const ClipPtr dark = button ? button->childPtr("zwart") : nullptr;
    const bool onButton = button && world.clickedOn(button);
    if (!release) {
        if (onButton && dark) {
            world.tween(dark, 0.3, {{Prop::Alpha, 0.3}});
            engine().sounds().playSound("Phone_Button", 0.2);
        }
        return true;
    }
    // The fade back does not depend on where the release lands, so a finger that slides off the
    // button does not leave it dark.
    if (dark) world.tween(dark, 0.3, {{Prop::Alpha, 0}});
    if (!onButton) return false;
    const int from = object->currentFrame();
    const int to = homeButton(from);
    // When homeButton names the frame the phone is already on there is nowhere to go, but the tap
    // still counts as handled.
    if (to == from) return true;
    if (to == kOff)
        object->gotoAndStop(kOff);
    else
        show(object, to);
    return true;
}

// The hidden-room game: a title, a story, a room of four walls and a ceiling, cupboards
// that open and close, and a drawer with a playing card in it.
bool Smartphone::playRoomGame(const WorldItem& object) {
    Clip& phoneClip = *object;
    const int frame = phoneClip.currentFrame();
    if (frame < kRoomTitle || frame > kRoomGameEnd) return false;
    if (frame == kRoomTitle || frame == kRoomStory) {
        // The title leads to the story and the story to the frame after it, so these frame numbers
        // must stay consecutive.
        object->gotoAndStop(frame + 1);
        return true;
    }
    for (const char arrow : {'L', 'R', 'U', 'D'}) {
        const std::string name = std::string("pijl") + arrow;
        if (!tappedShown(world, phoneClip.child(name))) continue;
        // A result of 0 means there is no way in that direction, and the search goes on with the
        // next arrow.
        if (const int to = roomArrow(frame, arrow)) {
            object->gotoAndStop(to);
            return true;
        }
    }
    for (int n = 0; n < kEntries; ++n) {
        Clip* cupboard = phoneClip.child("kast" + std::to_string(n));
        if (cupboard && world.clickedOn(cupboard)) {
            // Frame 1 goes to 3 and any other frame goes back to 1, so repeated taps switch
            // between the two.
            cupboard->gotoAndStop(cupboard->currentFrame() == 1 ? 3 : 1);
            return true;
        }
    }
    const bool onDrawer = world.clickedOn(phoneClip.child("lade"));
    const bool cardWon =
        engine().getProgress(keys::kAchievementUnlocked + std::to_string(kRoomCard)) != 0;
    // The card is tested before the drawer, so a tap that hits both takes the card. The drawer
    // itself goes from the third room frame to kDrawerOpen, then on to the card or the empty
    // drawer, and from either back to kDrawerOpen. Once the achievement is stored, cardWon sends
    // it to the empty drawer, so the card is not offered again.
    if (frame == kDrawerCard && world.clickedOn(phoneClip.child("kaart"))) {
        unlockAchievement(engine(), kRoomCard);
        object->gotoAndStop(kDrawerEmpty);
    } else if (onDrawer && frame == kRoomFirst + 2) {
        object->gotoAndStop(kDrawerOpen);
    } else if (onDrawer && frame == kDrawerOpen) {
        object->gotoAndStop(cardWon ? kDrawerEmpty : kDrawerCard);
    } else if (onDrawer && (frame == kDrawerCard || frame == kDrawerEmpty)) {
        object->gotoAndStop(kDrawerOpen);
    }
    return true;
}

bool Smartphone::openApp(const WorldItem& object) {
    if (object->currentFrame() != kHome) return false;
    for (int n = 0; n < kEntries; ++n) {
        Clip* button = object->child("knop" + std::to_string(n));
        if (tappedShown(world, button)) {
            // The unlock status goes along with the button's number, so that the mailbox need not
            // ask for its code again once it has been entered.
            show(object, app(n, engine().getStatus(keys::kMailUnlocked) != 0));
            return true;
        }
    }
    return true;
}

// The mailbox's code: four digits; the right ones open the mailbox.
void Smartphone::typeCode(const WorldItem& object) {
    // False for the half second after a wrong code, when further keys must not add to the four
    // already typed.
    if (!typing_) return;
    Clip& phoneClip = *object;
    for (int key = 0; key < kKeys; ++key) {
        if (!world.clickedOn(phoneClip.child("nummer" + std::to_string(key)))) continue;
        const std::string typedKey = keyText(key);
        // A key without a text ends the tap here, with no dot lit and nothing added to the code.
        if (typedKey.empty()) return;
        login_ += typedKey;
        const int typed = static_cast<int>(login_.size());
        // The dots count from 0: with two digits typed, a third makes the length 3 and lights
        // dot2. This relies on a key adding one character.
        if (Clip* dot = phoneClip.child("dot" + std::to_string(typed - 1))) dot->alpha = kDotTyped;
        if (typed < kCodeLength) return;
        if (login_ == kMailboxCode) {
            engine().makeStatus(keys::kMailUnlocked);
            engine().sounds().playSound("Game_Published", 0.6);
            show(object, kMailbox);
            return;
        }
        // After a wrong code the four full dots stay visible for half a second. Then show fills
        // the code screen again, which clears login_ and dims the dots. If the player has left
        // that screen meanwhile, only the keys are released, so the phone does not jump back.
        typing_ = false;
        world.later(0.5, [this, object] {
            typing_ = true;
            if (object->currentFrame() == kCode) show(object, kCode);
        });
        return;
    }
}

void Smartphone::placeCall(const WorldItem& object) {
    const Call call = callFor(number_, gameEnded(engine()));
    // The two flags hold the outcome for answer, which runs a second later; with both false it
    // takes the cake shop's side. They are set before show, because show starts the ringing.
    foutGebeld_ = call == Call::wrongNumber;
    dorrin_ = call == Call::studio;
    show(object, kCalling);
}

// An entry of a list: a photo, a key of the dialler, a mail or a note.
bool Smartphone::openEntry(const WorldItem& object) {
    Clip& phoneClip = *object;
    const int frame = phoneClip.currentFrame();
    if (frame != kMailbox && frame != kNotes && frame != kPhotos && frame != kDialler) return false;
    UnitEngine& e = engine();
    // One loop tries a photo, a key, a mail and a note for each number. The number is stored as a
    // status before show, since setPhone reads it there: tapping image3 stores 3, and the photo
    // screen then goes to picture frame 4.
    for (int n = 0; n < kEntries; ++n) {
        if (tappedShown(world, phoneClip.child("image" + std::to_string(n)))) {
            e.makeStatus(kShownPhoto, n);
            show(object, kPhoto);
            return true;
        }
        if (n < kKeys && frame == kDialler &&
            world.clickedOn(phoneClip.child("nummer" + std::to_string(n)))) {
            // The frame does not change, so only the number's field is refreshed and show is not
            // needed.
            number_ += keyText(n);
            fit(engine().language(), phoneClip, "nummerTxt", number_);
            return true;
        }
        if (tappedShown(world, phoneClip.child("mail" + std::to_string(n)))) {
            e.makeStatus(kShownMail, n);
            show(object, kMail);
            return true;
        }
        if (tappedShown(world, phoneClip.child("note" + std::to_string(n)))) {
            e.makeStatus(kShownNote, n);
            show(object, kNote);
            return true;
        }
    }
    return false;
}

void Smartphone::openMailLink(const WorldItem& object) {
    // fillMail makes "button" visible on mail 3 only and "urlButton" on mail 7 only, so the two
    // are not shown together.
    if (tappedShown(world, object->child("button")))
        engine().openSocial(kNewsletter);
    else if (tappedShown(world, object->child("urlButton")))
        engine().openPage("mail7_page");
}

// --- filling a frame ---

void Smartphone::setPhone(const WorldItem& object) {
    if (!object) return;
    Clip& phoneClip = *object;
    const UnitEngine& e = engine();
    const int frame = phoneClip.currentFrame();
    if (const char* title = titleOf(frame))
        fit(engine().language(), phoneClip, "txt", word(engine().language(), title));
    switch (frame) {
    case kCode:
        // Runs whenever show brings up the code screen, so a half-typed code is dropped on return
        // and a wrong one is cleared by the same path.
        login_.clear();
        for (int n = 0; n < kCodeLength; ++n)
            if (Clip* dot = phoneClip.child("dot" + std::to_string(n))) dot->alpha = kDotEmpty;
        break;
    case kMail:
        fillMail(phoneClip, e.getStatus(kShownMail));
        break;
    case kNote:
        // Note 0 has its own text and any other number gets the second one; that is enough because
        // fillEveryFrame shows only notes 0 and 1.
        fit(engine().language(), phoneClip, "txt2",
            word(engine().language(),
                 e.getStatus(kShownNote) == 0 ? "note_contentA" : "note_contentD"));
        break;
    case kPhoto:
        // Photo n is frame n + 1 of the picture art, as in the list.
        if (Clip* foto = phoneClip.child("foto")) foto->gotoAndStop(e.getStatus(kShownPhoto) + 1);
        break;
    case kDialler:
        fit(engine().language(), phoneClip, "txt1",
            wordOr(engine().language(), "short_film_title",
                   "Ashlight - Tolvane's 10th Anniversary Short Film"));
        fit(engine().language(), phoneClip, "txt2",
            wordOr(engine().language(), "short_film_button", "WATCH NOW"));
        if (Clip* field = phoneClip.child("nummerTxt"); field && field->textField())
            field->textField()->setText(number_);
        break;
    case kHome:
        // These two home-screen buttons appear only after the end. Their visibility is set on each
        // return to the home screen, so it follows the stored progress.
        for (const char* late : {"knop16", "knop19"})
            if (Clip* button = phoneClip.child(late)) button->visible = gameEnded(e);
        break;
    case kCalling:
        // Filling this frame is what starts the call, so going to kCalling through show always
        // rings.
        ring(object);
        break;
    default:
        break;
    }
    fillEveryFrame(phoneClip);
}

void Smartphone::fillMail(Clip& phoneClip, int mail) {
    const std::string n = std::to_string(mail);
    // In language 0 the translators' mail has a fixed sender and a text key of its own. In the
    // other languages the sender comes from the numbered key and the body is joined from four
    // parts, with a blank line between them.
    if (mail == kTranslatorsMail && engine().language().languageNum() == 0) {
        fit(engine().language(), phoneClip, "txt1", "Selwyk");
        fit(engine().language(), phoneClip, "txt3",
            word(engine().language(), "mail_translators_english"));
    } else {
        fit(engine().language(), phoneClip, "txt1", word(engine().language(), "mail_name" + n));
        if (mail == kTranslatorsMail) {
            std::string body;
            for (int part = 1; part <= 4; ++part)
                body += (part > 1 ? "<BR><BR>" : "") +
                        word(engine().language(), "mail_translators" + std::to_string(part));
            fit(engine().language(), phoneClip, "txt3", body);
        } else {
            fit(engine().language(), phoneClip, "txt3",
                word(engine().language(), "mail_content" + n));
        }
    }
    // The title comes from the numbered key in both cases, so it stands outside the branches.
    fit(engine().language(), phoneClip, "txt2", word(engine().language(), "mail_title" + n));
    if (Clip* button = phoneClip.child("button")) {
        button->visible = mail == kNewsletterMail;
        fit(engine().language(), *button, "txt",
            word(engine().language(), "mail_button_subscribe"));
    }
    if (Clip* link = phoneClip.child("urlButton")) link->visible = mail == kLinkMail;
}

// What every frame shows of the lists: mail titles, the keys' faces, the notes and photos
// that may be seen.
void Smartphone::fillEveryFrame(Clip& phoneClip) {
    const bool ended = gameEnded(engine());
    for (int n = 0; n < kEntries; ++n) {
        const std::string i = std::to_string(n);
        if (Clip* mail = phoneClip.child("mail" + i)) {
            fit(engine().language(), *mail, "txt1", word(engine().language(), "mail_title" + i));
            // Only mails 5 and 6 have their visibility set here; the others keep what they had.
            for (const int late : kLateMails)
                if (n == late) mail->visible = ended;
        }
        // Key 7 shows frame 7, but key 0 cannot use its own number because frames count from 1, so
        // it takes frame 10.
        if (Clip* key = phoneClip.child("nummer" + i)) key->gotoAndStop(n == 0 ? kZeroKeyFrame : n);
        if (Clip* note = phoneClip.child("note" + i)) note->visible = n < kNotesShown;
        if (Clip* image = phoneClip.child("image" + i)) {
            if (Clip* foto = image->child("foto")) foto->gotoAndStop(n + 1);
            // Photos 0 to 4 are left as they are; from photo 5 on they show only after the end.
            if (n >= kFirstLatePhoto) image->visible = ended;
        }
    }
}

// --- a call ---

void Smartphone::ring(const WorldItem& object) {
    // The ringtone plays as radio so that answer can cut it off with stopRadio.
    engine().sounds().playRadio("Tolvane_Ringtone", 1);
    world.later(1, [this, object] { answer(object); });
}

void Smartphone::answer(const WorldItem& object) {
    engine().sounds().stopRadio();
    Clip* ringClip = object->child("rondje");
    // The inner clip goes to frame 3 for a wrong number and to frame 2 for a call that is
    // answered.
    if (Clip* inner = ringClip ? ringClip->child("binnen") : nullptr)
        inner->gotoAndStop(foutGebeld_ ? 3 : 2);
    UnitEngine& e = engine();
    // The order of the cases matters: the studio and the wrong number are settled by placeCall's
    // flags, and only a cake shop call goes on to ask whether the cake is already in the room. If
    // it is, no new order is noted.
    if (dorrin_) {
        e.makeWolk("phone_answer_dorrin", 1, 0, -180, "mid");
        e.makeStatus(keys::kDorrinCalled);
    } else if (foutGebeld_) {
        e.makeWolk("phone_answer_wrong", 1, 0, -180, "mid");
        engine().sounds().playSound("Incorrect_PhoneNumber", 1);
    } else if (e.getStatus(keys::kTaartInRoom) != 0) {
        e.makeWolk("phone_answer_delivered", 1, 0, -180, "mid");
    } else {
        e.makeWolk("phone_answer_hi", 1, 0, -180, "mid");
        // The order is noted as soon as the shop answers, not after the talk. The next lines
        // follow 3 and 6 seconds later, the second timer being started inside the first to keep
        // them in sequence.
        e.makeStatus(keys::kTaartOrdered);
        world.later(3, [this] {
            engine().makeWolk("phone_answer_seconds", 1, 0, -180, "mid");
            engine().sounds().playSound("Typical_Phone_Mumblings", 1);
            world.later(3,
                        [this] { engine().makeWolk("phone_answer_needles", 1, 0, -180, "mid"); });
        });
    }
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Smartphone>() {
    using namespace words;
    using Unit = office::Smartphone;
    // The view's object takes PR where the wall object takes R, because the home button darkens on
    // the press and acts on the release.
    static constexpr TapRow taps[] = {
        {W, 62, R, always, MOVE(62)},
        {62, 1, PR, always, CLICK(clickPhone)},
    };
    static constexpr ObjectRow setUp[] = {
        {W, 62, MAKE(makePhoneSmall)},
        {62, 1, MAKE(makePhone)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
