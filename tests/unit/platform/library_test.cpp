/*
 * Checks how Library turns asset JSON into symbols and clips, and how it reports content that is
 * wrong. The good-path tests load a complete folder with loadAssets and inspect first the symbol
 * definitions, then the clips that create builds from them. The snippet tests pass JSON straight
 * to addContent and then call resolve, since both steps return errors; the lists are joined before
 * a match is sought. The folder tests write a throwaway tree on disk and go through loadAssets
 * alone. Errors are matched by file name plus fragments of the message, so the wording between the
 * fragments is free to change.
 */
#include "platform/Library.h"
#include "platform/Trace.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

namespace fs = std::filesystem;

// The two parts are joined as adjacent string literals, so BIMLOW_TEST_DATA has to be defined as a
// quoted literal by the build.
const std::string kGood = BIMLOW_TEST_DATA "/content/good";

// One line per error. An empty list gives an empty string, so a test that compares with "" prints
// the full list of problems when it fails, where a check on empty() would print only false.
std::string listed(const std::vector<ContentError>& errors) {
    std::string out;
    for (const ContentError& e : errors)
        out += e.file + ": " + e.message + "\n";
    return out;
}

// True when one error of `file` mentions every needle.
bool hasError(const std::vector<ContentError>& errors, const std::string& file,
              const std::vector<std::string>& needles) {
    // The needles have to meet in one error. If one error holds "item 3" and another holds
    // "unknown symbol", asking for both gives false. An empty needle list matches the first error
    // of the file.
    for (const ContentError& e : errors) {
        if (e.file != file) continue;
        bool all = true;
        for (const std::string& needle : needles)
            all = all && e.message.find(needle) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// An asset folder of the test's own, written file by file.
class TempAssets {
public:
    // The folder name depends on `name` alone, so files left by an aborted run are wiped first;
    // otherwise the library would load them too. Two objects of one name must not be alive
    // together, as the second would empty the first one's folder.
    explicit TempAssets(const std::string& name)
        : dir_(fs::path(::testing::TempDir()) / ("library_test_" + name)) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~TempAssets() {
        // The error_code form reports a failed removal through `ec` instead of throwing, because
        // an exception leaving a destructor ends the whole test program.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Creates the parent folders as needed and returns the object, so that a tree can be written
    // in one chain of calls. The stream is a temporary: it is flushed and closed at the end of its
    // statement, before a loader can open the file. Binary mode keeps line ends as given.
    TempAssets& write(const std::string& relative, const std::string& text) {
        fs::path path = dir_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return *this;
    }
    // Gives a folder without files, which write() cannot do because it leaves a file behind.
    TempAssets& folder(const std::string& relative) {
        fs::create_directories(dir_ / relative);
        return *this;
    }
    std::string dir() const { return dir_.string(); }

private:
    fs::path dir_;
};

// One family with one file. A test has to write fonts/a.ttf itself, or leave it out to get the
// error for a font file that is missing.
const std::string kFonts = R"({"sans": {"regular": "fonts/a.ttf"}})";

// Counts levels, with a clip without children as 1: a clip holding one childless clip gives 2. The
// recursion ends only if the tree is finite, which the cycle test relies on resolve() to ensure.
int depth(const Clip& clip) {
    int deepest = 0;
    for (const ClipPtr& c : clip.children())
        deepest = std::max(deepest, depth(*c));
    return deepest + 1;
}

} // namespace

// --- a good library ---

class LibraryGood : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so each starts from a freshly loaded library. The
    // errors are kept rather than checked here; the first test below is the one that checks them.
    void SetUp() override { errors = library.loadAssets(kGood); }
    // Looks a symbol up and still returns a usable reference when it is missing: the test is
    // marked as failed and goes on with a blank symbol. An ASSERT cannot be used here, as it
    // returns without a value.
    const Symbol& symbol(const std::string& name) {
        const Symbol* s = library.find(name);
        EXPECT_NE(s, nullptr) << name;
        // Static because it is returned by reference; a local would be gone by the time the caller
        // reads it.
        static const Symbol none;
        return s ? *s : none;
    }
    Library library;
    std::vector<ContentError> errors;
};

TEST_F(LibraryGood, LoadsWithoutProblemsFromEveryFolder) {
    EXPECT_EQ(listed(errors), "");
    // The names are expected in alphabetical order, whatever folder they come from; "button" lies
    // in a subfolder, as the source file below shows.
    EXPECT_EQ(library.symbolNames(),
              (std::vector<std::string>{"button", "empty", "flame", "lamp", "scene"}));
    // An ASSERT, because at() below would throw for a family that is not there.
    ASSERT_EQ(library.fonts().count("sans"), 1u);
    EXPECT_EQ(library.fonts().at("sans").regular, "fonts/placeholder.ttf");
    EXPECT_EQ(library.fonts().at("sans").bold, "");
    EXPECT_EQ(symbol("button").sourceFile, "library/parts/button.json");
}

// Frames count from 1 but the lists that describe them from 0: frameItems[0] holds the items of
// frame 1, as indices into the symbol's items.
TEST_F(LibraryGood, FramesDefaultToTheHighestNamedFrame) {
    const Symbol& button = symbol("button");
    EXPECT_EQ(button.frameCount, 3);
    // The labels reach only frame 2, yet there are 3 frames: the highest frame in use counts, not
    // the highest label.
    EXPECT_EQ(button.labels, (std::vector<std::pair<std::string, int>>{{"off", 1}, {"on", 2}}));
    // Read by item: 0 is on all three frames, 1 on frame 1 only, 2 on frames 2 and 3, and 3 on
    // frames 1 and 3. Within a frame the indices stay in ascending order.
    EXPECT_EQ(button.frameItems, (std::vector<std::vector<int>>{{0, 1, 3}, {0, 2}, {0, 2, 3}}));
    EXPECT_EQ(symbol("lamp").frameCount, 1);
    // One empty inner list, not an empty outer one: a symbol without items still has a frame to
    // stand on.
    EXPECT_EQ(symbol("empty").frameItems, (std::vector<std::vector<int>>{{}}));

    const Symbol& flame = symbol("flame");
    EXPECT_EQ(flame.frameCount, 4);
    EXPECT_TRUE(flame.autoplay);
    // The pair is a first and last frame, both within the four frames. Its first frame, 2, is one
    // without items, as the next check shows, so empty frames are allowed inside the range.
    EXPECT_EQ(flame.randomLoop, (std::pair{2, 4}));
    EXPECT_EQ(flame.frameItems, (std::vector<std::vector<int>>{{0}, {}, {0}, {0}}));
}

TEST_F(LibraryGood, ShapesBecomeOneSharedDrawing) {
    // The symbol's items are fixed in order by the content, so this test and the next pick them by
    // index. The size is asserted first, since indexing past the end would be undefined.
    const Symbol& scene = symbol("scene");
    ASSERT_EQ(scene.items.size(), 5u);
    const ItemDef& item = scene.items[0];
    EXPECT_EQ(item.kind, ItemDef::Kind::Shape);
    // Only a shape item is known to carry graphics, so the pointer is asserted before it is
    // followed.
    ASSERT_TRUE(item.graphics);
    const auto& shapes = item.graphics->items();
    ASSERT_EQ(shapes.size(), 5u);

    EXPECT_EQ(shapes[0].kind, ShapeItem::Kind::RoundRect);
    EXPECT_EQ(shapes[0].width, 200);
    EXPECT_EQ(shapes[0].radius, 8);
    // An alpha of 128 out of 255 is about 0.502, slightly more than a half, so 0.5 would be the
    // wrong value to expect.
    EXPECT_EQ(shapes[0].fill, (Color{0xFF0000, 128 / 255.0}));
    EXPECT_EQ(shapes[0].stroke, (Color{0x00FF00, 1}));
    EXPECT_EQ(shapes[0].lineWidth, 2);

    EXPECT_EQ(shapes[1].kind, ShapeItem::Kind::Ellipse);
    // Equal radii here cannot reveal an exchange of rx and ry; the next shape, with 20 and 10,
    // can.
    EXPECT_EQ(shapes[1].rx, 10);
    EXPECT_EQ(shapes[1].ry, 10);
    EXPECT_EQ(shapes[2].ry, 10);
    EXPECT_EQ(shapes[2].rx, 20);
    EXPECT_FALSE(shapes[2].fill);

    EXPECT_EQ(shapes[3].kind, ShapeItem::Kind::Polygon);
    ASSERT_EQ(shapes[3].points.size(), 3u);
    // Points are given as a flat list of coordinates, two to a point, so this last point comes
    // from the fifth and sixth numbers.
    EXPECT_EQ(shapes[3].points[2].x, 5);
    EXPECT_EQ(shapes[3].points[2].y, 8);

    EXPECT_EQ(shapes[4].kind, ShapeItem::Kind::Line);
    EXPECT_EQ(shapes[4].x2, 200);
    EXPECT_EQ(shapes[4].stroke, (Color{0x000000, 1})) << "a line is black unless told";

    ClipPtr a = library.create("scene"), b = library.create("scene");
    EXPECT_EQ(a->childAt(0)->drawing(), b->childAt(0)->drawing()) << "shared between instances";
}

TEST_F(LibraryGood, TextImageAndInstanceItemsKeepTheirSettings) {
    const Symbol& scene = symbol("scene");
    ASSERT_EQ(scene.items.size(), 5u);

    const ItemDef& title = scene.items[1];
    EXPECT_EQ(title.kind, ItemDef::Kind::Text);
    EXPECT_EQ(title.name, "titel");
    ASSERT_TRUE(title.text);
    // The markup stays in the text as written; it is not stripped or interpreted while loading.
    EXPECT_EQ(title.text->text(), "<b>Hello</b>");
    EXPECT_EQ(title.text->size, 14);
    EXPECT_EQ(title.text->color, (Color{0x336699, 1}));
    EXPECT_EQ(title.text->align, TextAlign::Center);
    EXPECT_TRUE(title.text->bold);
    // Wrapping and multiline are separate settings: a field may have the first without the second.
    EXPECT_TRUE(title.text->wordWrap);
    EXPECT_FALSE(title.text->multiline);
    EXPECT_EQ(title.text->width, 180);
    EXPECT_EQ(title.text->height, 24);
    EXPECT_EQ(title.text->leading, 2);
    EXPECT_EQ(title.x, 10);

    const ItemDef& photo = scene.items[2];
    EXPECT_EQ(photo.kind, ItemDef::Kind::Image);
    ASSERT_TRUE(photo.image);
    EXPECT_EQ(photo.image->width, 3);
    EXPECT_EQ(photo.image->height, 2);
    // The path is opened as it stands, so it must already include the asset folder and not just
    // the relative name from the content.
    EXPECT_TRUE(fs::exists(photo.image->path)) << photo.image->path;
    EXPECT_EQ(photo.alpha, 0.5);
    EXPECT_FALSE(photo.visible);

    const ItemDef& knob = scene.items[3];
    EXPECT_EQ(knob.kind, ItemDef::Kind::Instance);
    // The very same object that find() returns, not an equal copy. A definition points into the
    // library's own symbols, so those must not move or go away while it is in use.
    EXPECT_EQ(knob.symbol, library.find("button"));
    EXPECT_EQ(knob.frame, 2);
    EXPECT_EQ(knob.scaleX, 2) << "\"scale\" sets both";
    EXPECT_EQ(knob.scaleY, 3) << "\"scaleY\" wins over \"scale\"";
    EXPECT_EQ(knob.rotation, 45);
    EXPECT_EQ(knob.tint, (Tint{0xFF8800, 0.25}));
}

// Builds the clip tree from the definitions checked above and looks at what ends up in it.
TEST_F(LibraryGood, CreatesInstancesByName) {
    ClipPtr scene = library.create("scene", "s");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->name, "s");
    ASSERT_NE(scene->child("knop"), nullptr);
    // The item's "frame" setting is applied while the instance is built, without a call from the
    // test.
    EXPECT_EQ(scene->child("knop")->currentFrame(), 2);
    // find() takes a dotted path: first the child "knop", then "label" inside it. That is also why
    // a dot in a child's name is refused as broken content further down.
    EXPECT_NE(scene->find("knop.label"), nullptr);
    EXPECT_EQ(scene->find("knop.lamp"), nullptr) << "the lamp is not on frame 2";
    EXPECT_TRUE(scene->child("vlam")->isPlaying());

    // The trace is state shared by the whole process. It is cleared so that the last line can only
    // come from the call below, and the echo is switched off for this expected message and back on
    // for later tests.
    setTraceEcho(false);
    clearTrace();
    EXPECT_EQ(library.create("nope"), nullptr);
    setTraceEcho(true);
    // back() on an empty list is undefined, hence the ASSERT.
    ASSERT_FALSE(traceLines().empty());
    EXPECT_EQ(traceLines().back(), "no symbol nope");
}

// --- broken content: each snippet gives an error that names the place and the fault ---

struct BrokenCase {
    // Names the case in the test listing and in failure messages; it does not affect the outcome.
    const char* what;
    const char* json;
    // Fragments that must all occur in one error. Item and shape numbers in messages count from 1,
    // so "item 2" is items[1] of the JSON.
    std::vector<std::string> needles;
};

// Names the case in test listings.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.what;
}

// Holds nothing: each case makes its own Library in the test body, so symbols such as "a" and "b"
// can be used again in the next snippet without being duplicates.
class LibraryBroken : public ::testing::TestWithParam<BrokenCase> {};

// Runs once per snippet and checks two things: that the fault is reported with its place, and that
// what was loaded in spite of it can still be turned into clips.
TEST_P(LibraryBroken, ReportsTheFaultAndStaysSafeToUse) {
    const BrokenCase& c = GetParam();
    SCOPED_TRACE(c.what);
    Library library;
    // The last argument is the folder in which image paths are looked up. The image cases depend
    // on it: "fonts.json" has to exist there as a file that is not a PNG, and
    // "../good/images/dot.png" steps out of it and back in.
    std::vector<ContentError> errors = library.addContent(c.json, "library/t.json", kGood);
    // Must follow addContent, since links between symbols can be followed only when the symbols
    // are in. A fault may turn up in either step, so both lists are searched as one.
    std::vector<ContentError> more = library.resolve();
    errors.insert(errors.end(), more.begin(), more.end());
    EXPECT_TRUE(hasError(errors, "library/t.json", c.needles)) << listed(errors);

    // Whatever was loaded can still be instantiated, frame by frame, without harm.
    for (const std::string& name : library.symbolNames()) {
        // Symbols with faults stay in the library, so create() has to cope with them. After a
        // syntax error there may be no names at all, and then this loop has nothing to do.
        ClipPtr clip = library.create(name);
        ASSERT_TRUE(clip);
        // Frames run from 1 up to and including totalFrames(). Going to each one brings in items
        // that are absent from the first frame, such as one with "on": "2".
        for (int f = 1; f <= clip->totalFrames(); ++f)
            clip->gotoAndStop(f);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(LibrarySnippets, LibraryBroken, ::testing::Values(
    BrokenCase{"unknown symbol",
        R"({"symbols": {"a": {"items": [{"shapes": [{"circle": [0, 0, 1], "fill": "#000000"}]},
                                        {"name": "k", "symbol": "knp"}]}}})",
        {"symbol \"a\" item 2 (\"k\"): unknown symbol \"knp\""}},
    BrokenCase{"two children of one name on a frame",
        R"({"symbols": {"a": {"frames": 3, "items": [{"name": "x", "symbol": "b"},
                                                     {"name": "x", "on": "2", "symbol": "b"}]},
                        "b": {}}})",
        {"symbol \"a\"", "items 1 and 2", "\"x\"", "frame 2"}},
    BrokenCase{"an item on a frame beyond the given frames",
        R"({"symbols": {"a": {"frames": 2, "items": [{"on": "1-3", "symbol": "b"}]}, "b": {}}})",
        {"symbol \"a\" item 1", "frame 3", "2 frames"}},
    BrokenCase{"an item on frame 0",
        R"({"symbols": {"a": {"items": [{"on": [0, 2], "symbol": "b"}]}, "b": {}}})",
        {"symbol \"a\" item 1", "frame 0 is below 1"}},
    BrokenCase{"an unreadable frame list",
        R"({"symbols": {"a": {"items": [{"on": "1-", "symbol": "b"}]}, "b": {}}})",
        {"item 1", "\"on\" must be", "\"1-\""}},
    BrokenCase{"a label beyond the given frames",
        R"({"symbols": {"a": {"frames": 2, "labels": {"end": 5}}}})",
        {"symbol \"a\"", "label \"end\"", "frame 5"}},
    BrokenCase{"an instance frame beyond its symbol's frames",
        R"({"symbols": {"a": {"items": [{"symbol": "b", "frame": 4}]}, "b": {"frames": 2}}})",
        {"symbol \"a\" item 1", "\"frame\" 4", "2 frames of \"b\""}},
    BrokenCase{"a key in the wrong case",
        R"({"symbols": {"a": {"items": [{"symbol": "a2", "scalex": 2}]}, "a2": {}}})",
        {"symbol \"a\" item 1", "unknown key \"scalex\"", "did you mean \"scaleX\""}},
    BrokenCase{"a key of another kind of item",
        R"({"symbols": {"a": {"items": [{"text": "hi", "frame": 2}]}}})",
        {"item 1", "unknown key \"frame\""}},
    BrokenCase{"an unknown symbol key",
        R"({"symbols": {"a": {"frame": 2}}})",
        {"symbol \"a\": unknown key \"frame\""}},
    BrokenCase{"an unknown top-level key",
        R"({"symbols": {}, "symbol": {}})",
        {"unknown key \"symbol\""}},
    BrokenCase{"a number given as a string",
        R"({"symbols": {"a": {"items": [{"symbol": "a2", "x": "10"}]}, "a2": {}}})",
        {"item 1", "\"x\" must be a number", "\"10\""}},
    BrokenCase{"frames that are not a whole number",
        R"({"symbols": {"a": {"frames": 2.5}}})",
        {"symbol \"a\"", "\"frames\" must be a whole number"}},
    BrokenCase{"items that are not a list",
        R"({"symbols": {"a": {"items": {}}}})",
        {"symbol \"a\"", "\"items\" must be an array"}},
    BrokenCase{"an item without a kind",
        R"({"symbols": {"a": {"items": [{"name": "k", "x": 1}]}}})",
        {"symbol \"a\" item 1 (\"k\")", "needs one of"}},
    BrokenCase{"an item of two kinds",
        R"({"symbols": {"a": {"items": [{"symbol": "a", "text": "hi"}]}}})",
        {"item 1", "one kind", "\"symbol\"", "\"text\""}},
    BrokenCase{"a symbol that contains itself",
        R"({"symbols": {"a": {"items": [{"name": "me", "symbol": "a"}]}}})",
        {"symbol \"a\" item 1 (\"me\")", "contains itself: a -> a"}},
    BrokenCase{"a cycle through three symbols",
        R"({"symbols": {"a": {"items": [{"symbol": "b"}]}, "b": {"items": [{"symbol": "c"}]},
                        "c": {"items": [{"symbol": "a"}]}}})",
        {"symbol \"c\" item 1", "contains itself: a -> b -> c -> a"}},
    BrokenCase{"a colour with five digits",
        R"({"symbols": {"a": {"items": [{"shapes": [{"rect": [0, 0, 1, 1], "fill": "#12345"}]}]}}})",
        {"symbol \"a\" item 1 shape 1", "\"fill\" must be a colour", "\"#12345\""}},
    BrokenCase{"a colour that is not hex",
        R"({"symbols": {"a": {"items": [{"text": "x", "color": "#GG0000"}]}}})",
        {"item 1", "\"color\" must be a colour"}},
    BrokenCase{"a shape that draws nothing",
        R"({"symbols": {"a": {"items": [{"shapes": [{"circle": [0, 0, 5]}]}]}}})",
        {"item 1 shape 1", "needs a \"fill\", a \"stroke\" or both"}},
    BrokenCase{"a polygon of two points",
        R"({"symbols": {"a": {"items": [{"shapes": [{"poly": [0, 0, 5, 5], "fill": "#000000"}]}]}}})",
        {"item 1 shape 1", "\"poly\" must be"}},
    BrokenCase{"a corner radius on a circle",
        R"({"symbols": {"a": {"items": [{"shapes": [{"circle": [0, 0, 5], "radius": 2, "fill": "#000000"}]}]}}})",
        {"item 1 shape 1", "unknown key \"radius\""}},
    BrokenCase{"a filled line",
        R"({"symbols": {"a": {"items": [{"shapes": [{"line": [0, 0, 5, 5], "fill": "#000000"}]}]}}})",
        {"item 1 shape 1", "no \"fill\""}},
    BrokenCase{"an empty shapes list",
        R"({"symbols": {"a": {"items": [{"shapes": []}]}}})",
        {"item 1", "\"shapes\""}},
    BrokenCase{"a tint beyond full",
        R"({"symbols": {"a": {"items": [{"symbol": "a2", "tint": ["#FF0000", 2]}]}, "a2": {}}})",
        {"item 1", "\"tint\" must be"}},
    BrokenCase{"an image that does not exist",
        R"({"symbols": {"a": {"items": [{"image": "images/missing.png"}]}}})",
        {"symbol \"a\" item 1", "image \"images/missing.png\" does not exist"}},
    BrokenCase{"an image that is not a PNG",
        R"({"symbols": {"a": {"items": [{"image": "fonts.json"}]}}})",
        {"symbol \"a\" item 1", "image \"fonts.json\" is not a PNG"}},
    BrokenCase{"an image outside the asset folder",
        R"({"symbols": {"a": {"items": [{"image": "../good/images/dot.png"}]}}})",
        {"symbol \"a\" item 1", "inside the asset folder"}},
    BrokenCase{"a syntax error",
        "{\n  \"symbols\": {\n    \"a\": {,}\n  }\n}",
        {"JSON syntax error at line 3"}},
    BrokenCase{"a truncated file",
        "{\"symbols\": {\"a\": {}",
        {"JSON syntax error", "end of input"}},
    BrokenCase{"a symbol defined twice in one file",
        R"({"symbols": {"a": {}, "b": {}, "a": {}}})",
        {"symbol \"a\" is defined twice"}},
    BrokenCase{"a random loop beyond the frames",
        R"({"symbols": {"a": {"frames": 3, "randomLoop": [2, 5]}}})",
        {"symbol \"a\"", "\"randomLoop\" [2,5] is out of range", "3 frames"}},
    BrokenCase{"a child name with a dot",
        R"({"symbols": {"a": {"items": [{"name": "d1.x", "symbol": "a2"}]}, "a2": {}}})",
        {"item 1 (\"d1.x\")", "'.'"}},
    BrokenCase{"an alignment that does not exist",
        R"({"symbols": {"a": {"items": [{"text": "x", "align": "middle"}]}}})",
        {"item 1", "\"align\"", "\"middle\""}}));
// clang-format on

TEST(LibraryErrors, KeepsGoingAfterTheFirstProblem) {
    // One snippet with four faults: a misspelt key in item 1, a bad colour in item 2, an unknown
    // symbol in item 3 and a frame count of 0 in "b". All four have to be reported from a single
    // load.
    Library library;
    auto errors = library.addContent(
        R"({"symbols": {"a": {"items": [{"symbol": "b", "rotaton": 3},
                                        {"shapes": [{"rect": [0, 0, 1, 1], "fill": "red"}]},
                                        {"symbol": "nowhere"}]},
                        "b": {"frames": 0}}})",
        "library/t.json");
    auto more = library.resolve();
    errors.insert(errors.end(), more.begin(), more.end());
    EXPECT_TRUE(hasError(errors, "library/t.json", {"item 1", "\"rotaton\""})) << listed(errors);
    EXPECT_TRUE(hasError(errors, "library/t.json", {"item 2 shape 1", "\"red\""}));
    EXPECT_TRUE(hasError(errors, "library/t.json", {"item 3", "unknown symbol \"nowhere\""}));
    EXPECT_TRUE(hasError(errors, "library/t.json", {"symbol \"b\"", "\"frames\""}));
    // Messages and frame lists refer to items by position; dropping a faulty one would shift the
    // numbers of those after it.
    EXPECT_EQ(library.find("a")->items.size(), 3u) << "broken items keep their place";
}

TEST(LibraryErrors, ASymbolInTwoFilesNamesBoth) {
    Library library;
    // The first file must load without errors, so that the complaint below can only be about the
    // second definition.
    EXPECT_TRUE(library.addContent(R"({"symbols": {"knop": {}}})", "library/a.json").empty());
    auto errors = library.addContent(R"({"symbols": {"knop": {}}})", "library/b.json");
    // The error is filed under the later file and names the earlier one, so both places can be
    // found from one message.
    EXPECT_TRUE(hasError(errors, "library/b.json", {"symbol \"knop\"", "library/a.json"}))
        << listed(errors);
    EXPECT_EQ(library.find("knop")->sourceFile, "library/a.json") << "the first one stays";
}

TEST(LibraryErrors, ACycleIsCutSoInstancesEnd) {
    Library library;
    library.addContent(R"({"symbols": {"a": {"items": [{"symbol": "b"}]},
                                       "b": {"items": [{"symbol": "a"}]}}})",
                       "library/t.json");
    // Has to come before create(): this is the step that reports the cycle and also breaks it.
    EXPECT_FALSE(library.resolve().empty());
    ClipPtr clip = library.create("a");
    ASSERT_TRUE(clip);
    // "a" is level 1 and the "b" inside it level 2; the "a" inside "b" has been cut. With the link
    // intact, building the clip would not end.
    EXPECT_EQ(depth(*clip), 2);
}

// --- asset folders ---

TEST(LibraryAssets, FilesLoadInPathOrderIncludingSubfolders) {
    // "library/a/x.json" sorts before "library/b.json", so the subfolder's "dup" is the first
    // definition and b.json gets the error, although b.json is written to disk first.
    TempAssets assets("order");
    assets.write("fonts.json", kFonts)
        .write("fonts/a.ttf", "x")
        .write("library/b.json", R"({"symbols": {"dup": {}}})")
        .write("library/a/x.json", R"({"symbols": {"dup": {}, "deep": {}}})")
        .write("library/notes.txt", "not content");
    Library library;
    auto errors = library.loadAssets(assets.dir());
    EXPECT_TRUE(hasError(errors, "library/b.json", {"\"dup\"", "library/a/x.json"}))
        << listed(errors);
    // The duplicate costs x.json nothing: its other symbol is available as well.
    EXPECT_NE(library.find("deep"), nullptr);
}

TEST(LibraryAssets, ReportsFolderAndFontProblems) {
    // Each case writes a folder with one thing wrong and names the file or folder the error must
    // be filed under. That need not be a file that exists: a missing fonts.json is reported under
    // its own name.
    struct Case {
        const char* what;
        std::function<void(TempAssets&)> fill;
        std::string file;
        std::vector<std::string> needles;
    };
    // Captured by reference in the last case, so it has to outlive the loop that calls `fill`.
    const std::string text = R"({"symbols": {"t": {"items": [{"text": "hi", "font": "serif"}]}}})";
    std::vector<Case> cases = {
        {"empty library folder",
         [](TempAssets& a) {
             // The folder has to exist but hold nothing; without it the error would be that of the
             // next case, "missing".
             a.write("fonts.json", kFonts).write("fonts/a.ttf", "x").folder("library");
         },
         "library",
         {"no .json files"}},
        {"no library folder",
         [](TempAssets& a) { a.write("fonts.json", kFonts).write("fonts/a.ttf", "x"); },
         "library",
         {"missing"}},
        {"no fonts list",
         [](TempAssets& a) { a.write("library/x.json", R"({"symbols": {}})"); },
         "fonts.json",
         {"missing"}},
        {"font file missing",
         [](TempAssets& a) {
             // The font list is in order but fonts/a.ttf is not written, so the fault lies in what
             // the list refers to.
             a.write("fonts.json", kFonts).write("library/x.json", R"({"symbols": {}})");
         },
         "fonts.json",
         {"font \"sans\"", "\"fonts/a.ttf\" does not exist"}},
        {"bad fonts list",
         [](TempAssets& a) {
             // The file for "regular" does exist, so the key "italic" is the one thing to complain
             // about.
             a.write("fonts.json", R"({"sans": {"regular": "fonts/a.ttf", "italic": "x"}})")
                 .write("fonts/a.ttf", "x")
                 .write("library/x.json", R"({"symbols": {}})");
         },
         "fonts.json",
         {"font \"sans\"", "unknown key \"italic\""}},
        {"text in a font that is not listed",
         [&text](TempAssets& a) {
             // The list has only "sans" while the text asks for "serif". The error goes to the
             // file with the text, not to fonts.json, as that is where the name is used.
             a.write("fonts.json", kFonts).write("fonts/a.ttf", "x").write("library/x.json", text);
         },
         "library/x.json",
         {"symbol \"t\" item 1", "font \"serif\" is not in fonts.json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same folder name in each round: the destructor removes the tree at the end of a
        // round and the constructor clears it again, so no file of one case reaches the next.
        TempAssets assets("folder");
        c.fill(assets);
        Library library;
        auto errors = library.loadAssets(assets.dir());
        EXPECT_TRUE(hasError(errors, c.file, c.needles)) << listed(errors);
    }
}

TEST(LibraryAssets, AMissingAssetFolderIsOneClearProblem) {
    Library library;
    auto errors = library.loadAssets("/nonexistent/bimlow-assets");
    // Exactly one error: a missing root must not also bring the "missing" errors for the library
    // folder and fonts.json that an existing but incomplete folder gives. The ASSERT also guards
    // the index below.
    ASSERT_EQ(errors.size(), 1u) << listed(errors);
    EXPECT_EQ(errors[0].file, "/nonexistent/bimlow-assets");
}

TEST(LibraryAssets, ShippedAssetsLoadWithoutProblems) {
    Library library;
    // Reads the real assets instead of test data, so a mistake in that content makes this test
    // fail and print where it is.
    auto errors = library.loadAssets(BIMLOW_ASSET_DIR);
    EXPECT_EQ(listed(errors), "");
    // Without this, a load that finds nothing and reports nothing would pass.
    EXPECT_FALSE(library.symbolNames().empty());
}

TEST(LibraryAssets, FontFamiliesMayPickAFaceOfACollection) {
    Library library;
    // Fonts are read only after a load without errors; otherwise a missing family would show up as
    // a puzzling failure further down.
    ASSERT_EQ(listed(library.loadAssets(BIMLOW_ASSET_DIR)), "");
    const auto& fonts = library.fonts();
    // Both names are checked before at(), which throws for an absent key.
    ASSERT_TRUE(fonts.count("Lettertype10") && fonts.count("Lettertype0"));
    // The index selects a face within one file, counted from 0, so 1 is the second face of the
    // collection. A file with a single face uses 0.
    EXPECT_EQ(fonts.at("Lettertype10").index, 1) << "the Korean face of the CJK collection";
    EXPECT_EQ(fonts.at("Lettertype0").index, 0) << "a plain font file";
}
