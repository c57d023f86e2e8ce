#include "StageWatch.h"

#include "BitCast.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

namespace platform {

namespace {

// A running 64-bit hash (FNV-1a over whole words, with a final mix).
class Digest {
public:
    void add(std::uint64_t v) {
        h_ ^= v;
        h_ *= 0x100000001b3ull;
        h_ ^= h_ >> 29;
    }
    void add(double v) { add(bitCast<std::uint64_t>(v + 0.0)); } // -0 as 0
    void add(bool v) { add(std::uint64_t{v ? 1u : 0u}); }
    void add(const void* p) {
        add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
    }
    void add(std::string_view s) {
        add(static_cast<std::uint64_t>(s.size()));
        std::uint64_t word = 0;
        std::size_t i = 0;
        for (; i + sizeof word <= s.size(); i += sizeof word) {
            std::memcpy(&word, s.data() + i, sizeof word);
            add(word);
        }
        word = 0;
        std::memcpy(&word, s.data() + i, s.size() - i);
        add(word);
    }
    std::uint64_t value() const { return h_ ^ (h_ >> 31); }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// Everything of a text field that shows (its text, font, box and colour).
void addText(Digest& d, const TextField& f) {
    d.add(f.text());
    d.add(std::string_view(f.font));
    d.add(f.size);
    d.add(static_cast<std::uint64_t>(f.color.rgb));
    d.add(f.color.alpha);
    d.add(static_cast<std::uint64_t>(f.align));
    d.add(f.bold);
    d.add(f.wordWrap);
    d.add(f.multiline);
    d.add(f.width);
    d.add(f.height);
    d.add(f.leading);
}

// How a clip's placement enters the digest: exactly, or (with a pixel scale) only as
// far as it moves what the output shows by a pixel or more.
struct Placement {
    double pixelsPerUnit = 0; // 0: exact
    Matrix world;             // the parent's, in output pixels
    double alpha = 1;         // the parent's, all alphas above multiplied
};

// The linear part is quantised to steps of 1/1024 pixel per unit: a step moves a point
// 1024 units from the clip's origin by a pixel.
constexpr double kLinearSteps = 1024;

std::uint64_t quantised(double v, double steps) {
    return static_cast<std::uint64_t>(std::llround(std::clamp(v * steps, -1e15, 1e15)));
}

void addClip(Digest& d, const Clip& clip, const Placement& above) {
    d.add(static_cast<const void*>(&clip));
    d.add(clip.visible);
    const bool exact = above.pixelsPerUnit <= 0;
    Placement here = above;
    here.alpha = above.alpha * clip.alpha;
    if (exact)
        d.add(clip.alpha);
    else
        d.add(quantised(here.alpha, 255)); // an alpha byte
    if (!clip.visible || !(clip.alpha > 0)) return;
    if (exact) {
        d.add(clip.x);
        d.add(clip.y);
        d.add(clip.scaleX);
        d.add(clip.scaleY);
        d.add(clip.rotation);
        d.add(clip.tint.amount);
    } else {
        here.world = above.world * clip.localMatrix();
        const Matrix& m = here.world;
        for (double v : {m.tx, m.ty})
            d.add(quantised(v, 1));
        for (double v : {m.a, m.b, m.c, m.d})
            d.add(quantised(v, kLinearSteps));
        d.add(quantised(clip.tint.amount, 255));
    }
    d.add(static_cast<std::uint64_t>(clip.tint.color));
    d.add(static_cast<std::uint64_t>(clip.currentFrame()));
    if (const Graphics* g = clip.drawing()) {
        d.add(static_cast<const void*>(g));
        d.add(g->version());
    }
    if (const TextField* f = clip.textField()) addText(d, *f);
    d.add(static_cast<const void*>(clip.image()));
    d.add(static_cast<std::uint64_t>(clip.numChildren()));
    for (const ClipPtr& child : clip.children())
        addClip(d, *child, here);
}

} // namespace

std::uint64_t StageWatch::fingerprint(const Clip& root, double pixelsPerUnit) {
    Digest d;
    Placement top;
    if (pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit)) {
        top.pixelsPerUnit = pixelsPerUnit;
        top.world = Matrix{pixelsPerUnit, 0, 0, pixelsPerUnit, 0, 0};
        if (const Clip* parent = root.parent()) top.world = top.world * parent->worldMatrix();
    }
    addClip(d, root, top);
    return d.value();
}

bool StageWatch::changed(const Clip& root, const Clip* overlay, double pixelsPerUnit) {
    seen_ = fingerprint(root, pixelsPerUnit);
    if (overlay) seen_ = seen_ * 31 + fingerprint(*overlay, pixelsPerUnit);
    return invalid_ || seen_ != shown_;
}

void StageWatch::presented() {
    shown_ = seen_;
    invalid_ = false;
}

} // namespace platform
