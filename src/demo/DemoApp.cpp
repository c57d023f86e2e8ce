/*
 * Shows one screen clip on the runtime's stage and turns pointer presses on its named parts into
 * taps. Input events arrive in handle, which finds the part under the pointer through partAt and
 * passes a completed tap to tapped. That updates the tap counter, then switches frames or starts a
 * tween depending on the part's name.
 */
#include "DemoApp.h"

#include <array>
#include <string>

#include "platform/Trace.h"

namespace demo {

using namespace platform;

namespace {
// The parts of the demo screen that react to taps.
constexpr std::array<const char*, 3> kParts = {"knop", "wiel", "ster"};
} // namespace

DemoApp::DemoApp(Runtime& runtime) : runtime_(runtime) {
    screen_ = runtime_.library.create("demoScreen", "screen");
    // Without the symbol an empty clip stands in, so screen_ is never null after this; the child
    // lookups elsewhere check for null themselves.
    if (!screen_) {
        trace("demo: no demoScreen symbol");
        screen_ = Clip::make("screen");
    }
    runtime_.stage->addChild(screen_);
    // Fade the screen in, so that the very first frames already show a tween at work.
    runtime_.tweens.from(screen_, 0.5, {{Prop::Alpha, 0}});
    showTaps();
}

DemoApp::~DemoApp() {
    runtime_.tweens.killTweensOf(screen_.get());
    screen_->removeFromParent();
}

// Resolves only "screen" here; other names go to the base class.
Answer<Clip*> DemoApp::root(std::string_view name) {
    if (name == "screen") return Answer<Clip*>::of(screen_.get());
    return ScenarioHost::root(name);
}

void DemoApp::handle(const InputEvent& event) {
    switch (event.type) {
    case InputEvent::Type::PointerDown:
        pressed_ = partAt(event.position);
        break;
    case InputEvent::Type::PointerUp: {
        Clip* released = partAt(event.position);
        // A tap needs press and release on the same part. pressed_ is only compared, never
        // dereferenced.
        if (released && released == pressed_) tapped(*released);
        pressed_ = nullptr;
        break;
    }
    case InputEvent::Type::Back:
        runtime_.system.quit();
        break;
    case InputEvent::Type::FullscreenToggle:
        runtime_.display().setFullscreen(!runtime_.display().fullscreen());
        break;
    default:
        break;
    }
}

Clip* DemoApp::partAt(Point p) const {
    // Searched from the back, so where parts overlap "ster" wins over "wiel", and "wiel" over
    // "knop".
    for (auto it = kParts.rbegin(); it != kParts.rend(); ++it) {
        Clip* part = screen_->child(*it);
        if (part && part->shownOnStage() && part->hitTest(p)) return part;
    }
    return nullptr;
}

void DemoApp::tapped(Clip& part) {
    ++taps_;
    showTaps();
    ClipPtr held = part.shared_from_this();
    if (part.name == "knop") {
        part.gotoAndStop(part.currentFrame() == 1 ? "on" : "off");
        // The lamp is on both frames, so it keeps its colour and place across the switch.
        if (ClipPtr lamp = part.childPtr("lamp")) {
            // Read after the switch, so this is the new state: frame 2 means on, and the lamp
            // slides to x -50.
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
        // The target is relative to the current rotation: from 0 it turns to 360, one full turn.
        runtime_.tweens.to(held, 1.0, {{Prop::Rotation, part.rotation + 360}}, std::move(spin));
    }
}

void DemoApp::showTaps() {
    if (Clip* counter = screen_->child("teller"))
        if (TextField* t = counter->textField()) t->setText("<b>Taps:</b> " + std::to_string(taps_));
}

} // namespace demo
