/*
 * Turns the keyboard and the game controller into one pointer, whose moves, presses and releases
 * go to the controller as any other pointer's do. Keys and pad events first settle which device is
 * in use, then walk a focus over the reachable parts or move the point directly; both ways meet in
 * moveTo, press and release. The steps share the point, the weakly held focus and the state of the
 * press. update must run every frame, since it sends the releases that taps leave waiting, moves
 * the stick's pointer and redraws the outline.
 */
#include "FocusPointer.h"

#include "BaseClass.h"
#include "platform/scenario/Targets.h"
#include "ui/ButtonMC.h"
#include "ui/HintButton.h"

#include <algorithm>
#include <cmath>

namespace core {

using platform::Clip;
using platform::ClipPtr;
using platform::Key;
using platform::PadButton;
using platform::Point;
using platform::Rect;

namespace {

// update takes no elapsed time, so the stick's speed counts on 60 updates a second.
constexpr double kStepSeconds = 1.0 / 60;
constexpr double kRowHeight = 40;
// A right stick pushed this far jumps once; it jumps again after coming back this far.
constexpr double kFlick = 0.6;
constexpr double kFlickRearm = 0.3;
// The outline around the focus.
constexpr platform::Color kGlow{0xFFFFFF, 0.95};
constexpr platform::Color kEdge{0x1A1A1A, 0.7};
constexpr double kMargin = 5;

// Any overlap with the view counts; a part that just touches an edge from outside does not.
bool onScreen(const Rect& r) {
    return !r.empty() && r.right() > 0 && r.bottom() > 0 && r.x < platform::kDesignWidth &&
           r.y < platform::kDesignHeight;
}

Point middle(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Reading order: rows of kRowHeight from the top, left to right in a row.
bool readsBefore(Point a, Point b) {
    // Rows are fixed bands, not distances: y 41 and 79 share a row, while 35 and 45 do not.
    const double rowA = std::floor(a.y / kRowHeight), rowB = std::floor(b.y / kRowHeight);
    return rowA != rowB ? rowA < rowB : a.x < b.x;
}

// A clip counts as within itself, and a null clip is within nothing.
bool within(const Clip* clip, const Clip* ancestor) {
    for (const Clip* c = clip; c; c = c->parent())
        if (c == ancestor) return true;
    return false;
}

// Where a press reaches the part: inside its filled shape and on the screen (a part
// larger than the view is pressed where it is seen).
Point aimAt(const Clip& part, const BaseClass& main) {
    // Inside the part, where a press reaches the part itself (or a part of it) and not
    // another one that takes it first.
    auto reaches = [&](Point p) {
        if (!part.hitTest(p)) return false;
        const std::optional<ReachablePart> there = main.reachableAt(p);
        // A point where the controller finds nothing is accepted too; what rules a point out is an
        // unrelated part, neither inside this one nor around it.
        return !there || within(there->clip, &part) || within(&part, there->clip);
    };
    const Rect box = part.bounds();
    const double left = std::max(box.x, 0.0), top = std::max(box.y, 0.0);
    // The part of the box inside the view: a box from -100 to 200 across leaves 0 to 200, so its
    // middle is 100 rather than 50.
    const Rect seen{left, top, std::min(box.right(), double(platform::kDesignWidth)) - left,
                    std::min(box.bottom(), double(platform::kDesignHeight)) - top};
    // Wholly outside the view there is nothing to test; moveTo later clamps this point to the
    // edge.
    if (seen.empty()) return middle(box);
    if (reaches(middle(seen))) return middle(seen);
    // The middle may be a hole or covered, so the cell centres of a 20 by 20 grid are tried from
    // the top left. In a 200 wide box the first column lies 5 in and the next ones 10 apart.
    constexpr int kCells = 20;
    for (int row = 0; row < kCells; ++row)
        for (int col = 0; col < kCells; ++col) {
            const Point p{seen.x + (col + 0.5) * seen.width / kCells,
                          seen.y + (row + 0.5) * seen.height / kCells};
            if (reaches(p)) return p;
        }
    return platform::scenario::pressPoint(part).value_or(middle(seen));
}

// The hand: a pointing finger whose tip is the pointer's point.
void drawHand(platform::Graphics& g) {
    constexpr platform::Color kSkin{0xFFFFFF, 1};
    constexpr platform::Color kLine{0x202020, 1};
    g.roundRect(-12, 13, 7, 10, 3.5, kSkin, kLine, 1.5); // thumb
    g.roundRect(-9, 11, 19, 16, 5, kSkin, kLine, 1.5);   // palm and the folded fingers
    g.roundRect(-3.5, 0, 7, 18, 3.5, kSkin, kLine, 1.5); // the pointing finger
    g.line(1, 16, 9, 16, kLine, 1);
    g.line(1, 20, 9, 20, kLine, 1);
}

} // namespace

FocusPointer::FocusPointer(BaseClass& main) : main_(main) {}

FocusPointer::~FocusPointer() {
    // Both clips are children of the stage, so they have to be taken off it here or they would
    // stay on show.
    for (const ClipPtr& c : {hand_, outline_})
        if (c) c->removeFromParent();
}

// --- what the focus walks ---

std::vector<Clip*> FocusPointer::reachable() const {
    // The hover set (BaseClass::reachable): the screen's own parts first, then the
    // buttons (in a view: the scene, then the HUD); an open pop-up's buttons alone. Each
    // group in reading order.
    std::vector<Clip*> screenParts, buttons;
    // With a pop-up open the controller still lists every shown button, so those outside the
    // pop-up's clip are filtered out here.
    const Clip* popup = main_.popup ? main_.popup->clip().get() : nullptr;
    for (const ReachablePart& part : main_.reachable()) {
        if (part.kind != ReachablePart::Kind::button)
            screenParts.push_back(part.clip);
        else if (!popup || within(part.clip, popup))
            buttons.push_back(part.clip);
    }
    // The screen may add parts of its own to the walk; repeats are dropped below.
    if (!popup && main_.runningScreen) main_.runningScreen->focusParts(screenParts);
    std::vector<Clip*> parts;
    for (std::vector<Clip*>* group : {&screenParts, &buttons}) {
        std::vector<std::pair<Point, Clip*>> shown;
        for (Clip* part : *group) {
            // Parts already listed from the first group are skipped, so one that is in both keeps
            // its place among the screen's parts.
            if (!part || !part->shownOnStage() ||
                std::find(parts.begin(), parts.end(), part) != parts.end())
                continue;
            const Rect box = part->bounds();
            if (onScreen(box)) shown.emplace_back(middle(box), part);
        }
        // Stable, so parts with the same row and x keep the order they came in and the walk does
        // not change between calls.
        std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
            return readsBefore(a.first, b.first);
        });
        for (const auto& s : shown)
            if (std::find(parts.begin(), parts.end(), s.second) == parts.end())
                parts.push_back(s.second);
    }
    return parts;
}

// The part whose shape is under the point, else one whose bounds hold it.
Clip* FocusPointer::partUnder(Point p) const {
    // A hit on the shape wins at once. Among parts with the point merely in their bounds, the last
    // one in walking order is kept.
    Clip* near = nullptr;
    for (Clip* part : reachable()) {
        if (!part->bounds().contains(p)) continue;
        if (part->hitTest(p)) return part;
        near = part;
    }
    return near;
}

std::optional<Point> FocusPointer::pointer() const {
    if (device_ != Device::Pad) return std::nullopt;
    return at_;
}

// --- devices ---

void FocusPointer::use(Device device) {
    // The hand and the drawn cursor change just on a switch of device, so this can be called for
    // every event.
    if (device == device_) return;
    device_ = device;
    showPad(device == Device::Pad);
    main_.showDrawnCursor(device == Device::Pointer);
}

// Hands over to the mouse or touch: the focus, the inventory walk and the press state are
// forgotten, and with outlined_ off drawOutline takes the outline away.
void FocusPointer::pointerUsed() {
    if (device_ == Device::Pointer) return;
    use(Device::Pointer);
    focus_.reset();
    items_.clear();
    outlined_ = false;
    carrying_ = pressed_ = releaseDue_ = false;
    drawOutline();
}

void FocusPointer::showPad(bool on) {
    if (!on) {
        if (hand_) hand_->removeFromParent();
        hand_.reset();
        return;
    }
    if (hand_) return;
    hand_ = Clip::make("padPointer");
    drawHand(hand_->graphics());
    // The hand appears at the current point, so the pad goes on from where the keyboard's focus
    // left it.
    hand_->x = at_.x;
    hand_->y = at_.y;
    main_.runtime.stage->addChild(hand_);
}

// --- keys ---

bool FocusPointer::key(Key key) {
    // True means the key was used up here; false leaves it to the caller, such as Enter when
    // nothing has the focus.
    switch (key) {
    case Key::Tab:
    case Key::BackTab:
        use(Device::Keyboard);
        walk(key == Key::Tab ? 1 : -1);
        return true;
    case Key::Enter:
    case Key::Space:
        // While something is carried, Enter or Space puts it down, whatever has the focus.
        if (carrying_) {
            release();
            return true;
        }
        if (!focused() || device_ != Device::Keyboard) return false;
        tapAt(*focused());
        return true;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
        use(Device::Keyboard);
        if (carrying_)
            carryStep(key);
        else
            direction(key);
        return true;
    case Key::Backspace:
        // A screen that takes typed text needs Backspace for erasing.
        if (main_.runningScreen && main_.runningScreen->takesText()) return false;
        use(Device::Keyboard);
        back();
        return true;
    case Key::Inventory:
        use(Device::Keyboard);
        inventory();
        return true;
    default:
        return false;
    }
}

// --- the pad ---

void FocusPointer::pad(const platform::InputEvent& e) {
    using Type = platform::InputEvent::Type;
    if (e.type == Type::PadStick) {
        const bool resting = e.position.x == 0 && e.position.y == 0;
        if (!resting) use(Device::Pad); // coming to rest is no use of the pad
        if (e.stickName == platform::PadStick::Left)
            stick_ = e.position;
        else
            flick(e.position);
        return;
    }
    const bool down = e.type == Type::PadDown;
    if (down) use(Device::Pad);
    switch (e.button) {
    case PadButton::A:
        if (down) {
            // A part walked to may have moved since (an arm swinging up): aimed at anew.
            if (outlined_ && focused()) focusOn(focused());
            press();
        } else if (pressed_) {
            // A press let go before any update has run is held until the next one, so the game
            // sees the pointer down for a step. After an update the release goes out at once.
            if (steppedSincePress_)
                release();
            else
                releaseDue_ = true;
        }
        return;
    case PadButton::Back:
        // Handled before the return for button releases below, because letting go has to hide the
        // hotspots again.
        main_.showHotspots(down);
        return;
    default:
        break;
    }
    if (!down) return;
    switch (e.button) {
    case PadButton::B:
        back();
        break;
    case PadButton::X:
        inventory();
        break;
    case PadButton::Y:
        if (main_.hintButton && !main_.popup) main_.hintButton->press();
        break;
    case PadButton::Start:
        if (main_.knoppen && main_.knoppen->visible)
            main_.androidBack();
        else if (main_.runningScreen)
            main_.runningScreen->keyPressed(Key::Enter); // the intro's films skip
        break;
    case PadButton::LeftShoulder:
    case PadButton::RightShoulder: {
        const int step = e.button == PadButton::RightShoulder ? 1 : -1;
        // The shoulders turn the screen's tabs where it has them; with a pop-up open, or when the
        // screen declines, they walk the focus instead.
        if (main_.popup || !main_.runningScreen || !main_.runningScreen->nextTab(step)) walk(step);
        break;
    }
    case PadButton::DpadLeft:
        direction(Key::Left);
        break;
    case PadButton::DpadRight:
        direction(Key::Right);
        break;
    case PadButton::DpadUp:
        direction(Key::Up);
        break;
    case PadButton::DpadDown:
        direction(Key::Down);
        break;
    default:
        break;
    }
}

void FocusPointer::flick(Point right) {
    const double tilt = std::max(std::abs(right.x), std::abs(right.y));
    // One jump per push: a tilt of 0.7 jumps, easing to 0.5 does nothing, 0.25 arms it again and
    // 0.65 then jumps once more.
    if (flicked_) {
        flicked_ = tilt > kFlickRearm;
        return;
    }
    if (tilt < kFlick) return;
    flicked_ = true;
    // The stronger axis decides, the horizontal one on a tie; right and down go forward.
    walk(std::abs(right.x) >= std::abs(right.y) ? (right.x > 0 ? 1 : -1) : (right.y > 0 ? 1 : -1));
}

// --- shared steps ---

void FocusPointer::walk(int step) {
    std::vector<Clip*> parts = reachable();
    // What is carried goes along with the walk; it is no stop of its own.
    if (const ClipPtr carried = carrying_ ? carried_.lock() : nullptr)
        std::erase(parts, carried.get());

    if (parts.empty()) {
        focus_.reset();
        return;
    }
    const int n = static_cast<int>(parts.size());
    auto it = std::find(parts.begin(), parts.end(), focused());
    // Without a focus that is still reachable, the walk starts again at the first part.
    int next = step > 0 ? 0 : n - 1;
    // Wraps at both ends. The remainder of a negative number is negative, hence the added n: of 5
    // parts, going back from 0 gives -1, then 4.
    if (it != parts.end()) next = ((static_cast<int>(it - parts.begin()) + step) % n + n) % n;
    focusOn(parts[static_cast<std::size_t>(next)]);
}

// Moves the pointer along with the focus, so a press right after lands on the part, and anything
// being carried travels there too. The part must not be null.
void FocusPointer::focusOn(Clip* part) {
    focus_ = part->weak_from_this();
    outlined_ = true;
    moveTo(aimAt(*part, main_));
    drawOutline();
}

void FocusPointer::moveTo(Point p) {
    // Keeps the point on the stage, whatever a walk, a turn or the stick asks for.
    at_ = {std::clamp(p.x, 0.0, double(platform::kDesignWidth)),
           std::clamp(p.y, 0.0, double(platform::kDesignHeight))};
    main_.pointerMove(at_);
    if (hand_) {
        hand_->x = at_.x;
        hand_->y = at_.y;
    }
}

void FocusPointer::press() {
    // The press goes first, because it is what may start a drag, and dragging() is read below to
    // learn whether it did.
    main_.pointerDown(at_);
    pressed_ = true;
    steppedSincePress_ = false;
    releaseDue_ = false;
    carrying_ = !main_.popup && main_.runningScreen && main_.runningScreen->dragging();
    // The part pressed is remembered, so that walk can leave it out of its stops while it is
    // carried.
    carried_ = carrying_ ? focus_ : std::weak_ptr<Clip>{};
}

void FocusPointer::release() {
    // Cleared before the release is sent, so whatever the release sets off finds no press pending
    // here.
    pressed_ = carrying_ = releaseDue_ = false;
    main_.pointerUp(at_);
}

void FocusPointer::tapAt(Clip& part) {
    focusOn(&part);
    press();
    // A plain tap is let go by the next update. If the press picked something up it stays down:
    // the arrows then carry it, and Enter or Space drops it.
    if (!carrying_) releaseDue_ = true;
}

void FocusPointer::carryStep(Key key) {
    if (auto centre = main_.runningScreen ? main_.runningScreen->turnCentre() : std::nullopt) {
        // Around a turning part the arrows turn: right and down clockwise.
        const double turn = (key == Key::Right || key == Key::Down ? 1 : -1) * kKeyTurnDegrees *
                            std::numbers::pi / 180;
        // Turns the point around the centre at a constant distance. With y pointing down a
        // positive angle is clockwise: an offset of (10, 0) turned by 90 degrees becomes (0, 10),
        // straight below.
        const double dx = at_.x - centre->x, dy = at_.y - centre->y;
        moveTo({centre->x + dx * std::cos(turn) - dy * std::sin(turn),
                centre->y + dx * std::sin(turn) + dy * std::cos(turn)});
        return;
    }
    const double dx = key == Key::Left ? -1 : key == Key::Right ? 1 : 0;
    const double dy = key == Key::Up ? -1 : key == Key::Down ? 1 : 0;
    moveTo({at_.x + dx * kKeyStep, at_.y + dy * kKeyStep});
}

void FocusPointer::direction(Key key) {
    // The arrow's meaning is settled in order: the inventory walk if the focus is on a held item,
    // then a sideways nudge of the focused part, then a menu's focus or the game's move arrows.
    const int step = key == Key::Left || key == Key::Up ? -1 : 1;
    Clip* focus = focused();
    // The inventory walk: the items held, one after the other.
    if (focus && std::any_of(items_.begin(), items_.end(),
                             [&](const auto& item) { return item.lock().get() == focus; })) {
        auto at = std::find_if(items_.begin(), items_.end(),
                               [&](const auto& item) { return item.lock().get() == focus; });
        const auto n = static_cast<std::ptrdiff_t>(items_.size());
        const std::ptrdiff_t i = ((at - items_.begin()) + step % n + n) % n;
        // An item that is gone since the walk began leaves the focus where it is.
        if (ClipPtr next = items_[static_cast<std::size_t>(i)].lock()) focusOn(next.get());
        return;
    }
    Screen* screen = main_.runningScreen.get();
    const bool sideways = key == Key::Left || key == Key::Right;
    if (sideways && focus && screen && !main_.popup && screen->nudge(focus, step)) return;
    if (main_.popup || !screen || main_.currentScreen != "manager") {
        // In menus and pop-ups an arrow with nothing on that side still moves on, by one place in
        // reading order.
        if (!focusToward(key)) walk(step);
        return;
    }
    // On the "manager" screen the arrow key taps the screen's own arrow for that direction, and
    // does nothing if there is none.
    if (Clip* arrow = screen->moveArrow(key)) tapAt(*arrow);
}

// In a menu the arrows move the focus to the nearest part that way: the next button
// down a column, the next one along a row. False when none lies that way.
bool FocusPointer::focusToward(Key key) {
    Clip* focus = focused();
    if (!focus) return false;
    const Point from = middle(focus->bounds());
    const Point way{key == Key::Left    ? -1.0
                    : key == Key::Right ? 1.0
                                        : 0.0,
                    key == Key::Up     ? -1.0
                    : key == Key::Down ? 1.0
                                       : 0.0};
    Clip* best = nullptr;
    double bestScore = 0;
    for (Clip* part : reachable()) {
        if (part == focus) continue;
        const Point to = middle(part->bounds());
        // How far the part lies in the wanted direction, and below it how far off to the side.
        const double along = (to.x - from.x) * way.x + (to.y - from.y) * way.y;
        const double across = std::abs((to.x - from.x) * way.y - (to.y - from.y) * way.x);
        if (along < 1 || across > along + 20) continue; // not that way
        // Sideways distance counts three times, so alignment beats nearness. Going right from
        // (100, 100), a part at (200, 130) scores 190 and one at (250, 100) scores 150 and wins.
        // On a tie the earlier in reading order stays.
        const double score = along + 3 * across;
        if (!best || score < bestScore) {
            best = part;
            bestScore = score;
        }
    }
    if (best) focusOn(best);
    return best != nullptr;
}

void FocusPointer::back() {
    // Goes back by one level: an open pop-up first, then the screen's down arrow, and failing that
    // the pause screen.
    if (main_.popup) {
        main_.goBack();
        return;
    }
    Screen* screen = main_.runningScreen.get();
    if (Clip* arrow = screen ? screen->moveArrow(Key::Down) : nullptr)
        tapAt(*arrow);
    else if (main_.currentScreen == "pause")
        main_.goBack();
}

void FocusPointer::inventory() {
    if (main_.popup || !main_.runningScreen) return;
    std::vector<Clip*> items = main_.runningScreen->inventoryItems();
    // Cleared even when nothing is held, so the arrow keys go back to their other uses. The items
    // are kept weakly, as they may vanish during the walk.
    items_.clear();
    for (Clip* item : items)
        items_.push_back(item->weak_from_this());
    if (!items.empty()) focusOn(items.front());
}

// --- every step ---

void FocusPointer::moveStick(double seconds) {
    // Capped at 1, so a diagonal push of (1, 1), about 1.41 long, is no faster than a straight
    // one.
    const double tilt = std::min(1.0, std::hypot(stick_.x, stick_.y));
    // A stick at rest leaves the focus and its outline alone, so a walked focus survives, and the
    // next push starts slowly again.
    if (tilt <= 0) {
        heldFor_ = 0;
        return;
    }
    heldFor_ += seconds;
    // Speed climbs from about 35 percent to full over kRampSeconds. The squared tilt below gives
    // fine control: half a push is a quarter of the speed.
    const double ramp = std::min(1.0, 0.35 + 0.65 * heldFor_ / kRampSeconds);
    double speed = kTopSpeed * tilt * tilt * ramp;
    Clip* under = partUnder(at_);
    // Slower over a part, which makes it easier to stop on; not while carrying.
    if (under && !carrying_) speed *= kSlowOver;
    const double length = std::hypot(stick_.x, stick_.y);
    moveTo(
        {at_.x + stick_.x / length * speed * seconds, at_.y + stick_.y / length * speed * seconds});
    // The pointer's focus is what it is over; no outline, the hand shows it.
    focus_ = under ? under->weak_from_this() : std::weak_ptr<Clip>{};
    // With the outline off, the A button presses exactly where the hand points instead of aiming
    // at the part anew.
    outlined_ = false;
}

void FocusPointer::update() {
    // Sends the release left waiting by a tap or a quick A press, before the stick moves the point
    // away from where it was pressed.
    if (releaseDue_ && pressed_) release();
    steppedSincePress_ = true;
    if (device_ == Device::Pad) moveStick(kStepSeconds);
    if (hand_) {
        Clip& stage = *main_.runtime.stage;
        // Clips added to the stage since, such as a new pop-up, would cover the hand; it is raised
        // just when it is not already last.
        if (stage.numChildren() > 0 && stage.childAt(stage.numChildren() - 1) != hand_.get())
            stage.bringToFront(hand_.get());
    }
    drawOutline();
}

void FocusPointer::drawOutline() {
    Clip* focus = outlined_ ? focused() : nullptr;
    Rect box = focus && focus->shownOnStage() ? focus->bounds() : Rect{};
    if (box.empty()) {
        if (outline_) outline_->removeFromParent();
        outline_.reset();
        // Forgetting the drawn box makes the next outline draw itself even if it appears around
        // the same box.
        outlineDrawn_ = {};
        return;
    }
    if (!outline_) {
        outline_ = Clip::make("focus");
        main_.runtime.stage->addChild(outline_);
    }
    Clip& stage = *main_.runtime.stage;
    // The outline's place is last, or just below the hand: with 10 children the hand is at 9 and
    // the outline belongs at 8. The count includes the outline itself, so it must be on the stage
    // by now.
    const int top = stage.numChildren() - 1 - (hand_ ? 1 : 0);
    if (stage.childIndex(outline_.get()) != top) {
        stage.removeChild(outline_.get());
        stage.addChildAt(outline_, top);
    }
    if (box == outlineDrawn_) return; // a still focus is a still frame
    outlineDrawn_ = box;
    platform::Graphics& g = outline_->graphics();
    g.clear();
    const double x = box.x - kMargin, y = box.y - kMargin;
    const double w = box.width + 2 * kMargin, h = box.height + 2 * kMargin;
    // The wide dark line goes first and the narrow light one over it, so the outline shows on both
    // bright and dark pictures.
    g.roundRect(x, y, w, h, 8, std::nullopt, kEdge, 6);
    g.roundRect(x, y, w, h, 8, std::nullopt, kGlow, 3);
}

} // namespace core
