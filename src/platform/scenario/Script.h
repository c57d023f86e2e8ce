#pragma once

#include "../Geometry.h"
#include "../Input.h"
#include "../ScenarioHost.h"
#include "../Tweens.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// The commands of a scenario script (format: docs/scenario-format.md), one struct per
// kind of line. Parsing checks everything that can be checked without the game.
namespace scenario {

// Where a pointer action happens.
struct Target {
    enum class Kind {
        Path,   // a display node, pressed inside its own filled shape
        Point,  // a stage point in design units
        Button, // the visible button widget with this label key or icon name
        Slot,   // an inventory slot
    };
    Kind kind = Kind::Point;
    std::string name; // Path: the dotted path; Button: the label
    Point point;      // Point
    int slot = 0;     // Slot
};

enum class Compare { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// --- actions ---

struct Wait {
    double seconds = 0;
};
struct Frames {
    int count = 0;
};
struct Move {
    Target to;
};
struct Press {
    enum class Kind { Tap, Down, Up };
    Kind kind = Kind::Tap;
    Target target;
};
struct Drag {
    Target from, to;
    double seconds = 0.5;
};
struct Circle {
    Target around;
    double degrees = 0; // positive: clockwise on screen
    double radius = 40;
    double seconds = 0.5;
    double from = 0; // the start angle, degrees clockwise on screen from the right
};
// A key line: the events the window gives for that key, in order.
struct Key {
    std::vector<InputEvent> events;
};
// A game controller's button pressed and let go (one step apart), or only one of them.
struct Pad {
    enum class Kind { Tap, Down, Up };
    PadButton button = PadButton::A;
    Kind kind = Kind::Tap;
};
// A stick held at a place for a time, then let go to rest.
struct Stick {
    PadStick stick = PadStick::Left;
    Point at;
    double seconds = 0.5;
};
// Text typed on the keyboard, as the window reports it: whole characters.
struct TypeText {
    std::string text;
};
struct Goto {
    int position = 0;
};
struct Open {
    std::string screen;
};
struct Give {
    int item = 0;
};
struct SetStore {
    Store store = Store::Status;
    std::string key;
    int value = 0;
};
struct NetOffline {};
struct NetAnswer {
    std::string substring;
    std::string body;
};
struct Restart {};
struct Screenshot {
    std::string name;
};
// Runs N steps, drawing each frame both over the last one (only where it changed, with
// the cached layer) and whole, and fails at the first frame where they differ.
struct Redraws {
    int steps = 0;
};
// From here on a line the game cannot run is skipped, and the time limit is one of each
// line rather than of the whole run (for long random runs).
struct KeepGoing {};
struct Print {
    enum class What { Store, Node, Tree, Position, Screen, Popup, Focus, Pointer };
    What what = What::Node;
    Store store = Store::Status;
    std::string subject; // the store key or the path
};

// --- checks (`expect ...`) ---

struct ExpectStore {
    Store store = Store::Status;
    std::string key;
    Compare op = Compare::Equal;
    int value = 0;
};
// A number the game reports: the room position, the music or the ambience.
struct ExpectNumber {
    enum class Of { Position, Music, Ambient };
    Of of = Of::Position;
    int value = 0;
};
// A name the game reports; "none" stands for nothing shown or playing.
struct ExpectName {
    enum class Of { Screen, Popup, Balloon, Clip };
    Of of = Of::Screen;
    std::string name;
};
struct ExpectNode {
    enum class Is { Exists, Missing, Visible, Hidden };
    Is is = Is::Exists;
    std::string path;
};
struct ExpectFrame {
    std::string path;
    int frame = 1;
};
struct ExpectText {
    std::string path;
    bool contains = false; // else the whole text
    std::string text;
};
struct ExpectProp {
    std::string path;
    Prop prop = Prop::X;
    double value = 0;
    double tolerance = 0.01;
};
struct ExpectSound {
    std::string cue;
    bool played = true;
};
struct ExpectHeld {
    int item = 0;
    bool held = true;
};
struct ExpectSlot {
    int slot = 0;
    int item = 0;
};
// A line of one of the recorded logs contains a text.
struct ExpectLogged {
    enum class Log { Url, Request, Trace };
    Log log = Log::Url;
    std::string text;
};
struct ExpectQuit {};
// The desktop pointer's shape: "arrow", "hand" or "grab".
struct ExpectCursor {
    std::string shape;
};
// While the hotspot reveal is held, the node is (or is not) outlined.
struct ExpectHotspot {
    std::string path;
    bool outlined = true;
};
// The part or button the keyboard or the controller has focused (or a node it is in).
struct ExpectFocus {
    std::string path;
};
// The game's drawn pad pointer, in design units.
struct ExpectPointer {
    Point at;
    double tolerance = 1;
};

using Check =
    std::variant<ExpectStore, ExpectNumber, ExpectName, ExpectNode, ExpectFrame, ExpectText,
                 ExpectProp, ExpectSound, ExpectHeld, ExpectSlot, ExpectLogged, ExpectQuit,
                 ExpectCursor, ExpectHotspot, ExpectFocus, ExpectPointer>;

// `wait S until CHECK`: runs steps until the check holds, at most S seconds.
struct WaitUntil {
    double seconds = 0;
    Check check;
};

using Action = std::variant<Wait, WaitUntil, Frames, Move, Press, Drag, Circle, Key, Pad, Stick,
                            TypeText, Goto, Open, Give, SetStore, NetOffline, NetAnswer, Restart,
                            Screenshot, Redraws, Print, KeepGoing>;

using Command = std::variant<Action, Check>;

// The command of one line, or why the line does not parse.
struct ParsedLine {
    std::optional<Command> command;
    std::string why;
};

// Parses one line that is neither blank nor a comment.
ParsedLine parseLine(std::string_view line);

const char* propName(Prop prop);
const char* storeName(Store store);
// A number as messages show it: whole numbers without a point, else up to 4 decimals.
std::string formatNumber(double value);

} // namespace scenario

// A parsed scenario: its commands with their line numbers, or the first line that
// did not parse.
struct Script {
    struct Line {
        int number = 0;
        std::string text; // as written, without surrounding spaces
        scenario::Command command;
    };
    struct Error {
        int number = 0;
        std::string text;
        std::string why;
    };

    std::vector<Line> lines;
    std::optional<Error> error;
};

// Parses a whole script. Blank lines and lines starting with '#' are skipped.
Script parseScript(std::string_view source);

} // namespace platform
