/*
 * Treats a press and a release on the same part of the screen as a tap. Both ends are looked up by
 * partAt; tapped then counts the tap, refreshes the counter text and plays the effect for that
 * part's name. Parts and text fields the screen lacks are skipped.
 */
#include "RuntimeDemo.h"

#include <array>
#include <string>

namespace ui {

using namespace platform;

namespace {
// The parts of the demo view that react to taps.
constexpr std::array<const char*, 3> kParts = {"knop", "wiel", "ster"};
} // namespace

RuntimeDemo::RuntimeDemo(Runtime& runtime, ClipPtr screen)
    : runtime_(runtime), screen_(std::move(screen)) {
    showTaps();
}

RuntimeDemo::~RuntimeDemo() {
    // The tweens act on clips of a screen that may outlive the demo, so they are stopped here.
    for (const char* name : kParts)
        if (Clip* part = screen_->child(name)) runtime_.tweens.killTweensOf(part);
}

void RuntimeDemo::press(Point p) {
    pressed_ = partAt(p);
}

void RuntimeDemo::release(Point p) {
    Clip* released = partAt(p);
    // Sliding off a part, or onto another one, before letting go is no tap.
    if (released && released == pressed_) tapped(*released);
    pressed_ = nullptr;
}

Clip* RuntimeDemo::partAt(Point p) const {
    // Searched from the back of kParts, so where parts overlap "ster" wins over "wiel", and "wiel"
    // over "knop". A new part belongs in the list at its stacking position.
    for (auto it = kParts.rbegin(); it != kParts.rend(); ++it) {
        Clip* part = screen_->child(*it);
        if (part && part->shownOnStage() && part->hitTest(p)) return part;
    }
    return nullptr;
}

void RuntimeDemo::tapped(Clip& part) {
    ++taps_;
    showTaps();
    ClipPtr held = part.shared_from_this();
    if (part.name == "knop") {
        part.gotoAndStop(part.currentFrame() == 1 ? "on" : "off");
        // The lamp is on both frames, so it keeps its colour and place across the switch.
        if (ClipPtr lamp = part.childPtr("lamp")) {
            // Read after the frame switch, so this is the new state: on puts the lamp at -50, off
            // at 50.
            bool on = part.currentFrame() == 2;
            lamp->tint = on ? Tint{0xFF3300, 0.8} : Tint{};
            runtime_.tweens.to(lamp, 0.3, {{Prop::X, on ? -50.0 : 50.0}});
        }
    } else if (part.name == "wiel") {
        TweenOptions bounce;
        bounce.ease = Ease::ElasticOut;
        runtime_.tweens.from(held, 0.8, {{Prop::ScaleX, 1.6}, {Prop::ScaleY, 1.6}}, bounce);
    } else if (part.name == "ster") {
        TweenOptions spin;
        spin.ease = Ease::BackOut;
        spin.onComplete = [this] {
            ++spins_;
            if (Clip* title = screen_->child("titel"))
                if (TextField* t = title->textField())
                    t->setText("Spins: <b>" + std::to_string(spins_) + "</b>");
        };
        spin.owner = alive_;
        // The target counts from the current rotation: a star resting at 360 heads for 720, not
        // for a value it already has.
        runtime_.tweens.to(held, 1.0, {{Prop::Rotation, part.rotation + 360}}, std::move(spin));
    }
}

void RuntimeDemo::showTaps() {
    if (Clip* counter = screen_->child("teller"))
        if (TextField* t = counter->textField())
            t->setText("<b>Taps:</b> " + std::to_string(taps_));
}

} // namespace ui
