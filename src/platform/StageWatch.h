#pragma once

#include "Clip.h"

#include <cstdint>

namespace platform {

// Tells whether anything the renderer would draw from a display tree changed since the
// last present: any shown clip's transform, alpha, visibility, tint, frame, children,
// drawing, text or image. It compares a fingerprint of the shown tree with the one of
// the presented frame, so it sees every change however it was made (a tween, a
// timeline, a handler writing a field). A hidden clip counts only as hidden: what
// changes below it is not shown.
//
// Given the output's pixels per stage unit, placements count only as far as they show:
// each clip's whole transform in output pixels, its offset rounded to whole pixels, its
// scale and turn to steps of 1/1024 pixel per unit (a point 1024 units from the clip's
// origin moves by a pixel), its alpha and tint to bytes. A tween creeping by less than a pixel a frame is then drawn
// each time it has moved by one, not every frame.
class StageWatch {
public:
    // A 64-bit digest of everything drawn from `root` and below (placements exact, or
    // as they show at `pixelsPerUnit` when that is above 0).
    static std::uint64_t fingerprint(const Clip& root, double pixelsPerUnit = 0);

    // True when `root` (with `overlay` drawn on top, if any) differs from the presented
    // frame, or the output was invalidated since.
    bool changed(const Clip& root, const Clip* overlay = nullptr, double pixelsPerUnit = 0);
    // The tree last looked at by `changed` is now on the output.
    void presented();
    // The output lost its picture (a resize, an expose, a new render quality): the
    // next frame is drawn whatever the tree does.
    void invalidate() { invalid_ = true; }

private:
    std::uint64_t shown_ = 0; // the fingerprint on the output
    std::uint64_t seen_ = 0;  // the fingerprint last computed
    bool invalid_ = true;     // nothing presented yet
};

} // namespace platform
