/*
 * Feeds script text to the parser and looks at the commands that come out, without running any of
 * them. A single line goes through parseLine, which gives either a command or the reason it was
 * refused. A whole script goes through parseScript, which numbers the lines, skips blanks and
 * comments and reports the first bad line. The helpers unpack a parsed command into its concrete
 * type, so that a test names the type it expects and checks its fields in a small lambda.
 */
#include "platform/scenario/Script.h"

#include <functional>
#include <gtest/gtest.h>
#include <type_traits>

using namespace platform;
using namespace platform::scenario;

namespace {

// Gives the command as a T, or null when it is of another type. A Command is a variant of groups
// and each group is a variant of command types, hence one visit inside another. The result points
// into `command` and is valid no longer than that is.
template <class T> const T* as(const Command& command) {
    return std::visit(
        [](const auto& group) {
            // The inner lambda spells out its return type because std::visit needs the same type
            // from every alternative, and a bare nullptr would not give it.
            return std::visit(
                [](const auto& c) -> const T* {
                    // Has to be decided at compile time: for the other types &c is not a T pointer
                    // and the return would not compile.
                    if constexpr (std::is_same_v<std::decay_t<decltype(c)>, T>) return &c;
                    return nullptr;
                },
                group);
        },
        command);
}

// Parses a line that must parse into a T and hands the T to `inspect`.
template <class T>
void parsesAs(std::string_view line, const std::function<void(const T&)>& inspect) {
    // Adds the script line to any failure below, including those inside `inspect`, which would
    // otherwise point at a lambda without saying which line was parsed.
    SCOPED_TRACE(std::string(line));
    ParsedLine parsed = parseLine(line);
    // An ASSERT leaves just this helper, so after a bad line the calling test still goes on with
    // its next one.
    ASSERT_TRUE(parsed.command) << parsed.why;
    const T* command = as<T>(*parsed.command);
    ASSERT_NE(command, nullptr) << "parsed into another kind of command";
    // The command points into `parsed`, which lives until this function returns, so `inspect` must
    // not keep the reference.
    inspect(*command);
}

// For a target that is a bare place. Path and button targets carry a name instead, and slot
// targets a number, so the kind is checked along with the coordinates.
void expectPoint(const Target& t, double x, double y) {
    EXPECT_EQ(t.kind, Target::Kind::Point);
    EXPECT_DOUBLE_EQ(t.point.x, x);
    EXPECT_DOUBLE_EQ(t.point.y, y);
}

} // namespace

TEST(ScriptParse, Actions) {
    // The type is written out in each call because it cannot be deduced from a lambda through the
    // std::function parameter.
    parsesAs<Wait>("wait 1.25", [](const Wait& w) { EXPECT_DOUBLE_EQ(w.seconds, 1.25); });
    // What follows "until" is a check written without the word "expect", and it ends up as the
    // same type an expect line gives. The number before it is kept in `seconds`.
    parsesAs<WaitUntil>("wait 4 until frame world.d1.tijger = 3", [](const WaitUntil& w) {
        EXPECT_DOUBLE_EQ(w.seconds, 4);
        // Null when the check is of another kind, so the assertion comes before its fields are
        // read.
        const auto* frame = std::get_if<ExpectFrame>(&w.check);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->path, "world.d1.tijger");
        EXPECT_EQ(frame->frame, 3);
    });
    parsesAs<Frames>("frames 12", [](const Frames& f) { EXPECT_EQ(f.count, 12); });
    // A number may start with its decimal point: ".5" reads as 0.5.
    parsesAs<Move>("move 10 .5", [](const Move& m) { expectPoint(m.to, 10, 0.5); });
    // "hover" is another word for "move" and gives the same command. The target may be a path as
    // well as a point.
    parsesAs<Move>("hover world.d1.hoed", [](const Move& m) {
        EXPECT_EQ(m.to.kind, Target::Kind::Path);
        EXPECT_EQ(m.to.name, "world.d1.hoed");
    });
    // "tap", "press" and "release" all give a Press and differ in its kind: Tap, Down and Up.
    parsesAs<Press>("tap world.d1.knop", [](const Press& p) {
        EXPECT_EQ(p.kind, Press::Kind::Tap);
        EXPECT_EQ(p.target.kind, Target::Kind::Path);
        EXPECT_EQ(p.target.name, "world.d1.knop");
    });
    parsesAs<Press>("press 400 240.5", [](const Press& p) {
        EXPECT_EQ(p.kind, Press::Kind::Down);
        expectPoint(p.target, 400, 240.5);
    });
    // The word "button" is what makes this a button target; the quotes around the name are not
    // part of it.
    parsesAs<Press>("release button \"menu.play\"", [](const Press& p) {
        EXPECT_EQ(p.kind, Press::Kind::Up);
        EXPECT_EQ(p.target.kind, Target::Kind::Button);
        EXPECT_EQ(p.target.name, "menu.play");
    });
    parsesAs<Drag>("drag slot 2 to world.d3.kast over 1.5", [](const Drag& d) {
        EXPECT_EQ(d.from.kind, Target::Kind::Slot);
        EXPECT_EQ(d.from.slot, 2);
        EXPECT_EQ(d.to.name, "world.d3.kast");
        EXPECT_DOUBLE_EQ(d.seconds, 1.5);
    });
    // A point takes two numbers, so the parser must read both before it looks for "to". Without
    // "over" the drag lasts 0.5 seconds.
    parsesAs<Drag>("drag 1 2 to 3 4", [](const Drag& d) {
        expectPoint(d.from, 1, 2);
        expectPoint(d.to, 3, 4);
        EXPECT_DOUBLE_EQ(d.seconds, 0.5);
    });
    // Negative degrees are allowed and keep their sign.
    parsesAs<Circle>("circle world.d1.wiel -90 over 2 radius 25", [](const Circle& c) {
        EXPECT_EQ(c.around.name, "world.d1.wiel");
        EXPECT_DOUBLE_EQ(c.degrees, -90);
        EXPECT_DOUBLE_EQ(c.radius, 25);
        EXPECT_DOUBLE_EQ(c.seconds, 2);
    });
    // Of three bare numbers the first two are the centre and the third is the turn. The values not
    // given fall back to radius 40, 0.5 seconds and a start at 0 degrees.
    parsesAs<Circle>("circle 400 240 360", [](const Circle& c) {
        expectPoint(c.around, 400, 240);
        EXPECT_DOUBLE_EQ(c.degrees, 360);
        EXPECT_DOUBLE_EQ(c.radius, 40);
        EXPECT_DOUBLE_EQ(c.seconds, 0.5);
        EXPECT_DOUBLE_EQ(c.from, 0);
    });
    parsesAs<Circle>("circle world.d1.schijf 120 from -37 radius 110", [](const Circle& c) {
        EXPECT_DOUBLE_EQ(c.degrees, 120);
        EXPECT_DOUBLE_EQ(c.from, -37);
        EXPECT_DOUBLE_EQ(c.radius, 110);
    });
    // Each key line gives the events the window gives for that key, in order.
    using T = InputEvent::Type;
    // One line can stand for several events. "key space" covers a whole press, from hotspots on to
    // hotspots off, while "key reveal down" and "key reveal up" give the two halves, so a script
    // can do things in between. "key back" gives just Back, where "key escape" adds a key press.
    const struct {
        const char* line;
        std::vector<T> types;
    } keys[] = {
        {"key fullscreen", {T::FullscreenToggle}},
        {"key back", {T::Back}},
        {"key backspace", {T::TextErased, T::KeyPressed}},
        {"key tab", {T::KeyPressed}},
        {"key shift+tab", {T::KeyPressed}},
        {"key left", {T::KeyPressed}},
        {"key i", {T::KeyPressed}},
        {"key enter", {T::KeyPressed}},
        {"key hint", {T::KeyPressed}},
        {"key escape", {T::Back, T::KeyPressed}},
        {"key skip", {T::HotspotsOn, T::KeyPressed, T::HotspotsOff}},
        {"key space", {T::HotspotsOn, T::KeyPressed, T::HotspotsOff}},
        {"key reveal down", {T::HotspotsOn}},
        {"key reveal up", {T::HotspotsOff}},
    };
    // Key is written with its namespace because platform and platform::scenario both have one and
    // both are opened above.
    for (const auto& k : keys)
        parsesAs<scenario::Key>(k.line, [&](const scenario::Key& parsed) {
            std::vector<T> types;
            // Reduces the events to their types, so that order and number are compared in one go.
            for (const InputEvent& e : parsed.events)
                types.push_back(e.type);
            EXPECT_EQ(types, k.types) << k.line;
        });
    parsesAs<scenario::Key>("key hint", [](const scenario::Key& k) {
        EXPECT_EQ(k.events[0].key, platform::Key::Hint);
    });
    // Index 1 is the key press, which sits between hotspots on and hotspots off.
    parsesAs<scenario::Key>("key skip", [](const scenario::Key& k) {
        EXPECT_EQ(k.events[1].key, platform::Key::Space);
    });
    // The keys and the game controller of playing without a mouse.
    const struct {
        // These lines give a single event, so here the key it carries is what sets them apart; the
        // table above sees KeyPressed for each of them.
        const char* line;
        platform::Key key;
    } ownKeys[] = {
        {"key tab", platform::Key::Tab},     {"key shift+tab", platform::Key::BackTab},
        {"key left", platform::Key::Left},   {"key right", platform::Key::Right},
        {"key up", platform::Key::Up},       {"key down", platform::Key::Down},
        {"key i", platform::Key::Inventory},
    };
    for (const auto& k : ownKeys)
        parsesAs<scenario::Key>(k.line, [&](const scenario::Key& parsed) {
            // Stops before the index below if the list is empty or longer than expected.
            ASSERT_EQ(parsed.events.size(), 1u);
            EXPECT_EQ(parsed.events[0].key, k.key);
        });
    // Without a last word the button is tapped; "down" and "up" give the two halves of a press.
    parsesAs<Pad>("pad rightshoulder", [](const Pad& p) {
        EXPECT_EQ(p.button, PadButton::RightShoulder);
        EXPECT_EQ(p.kind, Pad::Kind::Tap);
    });
    parsesAs<Pad>("pad a down", [](const Pad& p) {
        EXPECT_EQ(p.button, PadButton::A);
        EXPECT_EQ(p.kind, Pad::Kind::Down);
    });
    parsesAs<Pad>("pad dpleft up", [](const Pad& p) {
        EXPECT_EQ(p.button, PadButton::DpadLeft);
        EXPECT_EQ(p.kind, Pad::Kind::Up);
    });
    // Both axes run from -1 to 1 with the ends included. Without "over" the time is 0.5 seconds.
    parsesAs<Stick>("stick left -0.5 1", [](const Stick& s) {
        EXPECT_EQ(s.stick, PadStick::Left);
        EXPECT_DOUBLE_EQ(s.at.x, -0.5);
        EXPECT_DOUBLE_EQ(s.at.y, 1);
        EXPECT_DOUBLE_EQ(s.seconds, 0.5);
    });
    parsesAs<Stick>("stick right 1 0 over 0.1", [](const Stick& s) {
        EXPECT_EQ(s.stick, PadStick::Right);
        EXPECT_DOUBLE_EQ(s.seconds, 0.1);
    });
    parsesAs<ExpectFocus>("expect focus world.d1.hoed",
                          [](const ExpectFocus& e) { EXPECT_EQ(e.path, "world.d1.hoed"); });
    // A pointer check without "~" gets a tolerance of 1, much wider than the 0.01 of a property
    // check.
    parsesAs<ExpectPointer>("expect pointer 400 240", [](const ExpectPointer& e) {
        EXPECT_DOUBLE_EQ(e.at.x, 400);
        EXPECT_DOUBLE_EQ(e.tolerance, 1);
    });
    parsesAs<ExpectPointer>("expect pointer 10 20 ~ 5",
                            [](const ExpectPointer& e) { EXPECT_DOUBLE_EQ(e.tolerance, 5); });
    // The apostrophe and the accented letter come through unchanged; it is the double quote that
    // ends the text.
    parsesAs<TypeText>("type \"Zoë O'Neil\"",
                       [](const TypeText& t) { EXPECT_EQ(t.text, "Zoë O'Neil"); });
    parsesAs<Goto>("goto 7", [](const Goto& g) { EXPECT_EQ(g.position, 7); });
    // The quotes are dropped from the screen's name.
    parsesAs<Open>("open \"credits\"", [](const Open& o) { EXPECT_EQ(o.screen, "credits"); });
    parsesAs<Give>("give 12", [](const Give& g) { EXPECT_EQ(g.item, 12); });
    parsesAs<SetStore>("set progress level2 -1", [](const SetStore& s) {
        EXPECT_EQ(s.store, Store::Progress);
        EXPECT_EQ(s.key, "level2");
        EXPECT_EQ(s.value, -1);
    });
    // This command has no fields to look at, so the test is that the line parses into this type.
    parsesAs<NetOffline>("net offline", [](const NetOffline&) {});
    // In a raw string the \n is a backslash and a letter, as in a script file, and the parser
    // turns it into a line break. The rest of the line is the body as written: its quotes and the
    // double space stay.
    parsesAs<NetAnswer>(R"(net answer score.php {"a": "b  c"}\nok)", [](const NetAnswer& n) {
        EXPECT_EQ(n.substring, "score.php");
        EXPECT_EQ(n.body, "{\"a\": \"b  c\"}\nok");
    });
    // Quotes allow a space in the text to match. A missing body is an empty answer, not an error.
    parsesAs<NetAnswer>("net answer \"a b\"", [](const NetAnswer& n) {
        EXPECT_EQ(n.substring, "a b");
        EXPECT_EQ(n.body, "");
    });
    parsesAs<Restart>("restart", [](const Restart&) {});
    parsesAs<Screenshot>("screenshot intro-1",
                         [](const Screenshot& s) { EXPECT_EQ(s.name, "intro-1"); });
    // The word after "print" decides the kind: the name of a store gives Store, "tree" gives Tree,
    // and a plain path gives Node.
    parsesAs<Print>("print achievement magician", [](const Print& p) {
        EXPECT_EQ(p.what, Print::What::Store);
        EXPECT_EQ(p.store, Store::Achievement);
        EXPECT_EQ(p.subject, "magician");
    });
    parsesAs<Print>("print tree world.d1", [](const Print& p) {
        EXPECT_EQ(p.what, Print::What::Tree);
        EXPECT_EQ(p.subject, "world.d1");
    });
    parsesAs<Print>("print stage", [](const Print& p) {
        EXPECT_EQ(p.what, Print::What::Node);
        EXPECT_EQ(p.subject, "stage");
    });
}

TEST(ScriptParse, Checks) {
    parsesAs<ExpectStore>("expect status bimlow_level >= 3", [](const ExpectStore& e) {
        EXPECT_EQ(e.store, Store::Status);
        EXPECT_EQ(e.key, "bimlow_level");
        EXPECT_EQ(e.op, Compare::GreaterEqual);
        EXPECT_EQ(e.value, 3);
    });
    // "!=" has to be read as one operator.
    parsesAs<ExpectStore>("expect setting sound != 0",
                          [](const ExpectStore& e) { EXPECT_EQ(e.op, Compare::NotEqual); });
    parsesAs<ExpectNumber>("expect ambient = 2", [](const ExpectNumber& e) {
        EXPECT_EQ(e.of, ExpectNumber::Of::Ambient);
        EXPECT_EQ(e.value, 2);
    });
    // "none" stays an ordinary name for the parser; its meaning is left to the check when it runs.
    parsesAs<ExpectName>("expect balloon = none", [](const ExpectName& e) {
        EXPECT_EQ(e.of, ExpectName::Of::Balloon);
        EXPECT_EQ(e.name, "none");
    });
    parsesAs<ExpectName>("expect popup = settings",
                         [](const ExpectName& e) { EXPECT_EQ(e.name, "settings"); });
    parsesAs<ExpectNode>("expect hidden screen.pijlD", [](const ExpectNode& e) {
        EXPECT_EQ(e.is, ExpectNode::Is::Hidden);
        EXPECT_EQ(e.path, "screen.pijlD");
    });
    parsesAs<ExpectFrame>("expect frame world.d1.lamp = 3", [](const ExpectFrame& e) {
        EXPECT_EQ(e.path, "world.d1.lamp");
        EXPECT_EQ(e.frame, 3);
    });
    parsesAs<ExpectText>(R"(expect text screen.titel = "Say \"hi\" \\ now\n")",
                         [](const ExpectText& e) {
                             EXPECT_FALSE(e.contains);
                             EXPECT_EQ(e.text, "Say \"hi\" \\ now\n");
                         });
    parsesAs<ExpectText>("expect text popup.tekst contains \"score\"", [](const ExpectText& e) {
        EXPECT_TRUE(e.contains);
        EXPECT_EQ(e.text, "score");
    });
    // The number after "~" is the tolerance, so 0.4 to 0.6 is the range asked for here.
    parsesAs<ExpectProp>("expect prop world.d1 alpha = 0.5 ~ 0.1", [](const ExpectProp& e) {
        EXPECT_EQ(e.prop, Prop::Alpha);
        EXPECT_DOUBLE_EQ(e.value, 0.5);
        EXPECT_DOUBLE_EQ(e.tolerance, 0.1);
    });
    // Without "~" the tolerance is 0.01, which absorbs small rounding in the property's value.
    parsesAs<ExpectProp>("expect prop stage.x scaleY = 2",
                         [](const ExpectProp& e) { EXPECT_DOUBLE_EQ(e.tolerance, 0.01); });
    // "no" is kept as a false flag on the same type, so the positive and the negative check share
    // one command. Inventory and hotspot checks work the same way.
    parsesAs<ExpectSound>("expect no sound \"deur\"", [](const ExpectSound& e) {
        EXPECT_FALSE(e.played);
        EXPECT_EQ(e.cue, "deur");
    });
    parsesAs<ExpectHeld>("expect inventory lacks 4", [](const ExpectHeld& e) {
        EXPECT_FALSE(e.held);
        EXPECT_EQ(e.item, 4);
    });
    parsesAs<ExpectSlot>("expect slot 2 = 9", [](const ExpectSlot& e) {
        EXPECT_EQ(e.slot, 2);
        EXPECT_EQ(e.item, 9);
    });
    // The word after "expect" picks the log to search, and the quoted text is kept as it stands.
    parsesAs<ExpectLogged>("expect request contains \"highscore\"", [](const ExpectLogged& e) {
        EXPECT_EQ(e.log, ExpectLogged::Log::Request);
        EXPECT_EQ(e.text, "highscore");
    });
    parsesAs<ExpectQuit>("expect quit", [](const ExpectQuit&) {});
    parsesAs<ExpectCursor>("expect cursor = grab",
                           [](const ExpectCursor& e) { EXPECT_EQ(e.shape, "grab"); });
    parsesAs<ExpectHotspot>("expect hotspot world.d1.hoed", [](const ExpectHotspot& e) {
        EXPECT_TRUE(e.outlined);
        EXPECT_EQ(e.path, "world.d1.hoed");
    });
    parsesAs<ExpectHotspot>("expect no hotspot world.d1", [](const ExpectHotspot& e) {
        EXPECT_FALSE(e.outlined);
        EXPECT_EQ(e.path, "world.d1");
    });
}

TEST(ScriptParse, BadLinesSayWhatIsWrong) {
    struct Case {
        const char* line;
        // A part of the reason that must occur somewhere in it, so the rest of the sentence can be
        // reworded without breaking the table.
        const char* mentions;
    };
    // The lines go wrong in different ways: a word missing, a word too many, a number out of range
    // or not whole, an unknown name, a quote left open. The reason should name the offending word
    // or say what was expected in its place, as "frames 3 4" must point at the "4".
    const Case cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"wait", "expected a number of seconds at the end of the line"},
        {"wait soon", "found \"soon\""},
        {"wait -1", "negative"},
        {"wait 2 until", "something to check"},
        {"wait 2 until soon", "something to check"},
        {"frames 3 4", "unexpected \"4\""},
        {"frames 2.5", "found \"2.5\""},
        {"tap garden.x", "unknown root \"garden\""},
        {"tap world..x", "empty name"},
        {"tap \"world.d1\"", "expected a path"},
        {"drag world.a world.b", "expected \"to\", found \"world.b\""},
        {"circle world.a 90 radius 10 radius 20", "unexpected \"radius\""},
        {"circle world.a 90 from 10 from 20", "unexpected \"from\""},
        {"circle world.a", "the degrees to turn"},
        {"key home", "unknown key \"home\""},
        {"pad z", "unknown button \"z\""},
        {"pad a sideways", "unexpected \"sideways\""},
        {"stick middle 0 0", "left or right"},
        {"stick left 1.5 0", "from -1 to 1"},
        {"stick left 0", "the stick's y"},
        {"expect focus garden.x", "unknown root \"garden\""},
        {"expect pointer 3 4 ~ -1", "tolerance cannot be negative"},
        {"set mood happy 1", "unknown store \"mood\""},
        {"set status level 1.5", "whole number"},
        {"net later", "offline or answer"},
        {"screenshot ../up", "plain file name"},
        {"expect", "something to check"},
        {"expect colour = red", "something to check"},
        {"expect status key ~ 3", "a comparison"},
        {"expect text screen.t = \"open", "no closing quote"},
        {"expect text screen.t is \"x\"", "= or contains"},
        {"expect prop world.a width = 3", "unknown property \"width\""},
        {"expect prop world.a x = 3 ~ -1", "tolerance cannot be negative"},
        {"expect inventory holds 3", "has or lacks"},
        {"expect url = \"x\"", "expected \"contains\""},
        {"expect cursor = finger", "arrow, hand or grab, not \"finger\""},
        {"expect cursor hand", "expected \"=\""},
        {"expect hotspot \"world.d1\"", "expected a path"},
        {"expect no balloon", "sound or hotspot"},
    };
    for (const Case& c : cases) {
        ParsedLine parsed = parseLine(c.line);
        // A refused line has no command, only a reason.
        EXPECT_FALSE(parsed.command) << c.line;
        // npos means the expected words are absent; the message then shows the line, the actual
        // reason and the words side by side.
        EXPECT_NE(parsed.why.find(c.mentions), std::string::npos)
            << c.line << "\n  says: " << parsed.why << "\n  should mention: " << c.mentions;
    }
}

TEST(ScriptParse, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
    // The text starts with a UTF-8 byte order mark and ends most lines with \r\n, as some editors
    // save it. Neither may end up in a command, and the mark must not hide the "#" of the first
    // comment.
    Script script =
        parseScript("\xEF\xBB\xBF# a comment\r\n\r\n   wait 1  \r\n\t# indented comment\n"
                    "  expect quit\n");
    ASSERT_FALSE(script.error);
    ASSERT_EQ(script.lines.size(), 2u);
    // Blank and comment lines are left out of the list but still counted: comment 1, blank 2,
    // "wait 1" 3, indented comment 4, "expect quit" 5. Failure messages thus match the file as an
    // editor shows it.
    EXPECT_EQ(script.lines[0].number, 3);
    // The stored text has lost the spaces on both sides and the \r.
    EXPECT_EQ(script.lines[0].text, "wait 1");
    EXPECT_EQ(script.lines[1].number, 5);
    EXPECT_EQ(script.lines[1].text, "expect quit");
}

TEST(ScriptParse, TheFirstBadLineIsTheError) {
    Script script = parseScript("wait 1\n\nwiat 2\nfly away\n");
    ASSERT_TRUE(script.error);
    EXPECT_EQ(script.error->number, 3);
    // The error keeps the line's text besides its number, so a message can quote it.
    EXPECT_EQ(script.error->text, "wiat 2");
    EXPECT_EQ(script.error->why, "unknown command \"wiat\"");
}

TEST(ScriptParse, NumbersReadPlainly) {
    EXPECT_EQ(formatNumber(100), "100");
    EXPECT_EQ(formatNumber(12.5), "12.5");
    // Rounded to four decimals; zeros at the end are dropped, so 100 has no decimal point and 12.5
    // keeps one digit.
    EXPECT_EQ(formatNumber(1.0 / 3), "0.3333");
    // Rounds to zero at four decimals and must then lose its minus sign, or it would read "-0".
    EXPECT_EQ(formatNumber(-0.00001), "0");
}
