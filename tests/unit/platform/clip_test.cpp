/*
 * Pins down how a Clip behaves as a timeline, as a node in a tree and as a target for hit tests.
 * The Timeline tests step a hand-made symbol between two frames and check which children are kept
 * and which are replaced. The tree tests reorder and reparent bare clips, the hit tests probe
 * drawn shapes with single points, and the last test covers a drawing shared by two instances.
 */
#include "platform/Clip.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

ItemDef instanceItem(const std::string& name, const Symbol& symbol, double x = 0) {
    ItemDef item;
    item.kind = ItemDef::Kind::Instance;
    item.name = name;
    item.symbolName = symbol.name;
    item.symbol = &symbol;
    item.x = x;
    return item;
}

// A two-frame symbol: "keep" (same item) and "named" (a different item of the same
// name and symbol) on both frames, "only1" on frame 1, "only2" on frame 2, and a
// "named" child of another symbol on frame 2 in place of "swapped".
struct Timeline : ::testing::Test {
    // Members rather than locals of SetUp, because owner's items hold the addresses of leaf and
    // other, and the tests use them after SetUp has returned.
    Symbol leaf, other, owner;

    void SetUp() override {
        leaf.name = "leaf";
        other.name = "other";
        owner.name = "owner";
        leaf.frameItems = {{}};
        other.frameItems = {{}};
        owner.frameCount = 2;
        owner.items = {instanceItem("keep", leaf),      instanceItem("named", leaf, 10),
                       instanceItem("named", leaf, 20), instanceItem("only1", leaf),
                       instanceItem("only2", leaf),     instanceItem("swapped", leaf),
                       instanceItem("swapped", other)};
        // Each inner list is one frame, given as indexes into items: frame 1 takes the named at x
        // 10 and the leaf swapped, frame 2 the named at x 20 and the other swapped.
        owner.frameItems = {{0, 1, 3, 5}, {0, 2, 4, 6}};
        owner.labels = {{"second", 2}};
    }
};

} // namespace

TEST_F(Timeline, ChildrenOnBothFramesKeepTheirRuntimeChanges) {
    ClipPtr clip = Clip::instantiate(owner, "o");
    ASSERT_NE(clip->child("keep"), nullptr);
    clip->child("keep")->x = 99;
    clip->child("named")->alpha = 0.25;
    // Kept only to compare addresses: the frame change takes this clip off the timeline, so the
    // pointer must not be dereferenced afterwards.
    Clip* swappedBefore = clip->child("swapped");

    clip->gotoAndStop(2);

    EXPECT_EQ(clip->child("keep")->x, 99);
    EXPECT_EQ(clip->child("named")->alpha, 0.25) << "same name and symbol: kept as it is";
    EXPECT_EQ(clip->child("named")->x, 10) << "kept, so not moved to the frame 2 placement";
    EXPECT_EQ(clip->child("only1"), nullptr);
    EXPECT_NE(clip->child("only2"), nullptr);
    ASSERT_NE(clip->child("swapped"), nullptr);
    EXPECT_NE(clip->child("swapped"), swappedBefore) << "another symbol: a new instance";
    EXPECT_EQ(clip->child("swapped")->symbol(), &other);
}

// Neither frame's item list mentions this child, so going to frame 2 and back must neither drop it
// nor leave it without a parent.
TEST_F(Timeline, ChildrenAddedByCodeSurviveFrameChanges) {
    ClipPtr clip = Clip::instantiate(owner);
    ClipPtr mine = Clip::make("mine");
    clip->addChild(mine);
    clip->gotoAndStop(2);
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->child("mine"), mine.get());
    EXPECT_EQ(mine->parent(), clip.get());
}

TEST_F(Timeline, LabelsFramesAndPlaying) {
    ClipPtr clip = Clip::instantiate(owner);
    EXPECT_TRUE(clip->gotoAndStop("second"));
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->currentLabel(), "second");
    EXPECT_FALSE(clip->gotoAndStop("nowhere"));
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->gotoAndStop(40);
    EXPECT_EQ(clip->currentFrame(), 2) << "clamped to the last frame";

    Random random;
    clip->gotoAndPlay(1);
    clip->advance(random);
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->advance(random);
    EXPECT_EQ(clip->currentFrame(), 1) << "a playing clip loops";
}

TEST(ClipTree, ChildOrderOperations) {
    ClipPtr root = Clip::make("root");
    ClipPtr a = Clip::make("a"), b = Clip::make("b"), c = Clip::make("c");
    root->addChild(a).addChild(b).addChild(c);
    // Traced from a b c: index 2 puts a last (b c a), the swap gives a c b, and moving c to 0
    // gives c a b, still three children.
    root->setChildIndex(a.get(), 2);
    EXPECT_EQ(root->childAt(2), a.get());
    root->swapChildren(a.get(), b.get());
    EXPECT_EQ(root->childAt(0), a.get());
    EXPECT_EQ(root->childAt(2), b.get());
    root->addChildAt(c, 0); // re-adding moves
    EXPECT_EQ(root->childAt(0), c.get());
    EXPECT_EQ(root->numChildren(), 3);
    ClipPtr other = Clip::make("other");
    other->addChild(a); // adding elsewhere moves it out
    EXPECT_EQ(root->numChildren(), 2);
    EXPECT_EQ(a->parent(), other.get());
    // other already holds a, so it can't become a's child; the call leaves other at the top of its
    // tree.
    a->addChild(other); // a cycle is refused
    EXPECT_EQ(other->parent(), nullptr);
}

TEST(ClipTree, FindFollowsDottedNames) {
    ClipPtr root = Clip::make("root");
    ClipPtr d1 = Clip::make("d1"), curtain = Clip::make("gordijn1");
    d1->addChild(curtain);
    root->addChild(d1);
    EXPECT_EQ(root->find("d1.gordijn1"), curtain.get());
    EXPECT_EQ(root->find("d1.nothing"), nullptr);
    // The path fails at its first missing part: there is no d2, so the gordijn1 under d1 isn't
    // offered instead.
    EXPECT_EQ(root->find("d2.gordijn1"), nullptr);
}

// Hit tests are shape-exact through every transform of the chain.
struct HitCase {
    const char* what;
    Point stagePoint;
    bool hit;
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.what;
}

class EllipseHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(EllipseHit, FollowsTheShapeThroughTransforms) {
    // An ellipse of radii 40 x 20 in a child at (10, 0), inside a parent at (400, 240)
    // rotated by 90 degrees and scaled by 2: on stage it spans y 360..520 and x 360..440.
    ClipPtr stage = Clip::make("stage");
    ClipPtr parent = Clip::make("parent");
    parent->x = 400, parent->y = 240, parent->rotation = 90;
    parent->scaleX = parent->scaleY = 2;
    ClipPtr shape = Clip::make("shape");
    // The centre (100, 0) is scaled to (200, 0), turned to (0, 200) and moved to (400, 440) on
    // stage. The half axes there are 80 down and 40 across, so (400, 515) is inside, while (436,
    // 515) is outside because (36/40)² + (75/80)² is about 1.69, more than 1.
    shape->x = 100;
    shape->graphics().ellipse(0, 0, 40, 20, Color{0xFF0000, 1});
    parent->addChild(shape);
    stage->addChild(parent);
    EXPECT_EQ(shape->hitTest(GetParam().stagePoint), GetParam().hit) << GetParam().what;
    EXPECT_EQ(parent->hitTest(GetParam().stagePoint), GetParam().hit) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Clip, EllipseHit,
    ::testing::Values(HitCase{"centre", {400, 440}, true},
                      HitCase{"end of long axis", {400, 515}, true},
                      HitCase{"beyond the long axis", {400, 525}, false},
                      HitCase{"edge of short axis", {438, 440}, true},
                      HitCase{"box corner, outside the ellipse", {436, 515}, false},
                      HitCase{"unrotated position", {600, 240}, false}));

TEST(ClipHit, RotatedRectangleMissesItsBoundingBoxCorners) {
    ClipPtr square = Clip::make("sq");
    square->graphics().rect(-50, -50, 100, 100, Color{0x00FF00, 1});
    // Half the diagonal is about 70.7, so 69 above the centre is still inside. The point 60 left
    // and 60 up is within the axis-aligned box, but about 85 from the centre in a direction where
    // the square ends at 50.
    square->x = 200, square->y = 200, square->rotation = 45;
    EXPECT_TRUE(square->hitTest({200, 200}));
    EXPECT_TRUE(square->hitTest({200, 200 - 69})) << "a corner of the diamond";
    EXPECT_FALSE(square->hitTest({200 - 60, 200 - 60}))
        << "inside the axis box, outside the square";
    Rect box = square->bounds();
    EXPECT_NEAR(box.width, 100 * std::sqrt(2.0), 1e-6);
}

TEST(ClipHit, IgnoresVisibilityButNotGeometry) {
    ClipPtr c = Clip::make();
    c->graphics().circle(0, 0, 10, Color{0, 1});
    c->visible = false;
    c->alpha = 0;
    EXPECT_TRUE(c->hitTest({5, 0}));
    EXPECT_FALSE(c->shownOnStage());
    c->scaleX = 0; // a clip scaled to nothing has no area
    EXPECT_FALSE(c->hitTest({0, 0}));
}

TEST(ClipHit, StrokedOutlineAndLines) {
    ClipPtr c = Clip::make();
    // A stroke 4 wide on radius 20 covers 18 to 22, so 21 hits. The line below is 6 wide, 3 to
    // either side, so 2.5 hits and 4 misses.
    c->graphics().circle(0, 0, 20, std::nullopt, Color{0, 1}, 4);
    EXPECT_TRUE(c->hitTest({21, 0}));
    EXPECT_FALSE(c->hitTest({0, 0})) << "an outline has no inside";
    c->graphics().line(100, 0, 200, 0, Color{0, 1}, 6);
    EXPECT_TRUE(c->hitTest({150, 2.5}));
    EXPECT_FALSE(c->hitTest({150, 4}));
}

TEST(ClipGraphics, DrawingOnSharedContentCopiesIt) {
    auto shared = std::make_shared<Graphics>();
    shared->rect(0, 0, 10, 10, Color{0, 1});
    Symbol s;
    s.name = "s";
    ItemDef item;
    item.kind = ItemDef::Kind::Shape;
    item.name = "shape";
    item.graphics = shared;
    s.items = {item};
    s.frameItems = {{0}};
    ClipPtr a = Clip::instantiate(s), b = Clip::instantiate(s);
    // Asking for graphics() to draw on must first give this child its own copy; otherwise the
    // circle would also appear in shared and in b.
    a->child("shape")->graphics().circle(50, 50, 5, Color{0, 1});
    EXPECT_EQ(shared->items().size(), 1u);
    EXPECT_EQ(b->child("shape")->drawing()->items().size(), 1u);
    EXPECT_EQ(a->child("shape")->drawing()->items().size(), 2u);
}
