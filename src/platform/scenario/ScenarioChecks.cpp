// The `expect` lines of the scenario runner: each says nothing when it holds, else
// what it found instead.

#include "../Clip.h"
#include "../Runtime.h"
#include "../Trace.h"
#include "../headless/RecordingHttp.h"
#include "../headless/RecordingSystem.h"
#include "ScenarioRunner.h"
#include "Targets.h"

#include <algorithm>
#include <cmath>

namespace platform {

using namespace scenario;

namespace {

// The found value stands on the left: found 3, `Less`, wanted 5 asks whether 3 < 5 and holds.
bool holds(int found, Compare op, int wanted) {
    switch (op) {
    case Compare::Equal:
        return found == wanted;
    case Compare::NotEqual:
        return found != wanted;
    case Compare::Less:
        return found < wanted;
    case Compare::LessEqual:
        return found <= wanted;
    case Compare::Greater:
        return found > wanted;
    case Compare::GreaterEqual:
        return found >= wanted;
    }
    // Reached only with a value outside the enum, which then counts as not holding.
    return false;
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// The last few entries of a log from `from` on, quoted, for a message.
std::string recent(const std::vector<std::string>& log, std::size_t from = 0) {
    constexpr std::size_t kShown = 4;
    // Also covers an empty log, so the subtraction below has at least one entry to work on.
    if (from >= log.size()) return "none";
    // The inner `min` keeps the unsigned subtraction from wrapping when the log has fewer than
    // four entries. With 10 entries and `from` 3, `first` is 6: the text says 3 more, then shows
    // entries 6 to 9. With `from` 8 it starts at 8 and mentions no others.
    std::size_t first = std::max(from, log.size() - std::min(log.size(), kShown));
    std::string text = first > from ? "... " + std::to_string(first - from) + " more, " : "";
    for (std::size_t i = first; i < log.size(); ++i)
        text += (i > first ? ", " : "") + quoted(log[i]);
    return text;
}

// Matches parts of entries, case included. An empty `part` is found in any entry, yet an empty log
// still gives false.
bool anyContains(const std::vector<std::string>& log, const std::string& part) {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& entry) { return entry.find(part) != entry.npos; });
}

// "none" also stands for an empty answer.
bool sameName(const std::string& found, const std::string& wanted) {
    return found == wanted || (wanted == "none" && found.empty());
}

// Reads the node's own value as stored; nothing is combined with the values of its parents.
double propValue(const Clip& c, Prop prop) {
    switch (prop) {
    case Prop::X:
        return c.x;
    case Prop::Y:
        return c.y;
    case Prop::ScaleX:
        return c.scaleX;
    case Prop::ScaleY:
        return c.scaleY;
    case Prop::Rotation:
        return c.rotation;
    case Prop::Alpha:
        return c.alpha;
    }
    return 0;
}

// Why a node is not shown; empty when it is.
std::string whyHidden(const Clip& node, const Clip& stage) {
    // Climbs from the node to its topmost ancestor and reports the nearest cause. Alphas are
    // judged one by one, not multiplied: a node at 0.1 inside a parent at 0.1 is still shown,
    // while a parent at 0 hides everything below it.
    for (const Clip* c = &node; c; c = c->parent()) {
        std::string name = c->name.empty() ? "an unnamed node" : c->name;
        if (!c->visible) return name + " has visible false";
        if (c->alpha <= 0) return name + " has alpha " + formatNumber(c->alpha);
    }
    // A detached node can pass the whole climb with nothing hidden on the way, so being on the
    // stage needs a test of its own.
    if (!node.isDescendantOf(&stage)) return "it is not on the stage";
    return {};
}

// The node's own text field, or the one text field among its direct children.
Answer<const TextField*> textOf(const Clip& node, const std::string& path) {
    // The node's own field wins, even when its children have fields too.
    if (const TextField* own = node.textField()) return Answer<const TextField*>::of(own);
    const TextField* found = nullptr;
    int fields = 0;
    for (const ClipPtr& child : node.children()) {
        if (const TextField* field = child->textField()) {
            found = field;
            ++fields;
        }
    }
    // Two or more fields are refused rather than taking the first, since the answer would then
    // hang on the order of the children. Grandchildren are not searched.
    if (fields == 1) return Answer<const TextField*>::of(found);
    if (fields == 0) return Answer<const TextField*>::none(path + " has no text field");
    return Answer<const TextField*>::none(path + " has " + std::to_string(fields) +
                                          " text fields among its children");
}

} // namespace

// Picks the `test` overload by the type held in the check, so each kind of check needs an overload
// or this does not compile. An empty `Done` means the check holds; a text is the reason it does
// not. `WaitUntil` calls this again after each step, so a check may run many times for one line.
Done ScenarioRunner::check(const Check& c) {
    return std::visit([this](const auto& e) { return test(e); }, c);
}

Done ScenarioRunner::test(const ExpectStore& e) {
    Answer<int> found = host().storeValue(e.store, e.key);
    // A value the game cannot give fails the line with the game's reason, whatever the comparison,
    // so `NotEqual` does not pass for want of an answer.
    if (!found) return found.why;
    if (holds(*found.value, e.op, e.value)) return std::nullopt;
    return std::string(storeName(e.store)) + " " + e.key + " is " + std::to_string(*found.value);
}

Done ScenarioRunner::test(const ExpectNumber& e) {
    using Of = ExpectNumber::Of;
    // Whatever is neither position nor music is asked as ambient; the message below chooses its
    // word in the same order.
    Answer<int> found = e.of == Of::Position ? host().position()
                        : e.of == Of::Music  ? host().music()
                                             : host().ambient();
    if (!found) return found.why;
    if (*found.value == e.value) return std::nullopt;
    const char* what = e.of == Of::Position ? "position" : e.of == Of::Music ? "music" : "ambient";
    return std::string(what) + " is " + std::to_string(*found.value);
}

Done ScenarioRunner::test(const ExpectName& e) {
    using Of = ExpectName::Of;
    Answer<std::string> found;
    const char* what = "";
    switch (e.of) {
    case Of::Screen:
        found = host().screenName();
        what = "screen";
        break;
    case Of::Popup:
        found = host().popupKind();
        what = "popup";
        break;
    case Of::Balloon:
        found = host().balloonKey();
        what = "balloon";
        break;
    case Of::Clip:
        found = host().clipPlaying();
        what = "clip";
        break;
    }
    // Tested before the name is read, because `value` holds something only when there is an
    // answer.
    if (!found) return found.why;
    const std::string& name = *found.value;
    // A script's "none" matches both an empty name and the literal word.
    if (sameName(name, e.name)) return std::nullopt;
    // Balloon keys and clip names are quoted in the message, screens and popups are not. An empty
    // name or "none" stays bare, so that nothing at all is not mistaken for something with that
    // name.
    bool quote = (e.of == Of::Balloon || e.of == Of::Clip) && !sameName(name, "none");
    return std::string(what) + " is " + (quote ? quoted(name) : name.empty() ? "none" : name);
}

Done ScenarioRunner::test(const ExpectNode& e) {
    using Is = ExpectNode::Is;
    Lookup found = findPath(session_.runtime, host(), e.path);
    // Failing to look is kept apart from looking and finding nothing. Without this line `Missing`
    // would pass whenever the lookup itself was unavailable.
    if (found.unavailable) return found.why;
    switch (e.is) {
    case Is::Exists:
        // Here `why` is the lookup's reason for finding no node, which fails `Exists`; for
        // `Missing` the same result is a success.
        return found.clip ? Done{} : Done{found.why};
    case Is::Missing:
        return found.clip ? Done{e.path + " exists"} : Done{};
    case Is::Visible:
    case Is::Hidden:
        break;
    }
    // `Hidden` needs a node that exists: a path that leads nowhere fails it just as it fails
    // `Visible`.
    if (!found.clip) return found.why;
    // One reason text serves both questions: empty means shown, anything else says what hides the
    // node or that it is off the stage.
    std::string hidden = whyHidden(*found.clip, *session_.runtime.stage);
    if (e.is == Is::Visible && !hidden.empty()) return e.path + " is hidden (" + hidden + ")";
    if (e.is == Is::Hidden && hidden.empty()) return e.path + " is visible";
    return std::nullopt;
}

Done ScenarioRunner::test(const ExpectFrame& e) {
    Answer<Clip*> found = node(e.path);
    if (!found) return found.why;
    int frame = (*found.value)->currentFrame();
    if (frame == e.frame) return std::nullopt;
    return "frame is " + std::to_string(frame);
}

Done ScenarioRunner::test(const ExpectText& e) {
    Answer<Clip*> found = node(e.path);
    if (!found) return found.why;
    Answer<const TextField*> field = textOf(**found.value, e.path);
    if (!field) return field.why;
    // The comparison is made on the plain text. Without `contains` the whole text must be equal,
    // spaces and case included.
    std::string text = (*field.value)->plainText();
    bool ok = e.contains ? text.find(e.text) != std::string::npos : text == e.text;
    if (ok) return std::nullopt;
    return "text is " + quoted(text);
}

Done ScenarioRunner::test(const ExpectProp& e) {
    Answer<Clip*> found = node(e.path);
    if (!found) return found.why;
    // The tolerance works both ways and includes its ends: wanted 10 with tolerance 2 accepts 8 to
    // 12.
    double value = propValue(**found.value, e.prop);
    // A hair of slack so that a tolerance of 0 still accepts the same decimal.
    if (std::abs(value - e.value) <= e.tolerance + 1e-9) return std::nullopt;
    return std::string(propName(e.prop)) + " is " + formatNumber(value);
}

Done ScenarioRunner::test(const ExpectSound& e) {
    Answer<std::vector<std::string>> cues = host().cuesPlayed();
    if (!cues) return cues.why;
    const std::vector<std::string>& played = *cues.value;
    // The window runs from the mark left by the last `expect sound` to the end of the list. With
    // cues a, b, c and the mark at 1, only b and c are searched. The `min` keeps the iterator
    // inside the list should it be shorter than the mark.
    std::size_t from = std::min(soundsSeen_, played.size());
    bool heard = std::find(played.begin() + static_cast<std::ptrdiff_t>(from), played.end(),
                           e.cue) != played.end();
    // Built before the window moves, so that the message names the line where the searched window
    // began, not the current one.
    std::string since = soundWindowLine_ == 0 ? "since the start"
                                              : "since line " + std::to_string(soundWindowLine_);
    if (e.played) {
        // Only `expect sound` moves the window on; `expect no sound` leaves it.
        soundsSeen_ = played.size();
        // The window moves whether or not the cue was heard. In a check repeated by `WaitUntil`,
        // each try therefore looks only at the cues added since the try before.
        soundWindowLine_ = line_;
        if (!heard)
            return quoted(e.cue) + " not played " + since + " (played: " + recent(played, from) +
                   ")";
    } else if (heard) {
        return quoted(e.cue) + " was played " + since;
    }
    return std::nullopt;
}

Done ScenarioRunner::test(const ExpectHeld& e) {
    Answer<bool> held = host().inventoryHas(e.item);
    if (!held) return held.why;
    // Serves both the line that wants the item held and the one that wants it not held; the
    // message tells the state found.
    if (*held.value == e.held) return std::nullopt;
    return "item " + std::to_string(e.item) + (*held.value ? " is held" : " is not held");
}

Done ScenarioRunner::test(const ExpectSlot& e) {
    Answer<int> item = host().slotItem(e.slot);
    if (!item) return item.why;
    if (*item.value == e.item) return std::nullopt;
    return "slot " + std::to_string(e.slot) + " holds " + std::to_string(*item.value);
}

Done ScenarioRunner::test(const ExpectLogged& e) {
    using Log = ExpectLogged::Log;
    // The reference stays valid to the end of the function even if the chosen branch yields a
    // temporary, since binding it extends the temporary's life.
    const std::vector<std::string>& log = e.log == Log::Url       ? session_.system.openedUrls()
                                          : e.log == Log::Request ? session_.http.requested()
                                                                  : traceLines();
    // The whole log is searched, with no window as for sounds, so an entry from long before this
    // line satisfies it.
    if (anyContains(log, e.text)) return std::nullopt;
    const char* what = e.log == Log::Url       ? "no link opened contains "
                       : e.log == Log::Request ? "no web request contains "
                                               : "no trace line contains ";
    const char* list = e.log == Log::Url       ? "links: "
                       : e.log == Log::Request ? "requests: "
                                               : "last lines: ";
    return what + quoted(e.text) + " (" + list + recent(log) + ")";
}

Done ScenarioRunner::test(const ExpectFocus& e) {
    Answer<Clip*> wanted = node(e.path);
    if (!wanted) return wanted.why;
    Answer<Clip*> focused = host().focus();
    if (!focused) return focused.why;
    // An answer without a clip means that the game could tell and nothing has the focus, unlike
    // the missing answer above.
    if (!*focused.value) return std::string("nothing is focused");
    // Focus on the wanted node or on anything inside it counts: with a button of a menu focused, a
    // check on the menu's path holds too.
    for (const Clip* c = *focused.value; c; c = c->parent())
        if (c == *wanted.value) return std::nullopt;
    return "the focus is on " + stagePath(**focused.value);
}

Done ScenarioRunner::test(const ExpectPointer& e) {
    Answer<Point> at = host().pointer();
    if (!at) return at.why;
    const Point p = *at.value;
    // Each axis is measured by itself, so the accepted area is a square: with tolerance 5 around
    // 100 100, the point 105 105 passes although it is about 7.1 away.
    if (std::abs(p.x - e.at.x) <= e.tolerance && std::abs(p.y - e.at.y) <= e.tolerance)
        return std::nullopt;
    return "the pointer is at " + formatNumber(p.x) + " " + formatNumber(p.y);
}

Done ScenarioRunner::test(const ExpectQuit&) {
    if (session_.system.quitRequested()) return std::nullopt;
    return std::string("the game did not ask to quit");
}

Done ScenarioRunner::test(const ExpectCursor& e) {
    // Compared by name, so the script's word must be exactly the one `cursorShapeName` gives.
    const std::string_view shape = cursorShapeName(session_.runtime.display().cursorShape());
    if (shape == e.shape) return std::nullopt;
    return "the pointer is " + std::string(shape);
}

Done ScenarioRunner::test(const ExpectHotspot& e) {
    Answer<Clip*> found = node(e.path);
    if (!found) return found.why;
    Answer<std::vector<const Clip*>> outlined = host().hotspots();
    if (!outlined) return outlined.why;
    const std::vector<const Clip*>& parts = *outlined.value;
    // Looks for this very node; an outlined parent or child does not count, unlike the focus
    // check.
    const bool is = std::find(parts.begin(), parts.end(), *found.value) != parts.end();
    if (is == e.outlined) return std::nullopt;
    if (is) return "it is outlined";
    std::string names;
    for (const Clip* part : parts)
        names += (names.empty() ? "" : ", ") + (part->name.empty() ? "(unnamed)" : part->name);
    return "it is not outlined (outlined: " + (names.empty() ? "nothing" : names) + ")";
}

} // namespace platform
