#include "StageWatch.h"

#include "BitCast.h"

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

void addClip(Digest& d, const Clip& clip) {
    d.add(static_cast<const void*>(&clip));
    d.add(clip.visible);
    d.add(clip.alpha);
    if (!clip.visible || !(clip.alpha > 0)) return;
    d.add(clip.x);
    d.add(clip.y);
    d.add(clip.scaleX);
    d.add(clip.scaleY);
    d.add(clip.rotation);
    d.add(static_cast<std::uint64_t>(clip.tint.color));
    d.add(clip.tint.amount);
    d.add(static_cast<std::uint64_t>(clip.currentFrame()));
    if (const Graphics* g = clip.drawing()) {
        d.add(static_cast<const void*>(g));
        d.add(g->version());
    }
    if (const TextField* f = clip.textField()) addText(d, *f);
    d.add(static_cast<const void*>(clip.image()));
    d.add(static_cast<std::uint64_t>(clip.numChildren()));
    for (const ClipPtr& child : clip.children())
        addClip(d, *child);
}

} // namespace

std::uint64_t StageWatch::fingerprint(const Clip& root) {
    Digest d;
    addClip(d, root);
    return d.value();
}

bool StageWatch::changed(const Clip& root, const Clip* overlay) {
    seen_ = fingerprint(root);
    if (overlay) seen_ = seen_ * 31 + fingerprint(*overlay);
    return invalid_ || seen_ != shown_;
}

void StageWatch::presented() {
    shown_ = seen_;
    invalid_ = false;
}

} // namespace platform
