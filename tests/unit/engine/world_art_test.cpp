// The shipped art of the room engine and the office world, against what the engine's
// code relies on: the arrows and the black frame, every view's objects where a tap can
// reach them, and the wall objects apart from each other (the first object under the
// pointer, by number, takes a tap).
#include "platform/Clip.h"
#include "platform/Library.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::Clip;
using platform::ClipPtr;
using platform::Point;
using platform::Rect;

// Loads the asset library once for the suite, then builds the world clip at one position after
// another and probes it with bounds and hit tests. view() puts a fresh world on the fixture's
// stage and objectsOf() picks out its numbered children for the tests to measure. Each call to
// view() replaces the stage, and the object lists hold plain pointers, so a test has to keep the
// returned world for as long as it uses its objects.
constexpr int kPositions = 112;

// Accepts a d followed by digits alone: d1 and d98 pass, while d, deur1 and rand do not. The wall
// test relies on this when it turns the rest of the name into a number.
bool isObjectName(const std::string& name) {
    if (name.size() < 2 || name[0] != 'd') return false;
    for (std::size_t i = 1; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// When the rectangles don't meet, the width or height comes out negative: spans 0 to 10 and 15 to
// 20 give a left edge of 15 and a width of -5. The caller therefore tests empty() before sampling.
Rect overlapOf(const Rect& a, const Rect& b) {
    const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    return {l, t, std::min(a.right(), b.right()) - l, std::min(a.bottom(), b.bottom()) - t};
}

bool onStage(int position) {
    return position >= 10 && position <= 50;
}

class WorldArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library_ = new platform::Library;
        errors_ = library_->loadAssets(BIMLOW_ASSET_DIR);
    }
    static void TearDownTestSuite() {
        delete library_;
        library_ = nullptr;
    }
    void SetUp() override {
        // The message is evaluated only when the assertion fails, so front() is never called on an
        // empty list. A failure here also skips the test body.
        ASSERT_TRUE(errors_.empty()) << errors_.front().file << ": " << errors_.front().message;
        ASSERT_TRUE(library_->find("wereld1MC"));
    }

    // The world shown at a position, placed as the engine places it, on a stage of its own.
    ClipPtr view(int position) {
        stage_ = Clip::make("stage");
        ClipPtr world = library_->create("wereld1MC", "wereld");
        // The position is the frame number, and the frame decides which children exist, so objects
        // are looked up after this call.
        world->gotoAndStop(position);
        world->x = onStage(position) || position == 81 ? 400 : 350;
        world->y = 240;
        stage_->addChild(world);
        return world;
    }

    // The backdrop fills the whole view, so including it would break the reach, arrow and overlap
    // checks; it is left out unless asked for. The pointers are borrowed from the world's
    // children.
    static std::vector<Clip*> objectsOf(const Clip& world, bool withBackdrop = false) {
        std::vector<Clip*> objects;
        for (const ClipPtr& child : world.children())
            if (isObjectName(child->name) && (withBackdrop || child->name != "d98"))
                objects.push_back(child.get());
        return objects;
    }

    static platform::Library* library_;
    static std::vector<platform::ContentError> errors_;
    ClipPtr stage_;
};

platform::Library* WorldArt::library_ = nullptr;
std::vector<platform::ContentError> WorldArt::errors_;

// --- the engine's art ---

TEST_F(WorldArt, TheArrowsAreRoundButtonsAboutFiftyUnitsAcross) {
    ClipPtr screen = library_->create("managerScreenMC", "screen");
    ASSERT_TRUE(screen);
    for (const char* name : {"pijlL", "pijlR", "pijlD"}) {
        Clip* arrow = screen->child(name);
        ASSERT_TRUE(arrow) << name;
        const Point c{arrow->x, arrow->y};
        EXPECT_TRUE(arrow->hitTest(c)) << name;
        // The diagonal steps are about 0.99 long, so 23 and 28 along them are roughly 22.8 and
        // 27.7 from the centre. The edge must fall between the two distances in each direction;
        // the corner point tested afterwards lies about 31 away.
        for (Point d : {Point{1, 0}, Point{0, 1}, Point{-0.7, 0.7}, Point{0.7, -0.7}}) {
            EXPECT_TRUE(arrow->hitTest({c.x + 23 * d.x, c.y + 23 * d.y})) << name;
            EXPECT_FALSE(arrow->hitTest({c.x + 28 * d.x, c.y + 28 * d.y})) << name;
        }
        // Square corners of the box around the disc are not part of it.
        EXPECT_FALSE(arrow->hitTest({c.x + 22, c.y + 22})) << name;
    }
    EXPECT_EQ(screen->child("pijlL")->y, 240);
    EXPECT_EQ(screen->child("pijlR")->y, 240);
}

TEST_F(WorldArt, TheBlackFrameLeavesExactlyTheViewOpen) {
    ClipPtr screen = library_->create("managerScreenMC", "screen");
    ASSERT_TRUE(screen);
    Clip* frame = screen->child("blackFrame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->y, 240);
    // These are the two x positions view() gives the world. At 350 and scale 0.95 the half sizes
    // are 380 and 228, so the hole runs from -30 to 730 across and from 12 to 468 down.
    for (double placeX : {350.0, 400.0}) {
        for (double scale : {1.0, 0.95}) {
            frame->x = placeX;
            frame->scaleX = frame->scaleY = scale;
            const double halfW = 400 * scale, halfH = 240 * scale;
            const double cx = placeX, cy = 240;
            // Just inside the hole: open; just outside it: black, also far out.
            EXPECT_FALSE(frame->hitTest({cx - halfW + 1, cy - halfH + 1}));
            EXPECT_FALSE(frame->hitTest({cx + halfW - 1, cy + halfH - 1}));
            EXPECT_TRUE(frame->hitTest({cx - halfW - 1, cy}));
            EXPECT_TRUE(frame->hitTest({cx + halfW + 1, cy}));
            EXPECT_TRUE(frame->hitTest({cx, cy - halfH - 1}));
            EXPECT_TRUE(frame->hitTest({cx, cy + halfH + 1}));
            EXPECT_TRUE(frame->hitTest({cx - halfW - 200, cy - halfH - 200}));
            EXPECT_TRUE(frame->hitTest({cx + halfW + 200, cy + halfH + 200}));
        }
    }
}

// --- the world's views ---

TEST_F(WorldArt, OnlyObjectsAndTheBorderHaveADInTheirName) {
    for (int position = 1; position <= kPositions; ++position) {
        ClipPtr world = view(position);
        for (const ClipPtr& child : world->children()) {
            // The search covers the whole name, not just its start, which is why the border needs
            // an exception. Nested parts such as deur1 are not seen here, as only direct children
            // are visited.
            if (child->name.find('d') == std::string::npos) continue;
            EXPECT_TRUE(isObjectName(child->name) || child->name == "rand")
                << "child " << child->name << " at position " << position;
        }
    }
}

TEST_F(WorldArt, EveryViewBeyondTheWallsHasItsMainObject) {
    for (int position = 5; position <= kPositions; ++position) {
        ClipPtr world = view(position);
        EXPECT_TRUE(world->child("d1")) << "position " << position;
        const bool twoObjects = position == 52 || position == 77;
        EXPECT_EQ(world->child("d2") != nullptr, twoObjects) << "position " << position;
    }
}

TEST_F(WorldArt, ObjectsStayWhereATapReachesThem) {
    for (int position = 1; position <= kPositions; ++position) {
        ClipPtr world = view(position);
        const double right = onStage(position) ? 310 : 330; // in the world's coordinates
        for (Clip* object : objectsOf(*world)) {
            // Measured relative to the world, so its placement at 350 or 400 does not shift the
            // limits.
            const Rect box = object->bounds(world.get());
            EXPECT_GE(box.x, -330) << object->name << " at position " << position;
            EXPECT_LE(box.right(), right) << object->name << " at position " << position;
            EXPECT_GE(box.y, -240) << object->name << " at position " << position;
            EXPECT_LE(box.bottom(), 240) << object->name << " at position " << position;
        }
    }
}

TEST_F(WorldArt, NoObjectLiesUnderAnArrow) {
    for (int position = 1; position <= kPositions; ++position) {
        ClipPtr world = view(position);
        // The arrows shown at the position, in the world's coordinates, a margin added.
        std::vector<Point> arrows;
        if (position < 5)
            arrows = {{-320, 0}, {320, 0}};
        else
            arrows = {{0, 215}};
        for (Clip* object : objectsOf(*world)) {
            for (Point a : arrows)
                for (double dy = -30; dy <= 30; dy += 2)
                    for (double dx = -30; dx <= 30; dx += 2) {
                        // Trims the square grid to a disc of radius 30, about five more than the
                        // arrow's own radius. The point (30, 0) gives 900 and is tested; (30, 30)
                        // gives 1800 and is skipped.
                        if (dx * dx + dy * dy > 30 * 30) continue;
                        const Point p = world->localToGlobal({a.x + dx, a.y + dy});
                        // A fatal assertion ends the test at the first hit, instead of reporting
                        // hundreds of neighbouring points for one object.
                        ASSERT_FALSE(object->hitTest(p))
                            << object->name << " at position " << position
                            << " under the arrow at (" << a.x << ", " << a.y << ")";
                    }
        }
    }
}

TEST_F(WorldArt, WallObjectsNeverOverlap) {
    for (int wall = 1; wall <= 4; ++wall) {
        ClipPtr world = view(wall);
        const std::vector<Clip*> objects = objectsOf(*world);
        for (std::size_t i = 0; i < objects.size(); ++i)
            for (std::size_t j = i + 1; j < objects.size(); ++j) {
                // Bounding boxes may cross while the drawn shapes stay apart, so the boxes only
                // narrow the area to sample point by point.
                const Rect both = overlapOf(objects[i]->bounds(), objects[j]->bounds());
                if (both.empty()) continue;
                int shared = 0;
                for (double y = both.y; y <= both.bottom(); y += 1)
                    for (double x = both.x; x <= both.right(); x += 1)
                        if (objects[i]->hitTest({x, y}) && objects[j]->hitTest({x, y})) ++shared;
                EXPECT_EQ(shared, 0) << objects[i]->name << " and " << objects[j]->name
                                     << " overlap on wall " << wall;
            }
    }
}

// The walls each object stands on. The office's handlers name some of them: a desk's
// frame recorded "for his desk object on wall 1", the bin and the storage door recorded
// on wall 2, the garlands of walls 1 and 2 and of walls 3 and 4 as two pairs, the smoke
// counting every wall view, the crow's move to wall 4 and so on.
TEST_F(WorldArt, EveryWallObjectStandsOnItsWalls) {
    const std::vector<int> kEveryWall = {1, 2, 3, 4};
    // The lists are in ascending order because the loop below visits walls 1 to 4 and the vectors
    // are compared element by element.
    const std::map<int, std::vector<int>> kWallsOf = {
        {1, {3}},         {5, {2}},  {9, {2}},  {10, kEveryWall}, {11, {1}}, {17, {2}}, {18, {1}},
        {21, kEveryWall}, {27, {3}}, {31, {1}}, {32, {3}},        {44, {3}}, {51, {2}}, {53, {2}},
        {55, {4}},        {57, {3}}, {58, {1}}, {59, {4}},        {60, {1}}, {61, {3}}, {62, {3}},
        {63, {1}},        {65, {3}}, {66, {4}}, {67, {2}},        {75, {1}}, {76, {4}}, {77, {4}},
        {78, {3}},        {79, {4}}, {80, {4}}, {82, {4}},        {83, {3}}, {85, {2}}, {87, {4}},
        {91, {1}},        {92, {2}}, {93, {3}}, {94, kEveryWall}};
    std::map<int, std::vector<int>> wallsOf; // the backdrop d98 apart
    for (int wall = 1; wall <= 4; ++wall) {
        ClipPtr world = view(wall);
        ASSERT_TRUE(world->child("d98")) << "wall " << wall;
        EXPECT_EQ(world->childIndex(world->child("d98")), 0) << "the backdrop is at the bottom";
        for (Clip* object : objectsOf(*world))
            wallsOf[std::stoi(object->name.substr(1))].push_back(wall);
    }
    for (const auto& [number, walls] : kWallsOf)
        EXPECT_EQ(wallsOf[number], walls) << "object " << number;
    // The lookups above add an empty entry for an expected object that is missing, so wallsOf now
    // holds every expected number and a different size can only come from an object outside the
    // table.
    EXPECT_EQ(wallsOf.size(), kWallsOf.size()) << "only the listed objects stand on walls";
}

TEST_F(WorldArt, TheWallBackdropHasAPicturePerWall) {
    ClipPtr world = view(1);
    Clip* backdrop = world->child("d98");
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->totalFrames(), 4);
    const Rect box = backdrop->bounds(world.get());
    // The picture is centred on the world's origin and has the size of the black frame's opening
    // at scale 1.
    EXPECT_EQ(box.x, -400);
    EXPECT_EQ(box.y, -240);
    EXPECT_EQ(box.width, 800);
    EXPECT_EQ(box.height, 480);
}

TEST_F(WorldArt, TheNamedPartsOfTheWallObjectsAreThere) {
    std::map<std::string, Clip*> objects;
    // Keeps all four worlds alive while the map holds plain pointers into them; view() itself
    // keeps only the latest stage.
    std::vector<ClipPtr> walls;
    for (int wall = 1; wall <= 4; ++wall) {
        walls.push_back(view(wall));
        // An object on several walls is overwritten by the later one, so d10 ends as wall 4's
        // copy. The three looked at below each stand on a single wall.
        for (Clip* object : objectsOf(*walls.back()))
            objects[object->name] = object;
    }
    // Indexing a missing name would insert a null pointer, so the names are checked before the
    // lookups that dereference them.
    ASSERT_TRUE(objects.count("d51") && objects.count("d55") && objects.count("d85"));
    EXPECT_TRUE(objects["d51"]->child("plant"));
    for (const char* part : {"deur1", "deur2", "blikje", "plaat", "plaatCadeau"})
        EXPECT_TRUE(objects["d55"]->child(part)) << part;

    // The storage door: 1 shut, 2 open, 5 open with Dorrin inside.
    Clip& storage = *objects["d85"];
    ASSERT_GE(storage.totalFrames(), 5);
    for (int frame = 1; frame <= 5; ++frame) {
        // The parts depend on the frame, so the child is looked up again after each change; it
        // must be present on 5 and absent on 1 to 4.
        storage.gotoAndStop(frame);
        EXPECT_EQ(storage.child("dorrin") != nullptr, frame == 5) << "frame " << frame;
    }
}

} // namespace
