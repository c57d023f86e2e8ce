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
class StageWatch {
public:
    // A 64-bit digest of everything drawn from `root` and below.
    static std::uint64_t fingerprint(const Clip& root);

    // True when `root` (with `overlay` drawn on top, if any) differs from the presented
    // frame, or the output was invalidated since.
    bool changed(const Clip& root, const Clip* overlay = nullptr);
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
