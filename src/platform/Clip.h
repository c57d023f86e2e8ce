#pragma once

#include "Color.h"
#include "Geometry.h"
#include "Graphics.h"
#include "Symbol.h"
#include "TextField.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Random;

class Clip;
using ClipPtr = std::shared_ptr<Clip>;
using ClipRef = std::weak_ptr<Clip>;

// A node of the display tree. A clip may be an instance of a library symbol (it then
// has frames, labels and children placed by the symbol's timeline), and may carry its
// own drawing, a text field or an image. Clips are always held by shared pointers;
// tweens and delayed steps hold weak ones.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    std::string name;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0; // degrees, clockwise on screen
    double alpha = 1;
    bool visible = true;
    Tint tint;

    static ClipPtr make(std::string name = {});
    // An instance of a symbol at its first frame (or `frame`), children built.
    static ClipPtr instantiate(const Symbol& symbol, std::string name = {}, int frame = 0);

    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip();

    // --- tree ---
    Clip* parent() const { return parent_; }
    const std::vector<ClipPtr>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    Clip* childAt(int index) const;
    // The first child with this name, or null.
    Clip* child(std::string_view childName) const;
    ClipPtr childPtr(std::string_view childName) const;
    // Follows child names joined with dots ("d1.gordijn1"); null when any step is missing.
    Clip* find(std::string_view dottedPath) const;

    // Adding a clip that has a parent moves it. Added children are the clip's own and
    // are not touched when the timeline changes frame.
    Clip& addChild(ClipPtr child);
    Clip& addChildAt(ClipPtr child, int index);
    // Removes and returns the child (null when it is not a child of this clip).
    ClipPtr removeChild(Clip* child);
    void removeAllChildren();
    ClipPtr removeFromParent();
    int childIndex(const Clip* child) const; // -1 when not a child
    void setChildIndex(Clip* child, int index);
    void swapChildren(Clip* a, Clip* b);
    void bringToFront(Clip* child) { setChildIndex(child, numChildren() - 1); }
    // True when this clip is the stage or hangs below `root`.
    bool isDescendantOf(const Clip* root) const;

    // --- timeline ---
    const Symbol* symbol() const { return symbol_; }
    int currentFrame() const { return frame_; } // 1-based
    int totalFrames() const { return symbol_ ? symbol_->frameCount : 1; }
    std::string currentLabel() const; // label of the current frame, or empty
    bool isPlaying() const { return playing_; }
    // Frames out of range are clamped; an unknown label is ignored (returns false).
    void gotoAndStop(int frame);
    bool gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    bool gotoAndPlay(std::string_view label);
    void play() { playing_ = totalFrames() > 1; }
    void stop() { playing_ = false; }
    void nextFrame();
    void prevFrame();
    // One logic step of this clip's timeline (playing clips advance, looping at the end).
    // A symbol's random loop draws its frame from `random`, the game's own source.
    void advance(Random& random);

    // --- own content ---
    // The clip's drawing, drawn below its children. Shapes from the content are shared;
    // the first call of `graphics()` gives the clip its own copy to draw on.
    Graphics& graphics();
    const Graphics* drawing() const { return graphics_.get(); }
    TextField* textField() const { return text_.get(); }
    TextField& makeTextField();
    const Image* image() const { return image_.get(); }
    void setImage(std::shared_ptr<const Image> image) { image_ = std::move(image); }
    // A solid black rectangle of the given size at (0, 0).
    void makeSolid(double width, double height, Color color = {0x000000, 1});

    // --- geometry ---
    Matrix localMatrix() const { return Matrix::compose(x, y, scaleX, scaleY, rotation); }
    // From this clip's coordinates to the stage's (the topmost ancestor's parent space).
    Matrix worldMatrix() const;
    Point localToGlobal(Point p) const { return worldMatrix().apply(p); }
    Point globalToLocal(Point p) const { return worldMatrix().inverse().apply(p); }
    // True when the stage point lies in the filled geometry of this clip or any
    // descendant, through the whole transform chain. Ignores visibility and alpha.
    bool hitTest(Point stagePoint) const;
    // Hit test with a point already in this clip's parent space.
    bool hitTestLocal(Point parentPoint) const;
    // Bounds of this clip and its descendants in `space`'s coordinates (stage when null).
    Rect bounds(const Clip* space = nullptr) const;
    // True when this clip and every ancestor is visible with alpha above 0.
    bool shownOnStage() const;

private:
    explicit Clip(std::string n) : name(std::move(n)) {}
    void buildFrame(int frame);
    Rect boundsIn(const Matrix& toSpace) const;

    Clip* parent_ = nullptr;
    std::vector<ClipPtr> children_;
    const Symbol* symbol_ = nullptr;
    const ItemDef* placedBy_ = nullptr; // the timeline item that made this clip, if any
    int frame_ = 1;
    bool playing_ = false;
    std::shared_ptr<Graphics> graphics_;
    bool graphicsShared_ = false;
    std::unique_ptr<TextField> text_;
    std::shared_ptr<const Image> image_;
};

} // namespace platform
