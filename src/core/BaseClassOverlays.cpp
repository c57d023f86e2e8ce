// The controller's overlays: the achievement star, the tap ripple, the debug text
// and the pop-up slot.
#include "BaseClass.h"
#include "GameEntry.h"
#include "ScreenTable.h"
#include "platform/Trace.h"

namespace core {

using platform::Clip;
using platform::ClipPtr;
using platform::Ease;
using platform::Prop;
using platform::TweenOptions;

// The star plays on each call, while the record and the unlock below happen once per name, because
// a stored achievement returns early.
void BaseClass::openAchievement(const std::string& name, bool silent) {
    if (sterretje) {
        sterretje->visible = true;
        runtime.tweens.to(sterretje, 0.3, {{Prop::Alpha, 1}});
        // The star is solid from 0.3 s, starts to fade at 1.4 s and is gone at 1.7 s, while its
        // turn runs on to 2 s.
        TweenOptions out;
        out.delay = 1.4;
        out.owner = alive_;
        out.onComplete = [this] {
            if (sterretje) sterretje->visible = false;
        };
        runtime.tweens.to(sterretje, 0.3, {{Prop::Alpha, 0}}, std::move(out));
        runtime.tweens.to(sterretje, 2, {{Prop::Rotation, 270}});
        if (!silent && soundControl) soundControl->playEffect("Gem_Reveal", 0.5);
    }
    const std::string key = "achievement_" + name;
    if (getAchievement(key) != 0) return;
    makeAchievement(key, 1);
    if (getSetting("platform") == 0 && getSetting("store") == 0)
        entry.action("unlock_achievement", {"playing_card" + name});
}

void BaseClass::makeParticle(int kind, double x, double y, Clip* parent) {
    ClipPtr part = runtime.library.create("partMC", "part");
    if (!part) return;
    // For each coordinate on its own, -1 means the pointer's last position.
    part->x = x != -1 ? x : mouse.x;
    part->y = y != -1 ? y : mouse.y;
    Clip& holder = parent ? *parent : *runtime.stage;
    holder.addChild(part);
    part->gotoAndStop(kind <= 1 ? 1 : kind);
    part->alpha = 0;
    TweenOptions done;
    done.onComplete = [weak = platform::ClipRef(part)] {
        if (ClipPtr p = weak.lock()) p->removeFromParent();
    };
    // A from-tween ends on the values the clip has now, so with alpha set to 0 above the ripple
    // grows while fading from 0.5 to nothing.
    runtime.tweens.from(part, 0.5, {{Prop::ScaleX, 0}, {Prop::ScaleY, 0}, {Prop::Alpha, 0.5}},
                        std::move(done));
}

void BaseClass::setDebugger(const std::string& text) {
    if (!debugger || !debugger->textField()) return;
    platform::TextField& t = *debugger->textField();
    t.setText(t.text() + text);
}

// --- pop-up slot ---

void BaseClass::makePopup(const std::string& name) {
    // One pop-up at a time: a request made while the slot is taken, even by one that is closing,
    // is dropped. showDueNotice looks at the slot afterwards.
    if (popup) return;
    const PopupFactory* factory = findPopup(name);
    if (!factory) {
        platform::trace("no pop-up " + name);
        return;
    }
    popup = (*factory)(*this);
    // A pop-up without a clip is let go here, since removePopup uses the clip without a check.
    if (!popup || !popup->clip()) {
        popup.reset();
        return;
    }
    popup->moving = false;
    ClipPtr clip = popup->clip();
    runtime.stage->addChild(clip);
    if (name == "credits_ingame") {
        TweenOptions then;
        then.owner = alive_;
        then.onComplete = [this] {
            if (knoppen) bringToTop(knoppen.get());
        };
        runtime.tweens.from(clip, 2, {{Prop::Alpha, 0}}, std::move(then));
    } else {
        TweenOptions in;
        in.ease = Ease::BackOut;
        // The clip's own y is where it ends: one placed at 100 starts at 300 and rises.
        runtime.tweens.from(clip, 0.7, {{Prop::Y, clip->y + 200}, {Prop::Alpha, 0}}, in);
    }
    bringToTop(cursor.get());
}

void BaseClass::removePopup() {
    if (!popup || popup->moving || popup->kind() == "credits_ingame") return;
    ClipPtr clip = popup->clip();
    if (clip->alpha < 1) return; // still opening
    // Marks the closing as begun, so a second call starts no second tween. The slot stays taken
    // until clearPopup runs at the end.
    popup->moving = true;
    TweenOptions out;
    out.ease = Ease::BackIn;
    out.owner = alive_;
    out.onComplete = [this] { clearPopup(); };
    runtime.tweens.to(clip, 0.7, {{Prop::Y, clip->y + 200}, {Prop::Alpha, 0}}, std::move(out));
}

// Ends the pop-up at once, without the closing motion, and also ends "credits_ingame", which
// removePopup leaves alone.
void BaseClass::clearPopup() {
    if (!popup) return;
    if (ClipPtr clip = popup->clip()) {
        runtime.tweens.killTweensOf(clip.get());
        clip->removeFromParent();
    }
    popup.reset();
}

} // namespace core
