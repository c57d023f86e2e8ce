/*
 * Turns the text of a scenario script into typed commands and stops at the first line that does
 * not parse. parseScript cuts the source into lines, and parseLine reads the first word of one,
 * then hands the rest to check for `expect` or to action for other words. These pick a small
 * reader by keyword. The readers of a line share one Cursor, which carries both the reading place
 * and the failure, so they must read words in the order the script writes them. A reader that
 * fails still returns some value, which parseLine drops once it sees the cursor has failed.
 */
#include "Script.h"

#include "../Cursor.h"
#include "ScriptCursor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace platform {

namespace scenario {

namespace {

// The error text in path() spells these names out by hand, so a new root has to be added in both
// places.
constexpr std::array<std::string_view, 5> kRoots = {"stage", "screen", "world", "inventory",
                                                    "popup"};

// Checks only the form of a path, not whether the node exists. `world.door` and plain `stage`
// pass; `door.knob` has an unknown root, and `world.` and `world..door` have an empty name.
std::string path(Cursor& c) {
    std::string p = c.word("a path");
    if (c.failed()) return p;
    std::string_view root = std::string_view(p).substr(0, p.find('.'));
    // This test comes first, so back() below is not reached with an empty string: an empty root is
    // already unknown.
    if (std::find(kRoots.begin(), kRoots.end(), root) == kRoots.end())
        c.fail("unknown root \"" + std::string(root) +
               "\" (a path starts at stage, screen, world, inventory or popup)");
    else if (p.back() == '.' || p.find("..") != std::string::npos)
        c.fail("the path \"" + p + "\" has an empty name");
    return p;
}

// The form is chosen by the next word: `button play`, `slot 3`, `120 80` for a point, and anything
// else is read as a path. No root is called button or slot, so those keywords hide no path.
Target target(Cursor& c) {
    Target t;
    if (c.accept("button")) {
        t.kind = Target::Kind::Button;
        t.name = c.text("a button label");
    } else if (c.accept("slot")) {
        t.kind = Target::Kind::Slot;
        t.slot = c.integer("a slot number");
    } else if (c.nextIsNumber()) {
        t.kind = Target::Kind::Point;
        t.point.x = c.number("an x coordinate");
        t.point.y = c.number("a y coordinate");
    } else {
        t.kind = Target::Kind::Path;
        t.name = path(c);
    }
    return t;
}

// Zero passes; only a negative time is refused.
double seconds(Cursor& c) {
    double s = c.number("a number of seconds");
    if (s < 0) c.fail("a time cannot be negative");
    return s;
}

int count(Cursor& c, std::string_view what) {
    int n = c.integer(what);
    if (n < 0) c.fail("a count cannot be negative");
    return n;
}

// Parsing matches against storeName() for these entries, so a store missing here cannot be named
// in a script even if storeName() knows it.
constexpr std::array<Store, 4> kStores = {Store::Status, Store::Progress, Store::Setting,
                                          Store::Achievement};

std::optional<Store> storeNamed(std::string_view word) {
    for (Store s : kStores)
        if (word == storeName(s)) return s;
    return std::nullopt;
}

Store store(Cursor& c) {
    std::string w = c.word("a store (status, progress, setting or achievement)");
    std::optional<Store> s = storeNamed(w);
    if (!s && !c.failed())
        c.fail("unknown store \"" + w + "\" (status, progress, setting or achievement)");
    // Status is only a filler after a failed read. The cursor has failed by then, so parseLine
    // returns no command.
    return s.value_or(Store::Status);
}

// "<" stands before "<=" in the table, so this depends on accept() matching a whole word and not
// just its beginning.
Compare compare(Cursor& c) {
    static constexpr std::array<std::pair<std::string_view, Compare>, 6> kOps = {{
        {"=", Compare::Equal},
        {"!=", Compare::NotEqual},
        {"<", Compare::Less},
        {"<=", Compare::LessEqual},
        {">", Compare::Greater},
        {">=", Compare::GreaterEqual},
    }};
    for (const auto& [word, op] : kOps)
        if (c.accept(word)) return op;
    c.expected("a comparison (=, !=, <, <=, > or >=)");
    return Compare::Equal;
}

// A new property needs an entry here, a case in propName() and a mention in the error text below.
Prop prop(Cursor& c) {
    static constexpr std::array<Prop, 6> kProps = {Prop::X,        Prop::Y,      Prop::Alpha,
                                                   Prop::Rotation, Prop::ScaleX, Prop::ScaleY};
    std::string w = c.word("a property name");
    for (Prop p : kProps)
        if (w == propName(p)) return p;
    if (!c.failed())
        c.fail("unknown property \"" + w + "\" (x, y, alpha, rotation, scaleX or scaleY)");
    return Prop::X;
}

// --- actions ---

Action drag(Cursor& c) {
    Drag d;
    d.from = target(c);
    c.expect("to");
    d.to = target(c);
    // Without `over` the drag keeps the half second that Drag starts with.
    if (c.accept("over")) d.seconds = seconds(c);
    return d;
}

// After the target and the degrees come `from`, `radius` and `over`, in any order and at most once
// each. `circle stage.dial 90 over 2 radius 30` turns 90 degrees in 2 seconds and keeps the start
// angle 0.
Action circle(Cursor& c) {
    Circle r;
    r.around = target(c);
    r.degrees = c.number("the degrees to turn");
    bool radiusSeen = false, overSeen = false, fromSeen = false;
    while (!c.failed() && !c.atEnd()) {
        if (!fromSeen && c.accept("from")) {
            fromSeen = true;
            r.from = c.number("a start angle");
        } else if (!radiusSeen && c.accept("radius")) {
            radiusSeen = true;
            r.radius = c.number("a radius");
            // Zero is refused here, while a time of zero is accepted.
            if (r.radius <= 0) c.fail("the radius must be above 0");
        } else if (!overSeen && c.accept("over")) {
            overSeen = true;
            r.seconds = seconds(c);
        } else {
            // Reached with text left that is no option, or an option given twice. Nothing was
            // consumed, so the loop ends only because finish() fails the cursor on leftover text.
            c.finish();
        }
    }
    return r;
}

// What the window gives for each key a script can name (pressed and let go, unless the
// line says `down` or `up`).
Action key(Cursor& c) {
    using Type = InputEvent::Type;
    using K = platform::Key;
    // Shared by the prompt for a missing key and the error for an unknown one; a key added below
    // belongs in this list too.
    const char* known = "back, fullscreen, backspace, skip, space, enter, escape, hint, reveal, "
                        "tab, shift+tab, left, right, up, down or i";
    std::string k = c.word(std::string("a key (") + known + ")");
    if (c.failed()) return Key{};
    if (k == "back") return Key{{{Type::Back}}};
    if (k == "fullscreen") return Key{{{Type::FullscreenToggle}}};
    // Some keys give more than one event, and the order in the list is the order they are kept in:
    // here the erased text comes before the key press.
    if (k == "backspace") return Key{{{Type::TextErased}, InputEvent::pressed(K::Backspace)}};
    if (k == "enter") return Key{{InputEvent::pressed(K::Enter)}};
    if (k == "escape") return Key{{{Type::Back}, InputEvent::pressed(K::Escape)}};
    if (k == "hint") return Key{{InputEvent::pressed(K::Hint)}};
    // The reveal goes on and off again within this one line. To keep it on over several lines, a
    // script uses `key reveal down` and later `key reveal up`.
    if (k == "skip" || k == "space")
        return Key{{{Type::HotspotsOn}, InputEvent::pressed(K::Space), {Type::HotspotsOff}}};
    if (k == "reveal") {
        if (c.accept("down")) return Key{{{Type::HotspotsOn}}};
        // With neither word the cursor fails, so the HotspotsOff below is dropped and does not
        // count as a default.
        if (!c.accept("up")) c.expected("down or up");
        return Key{{{Type::HotspotsOff}}};
    }
    // Keys that give a single press and nothing else. `key down` is the arrow key; `down` after
    // `reveal` is read above and does not come here.
    static constexpr std::array<std::pair<std::string_view, K>, 7> kOwnKeys = {{
        {"tab", K::Tab},
        {"shift+tab", K::BackTab},
        {"left", K::Left},
        {"right", K::Right},
        {"up", K::Up},
        {"down", K::Down},
        {"i", K::Inventory},
    }};
    for (const auto& [name, own] : kOwnKeys)
        if (k == name) return Key{{InputEvent::pressed(own)}};
    c.fail("unknown key \"" + k + "\" (" + known + ")");
    return Key{};
}

// `pad BUTTON [down|up]`: a game controller's button.
Action pad(Cursor& c) {
    static constexpr std::array<std::pair<std::string_view, PadButton>, 12> kButtons = {{
        {"a", PadButton::A},
        {"b", PadButton::B},
        {"x", PadButton::X},
        {"y", PadButton::Y},
        {"back", PadButton::Back},
        {"start", PadButton::Start},
        {"leftshoulder", PadButton::LeftShoulder},
        {"rightshoulder", PadButton::RightShoulder},
        {"dpup", PadButton::DpadUp},
        {"dpdown", PadButton::DpadDown},
        {"dpleft", PadButton::DpadLeft},
        {"dpright", PadButton::DpadRight},
    }};
    const char* known = "a, b, x, y, back, start, leftshoulder, rightshoulder, dpup, dpdown, "
                        "dpleft or dpright";
    std::string name = c.word(std::string("a button (") + known + ")");
    Pad p;
    if (c.failed()) return p;
    auto found = std::find_if(kButtons.begin(), kButtons.end(),
                              [&](const auto& entry) { return entry.first == name; });
    if (found == kButtons.end()) {
        c.fail("unknown button \"" + name + "\" (" + known + ")");
        return p;
    }
    p.button = found->second;
    // With neither word the kind stays Tap, so `pad a` is a press and a release.
    if (c.accept("down"))
        p.kind = Pad::Kind::Down;
    else if (c.accept("up"))
        p.kind = Pad::Kind::Up;
    return p;
}

// `stick left|right DX DY [over S]`.
Action stick(Cursor& c) {
    // The side has no default in a script: `left` must be written, although the struct already
    // starts with it.
    Stick s;
    if (c.accept("right"))
        s.stick = PadStick::Right;
    else if (!c.accept("left"))
        c.expected("left or right");
    s.at.x = c.number("the stick's x (-1 to 1)");
    s.at.y = c.number("the stick's y (-1 to 1)");
    // Each axis is checked by itself, so the corner `1 1` is accepted although it lies further
    // than 1 from the centre.
    if (!c.failed() && (std::abs(s.at.x) > 1 || std::abs(s.at.y) > 1))
        c.fail("a stick's place runs from -1 to 1");
    if (c.accept("over")) s.seconds = seconds(c);
    return s;
}

Action setStore(Cursor& c) {
    SetStore s;
    s.store = store(c);
    s.key = c.text("a key");
    s.value = c.integer("a whole number");
    return s;
}

// `net offline` stands alone; `net answer PART BODY` takes the whole rest of the line as the body,
// so the body needs no quotes.
Action net(Cursor& c) {
    if (c.accept("offline")) return NetOffline{};
    if (!c.accept("answer")) c.expected("offline or answer");
    NetAnswer a;
    a.substring = c.text("an address part");
    std::string raw = c.rest();
    // Backslash and n become a line break, since a body has to fit on one script line. Other
    // backslashes are copied as they are, including one at the very end, where the bounds check
    // stops the look ahead. `a\nb` gives two lines, `a\tb` stays unchanged.
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
            a.body += '\n';
            ++i;
        } else {
            a.body += raw[i];
        }
    }
    return a;
}

Action screenshot(Cursor& c) {
    Screenshot s{c.text("a picture name")};
    // The name becomes part of a file name, so an empty one and both kinds of slash are refused
    // while parsing, before the game runs.
    if (!c.failed() && (s.name.empty() || s.name.find_first_of("/\\") != std::string::npos))
        c.fail("a picture name is a plain file name without folders");
    return s;
}

// Keywords are tried before paths, so `print screen` and `print popup` report the names the game
// gives and not the root nodes called the same. `print tree screen` reaches the node.
Action print(Cursor& c) {
    Print p;
    if (c.accept("tree")) {
        p.what = Print::What::Tree;
        p.subject = path(c);
    } else if (c.accept("position")) {
        p.what = Print::What::Position;
    } else if (c.accept("screen")) {
        p.what = Print::What::Screen;
    } else if (c.accept("popup")) {
        p.what = Print::What::Popup;
    } else if (c.accept("focus")) {
        p.what = Print::What::Focus;
    } else if (c.accept("pointer")) {
        p.what = Print::What::Pointer;
    } else {
        for (Store s : kStores) {
            if (c.accept(storeName(s))) {
                p.what = Print::What::Store;
                p.store = s;
                p.subject = c.text("a key");
                return p;
            }
        }
        p.what = Print::What::Node;
        p.subject = path(c);
    }
    return p;
}

// Declared ahead because `wait S until` contains a check, while the checks are defined further
// down.
Check check(Cursor& c);

// `wait 2` is a plain wait. `wait 5 until screen = map` reads the check from the same cursor,
// without the word `expect`, and 5 becomes the longest time to wait.
Action wait(Cursor& c) {
    const double s = seconds(c);
    if (c.accept("until")) return WaitUntil{s, check(c)};
    return Wait{s};
}

// `known` tells only whether the keyword exists. A known command with bad arguments leaves it true
// and reports through the cursor, so parseLine can tell the two errors apart.
Action action(std::string_view keyword, Cursor& c, bool& known) {
    known = true;
    if (keyword == "wait") return wait(c);
    if (keyword == "frames") return Frames{count(c, "a number of steps")};
    if (keyword == "move") return Move{target(c)};
    if (keyword == "hover") return Move{target(c)}; // the pointer there, not pressed
    if (keyword == "tap") return Press{Press::Kind::Tap, target(c)};
    if (keyword == "press") return Press{Press::Kind::Down, target(c)};
    if (keyword == "release") return Press{Press::Kind::Up, target(c)};
    if (keyword == "drag") return drag(c);
    if (keyword == "circle") return circle(c);
    if (keyword == "key") return key(c);
    if (keyword == "pad") return pad(c);
    if (keyword == "stick") return stick(c);
    if (keyword == "type") return TypeText{c.text("a quoted text")};
    if (keyword == "goto") return Goto{c.integer("a position number")};
    if (keyword == "open") return Open{c.text("a screen name")};
    if (keyword == "give") return Give{c.integer("an item number")};
    if (keyword == "set") return setStore(c);
    if (keyword == "net") return net(c);
    if (keyword == "restart") return Restart{};
    if (keyword == "screenshot") return screenshot(c);
    if (keyword == "redraws") return Redraws{count(c, "a number of steps")};
    if (keyword == "print") return print(c);
    if (keyword == "keep") {
        c.expect("going");
        return KeepGoing{};
    }
    // The Restart below is a filler: parseLine fails the line when `known` is false, so no restart
    // comes of it.
    known = false;
    return Restart{};
}

// --- checks ---

Check expectStore(Store s, Cursor& c) {
    // Stores are the one check that takes any of the six comparisons; the other numeric checks
    // accept only `=`, some with a tolerance.
    ExpectStore e;
    e.store = s;
    e.key = c.text("a key");
    e.op = compare(c);
    e.value = c.integer("a whole number");
    return e;
}

Check expectNumber(ExpectNumber::Of of, Cursor& c) {
    c.expect("=");
    return ExpectNumber{of, c.integer("a whole number")};
}

Check expectName(ExpectName::Of of, Cursor& c) {
    c.expect("=");
    // `none` gets no special treatment here; it is stored like any other name.
    return ExpectName{of, c.text("a name or none")};
}

Check expectText(Cursor& c) {
    ExpectText e;
    e.path = path(c);
    e.contains = c.accept("contains");
    // One of the two words must be there. `contains` was tried first, so `=` means the whole text
    // has to match.
    if (!e.contains && !c.accept("=")) c.expected("= or contains");
    e.text = c.text("a quoted text");
    return e;
}

Check expectProp(Cursor& c) {
    ExpectProp e;
    e.path = path(c);
    e.prop = prop(c);
    c.expect("=");
    e.value = c.number("a number");
    // `prop world.door x = 10 ~ 0.5` sets the tolerance to 0.5; without `~` it stays at the 0.01
    // of ExpectProp. Zero is allowed.
    if (c.accept("~")) {
        e.tolerance = c.number("a tolerance");
        if (e.tolerance < 0) c.fail("a tolerance cannot be negative");
    }
    return e;
}

Check expectLogged(ExpectLogged::Log log, Cursor& c) {
    c.expect("contains");
    return ExpectLogged{log, c.text("a quoted text")};
}

Check expectCursor(Cursor& c) {
    c.expect("=");
    std::string shape = c.word("a pointer shape");
    // The word is checked now, so a misspelt shape fails at parsing instead of as a check that can
    // never hold.
    for (CursorShape known : {CursorShape::arrow, CursorShape::hand, CursorShape::grab})
        if (shape == cursorShapeName(known)) return ExpectCursor{shape};
    if (!c.failed()) c.fail("a pointer shape is arrow, hand or grab, not \"" + shape + "\"");
    return ExpectCursor{shape};
}

// Reads what follows `expect` or `until`. Both uses come through here, so a check added to this
// list works in either place.
Check check(Cursor& c) {
    using Is = ExpectNode::Is;
    for (Store s : kStores)
        if (c.accept(storeName(s))) return expectStore(s, c);
    if (c.accept("position")) return expectNumber(ExpectNumber::Of::Position, c);
    if (c.accept("music")) return expectNumber(ExpectNumber::Of::Music, c);
    if (c.accept("ambient")) return expectNumber(ExpectNumber::Of::Ambient, c);
    if (c.accept("screen")) return expectName(ExpectName::Of::Screen, c);
    if (c.accept("popup")) return expectName(ExpectName::Of::Popup, c);
    if (c.accept("balloon")) return expectName(ExpectName::Of::Balloon, c);
    if (c.accept("clip")) return expectName(ExpectName::Of::Clip, c);
    if (c.accept("exists")) return ExpectNode{Is::Exists, path(c)};
    if (c.accept("missing")) return ExpectNode{Is::Missing, path(c)};
    if (c.accept("visible")) return ExpectNode{Is::Visible, path(c)};
    if (c.accept("hidden")) return ExpectNode{Is::Hidden, path(c)};
    if (c.accept("frame")) {
        // The path is read while `e` is being built, before the `=`, which keeps the reading in
        // script order.
        ExpectFrame e{path(c)};
        c.expect("=");
        e.frame = c.integer("a frame number");
        return e;
    }
    if (c.accept("text")) return expectText(c);
    if (c.accept("prop")) return expectProp(c);
    if (c.accept("sound")) return ExpectSound{c.text("a cue name"), true};
    if (c.accept("cursor")) return expectCursor(c);
    if (c.accept("hotspot")) return ExpectHotspot{path(c), true};
    // `no` turns round just two checks, sound and hotspot. Nodes and items have words of their own
    // for this: `missing`, `hidden` and `lacks`.
    if (c.accept("no")) {
        if (c.accept("hotspot")) return ExpectHotspot{path(c), false};
        if (!c.accept("sound")) c.expected("sound or hotspot");
        return ExpectSound{c.text("a cue name"), false};
    }
    if (c.accept("inventory")) {
        bool held = c.accept("has");
        if (!held && !c.accept("lacks")) c.expected("has or lacks");
        return ExpectHeld{c.integer("an item number"), held};
    }
    if (c.accept("slot")) {
        ExpectSlot e{c.integer("a slot number")};
        c.expect("=");
        e.item = c.integer("an item number");
        return e;
    }
    if (c.accept("url")) return expectLogged(ExpectLogged::Log::Url, c);
    if (c.accept("request")) return expectLogged(ExpectLogged::Log::Request, c);
    if (c.accept("trace")) return expectLogged(ExpectLogged::Log::Trace, c);
    if (c.accept("quit")) return ExpectQuit{};
    if (c.accept("focus")) return ExpectFocus{path(c)};
    if (c.accept("pointer")) {
        ExpectPointer e;
        e.at.x = c.number("an x coordinate");
        e.at.y = c.number("a y coordinate");
        if (c.accept("~")) {
            e.tolerance = c.number("a tolerance");
            if (e.tolerance < 0) c.fail("a tolerance cannot be negative");
        }
        return e;
    }
    c.expected("something to check (status, screen, exists, text, sound, ...)");
    return ExpectQuit{};
}

} // namespace

// These names are also what prop() compares script words with, so changing a spelling here changes
// the script language.
const char* propName(Prop p) {
    switch (p) {
    case Prop::X:
        return "x";
    case Prop::Y:
        return "y";
    case Prop::ScaleX:
        return "scaleX";
    case Prop::ScaleY:
        return "scaleY";
    case Prop::Rotation:
        return "rotation";
    case Prop::Alpha:
        return "alpha";
    }
    return "?";
}

const char* storeName(Store s) {
    switch (s) {
    case Store::Status:
        return "status";
    case Store::Progress:
        return "progress";
    case Store::Setting:
        return "setting";
    case Store::Achievement:
        return "achievement";
    }
    // Reached only by a value that is none of the enumerators; the switch has no default.
    return "?";
}

// Prints four decimals, then cuts what is not needed: 2.5 goes from "2.5000" to "2.5", and 100
// from "100.0000" to "100." to "100".
std::string formatNumber(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    std::string text = buffer;
    // The point stops this loop at the latest, so the zeros of a whole number such as 100 survive.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A tiny negative value such as -0.00001 rounds to "-0.0000" and is cut to "-0", which would
    // read oddly in a message.
    return text == "-0" ? "0" : text;
}

// Gives either a command with an empty `why`, or no command and the reason.
ParsedLine parseLine(std::string_view line) {
    Cursor c(line);
    std::string keyword = c.word("a command");
    std::optional<Command> command;
    if (keyword == "expect") {
        command = check(c);
    } else {
        bool known = false;
        command = action(keyword, c, known);
        // A cursor that has already failed keeps its own error, for example when there was no
        // command word to read.
        if (!known && !c.failed()) c.fail("unknown command \"" + keyword + "\"");
    }
    // Refuses words left over after a complete command, as in `restart now`. It has to run before
    // the failure test below to count.
    c.finish();
    if (c.failed()) return {std::nullopt, c.error()};
    return {std::move(command), {}};
}

} // namespace scenario

namespace {

// The carriage return is in the set so that files with Windows line ends parse the same. The
// result is a view into `s` and lives no longer than its text.
std::string_view trimmed(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r";
    std::size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

} // namespace

Script parseScript(std::string_view source) {
    // Left in place, the mark would stick to the first word and make it an unknown command, or
    // hide the '#' of a comment.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
    Script script;
    // The number goes up for skipped lines too, so it matches what an editor shows, starting at 1.
    for (int number = 1; !source.empty(); ++number) {
        std::size_t end = source.find('\n');
        std::string_view text = trimmed(source.substr(0, end));
        // A last line without a line break has no `end`; the source is then emptied, which ends
        // the loop.
        source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
        // Only a '#' that starts the trimmed line makes a comment; one later in the line goes to
        // the parser.
        if (text.empty() || text.front() == '#') continue;
        scenario::ParsedLine parsed = scenario::parseLine(text);
        if (!parsed.command) {
            // Lines parsed before the bad one stay in `script.lines`, so a caller must look at
            // `error` before treating the script as complete.
            script.error = Script::Error{number, std::string(text), parsed.why};
            break;
        }
        script.lines.push_back({number, std::string(text), std::move(*parsed.command)});
    }
    return script;
}

} // namespace platform
