/*
 * Records a frame as a list of drawing ops, tells two such lists apart and replays parts of one
 * through SDL. Adding an op works out a digest of what it draws and the pixels it may touch, and
 * chains key and digest into a running hash, so a shared beginning is found by comparing one
 * number per place. Damage pairs the ops of two lists by key and gathers the bounds of what
 * differs into a few rectangles, which can serve as areas for drawing. holdScaledCopies() has to
 * follow between(), which starts the rectangles afresh.
 */
#include "DrawList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace platform {

namespace {

// FNV-1a over whole words, with a final mix.
class Hash {
public:
    void add(std::uint64_t v) {
        h_ ^= v;
        h_ *= 0x100000001b3ull;
        // The multiplication carries changes only towards higher bits; the shift brings them back
        // down.
        h_ ^= h_ >> 29;
    }
    void addBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::uint64_t word = 0;
        std::size_t i = 0;
        for (; i + sizeof word <= size; i += sizeof word) {
            // Copying the word out means the data need not be aligned.
            std::memcpy(&word, bytes + i, sizeof word);
            add(word);
        }
        // The last word is padded with zeros and hashed even when no bytes remain: 20 bytes make
        // three words, and so do 16.
        word = 0;
        std::memcpy(&word, bytes + i, size - i);
        add(word);
    }
    std::uint64_t value() const { return h_ ^ (h_ >> 31); }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

int floorInt(double v) {
    // Clamped before the cast, since converting a double outside the int range is undefined. The
    // limit also leaves room for the extra pixel and for widths of up to 2e8.
    return static_cast<int>(std::clamp(std::floor(v), -1e8, 1e8));
}
int ceilInt(double v) {
    return static_cast<int>(std::clamp(std::ceil(v), -1e8, 1e8));
}

// A clear touches every pixel, whatever the output's size.
constexpr PixelRect kEverywhere{INT_MIN / 4, INT_MIN / 4, INT_MAX / 4, INT_MAX / 4};

// Leaves the key out: DrawList::add() chains it separately, and Damage compares digests only of
// ops whose keys already match.
std::uint64_t digestOf(const DrawOp& op) {
    Hash h;
    // The three values sit in separate bits: kind in 0 to 7, the flag at 8, blend from 16 up.
    h.add(static_cast<std::uint64_t>(op.kind) | std::uint64_t{op.oneTriangleAtATime} << 8 |
          static_cast<std::uint64_t>(op.blend) << 16);
    std::uint32_t color = 0;
    std::memcpy(&color, &op.color, sizeof color);
    h.add(color);
    if (op.kind == DrawOp::Kind::Fill) h.addBytes(&op.rect, sizeof op.rect);
    if (op.kind == DrawOp::Kind::Geometry) {
        // The texture's serial tells its content apart from that of a freed texture whose
        // address was given out again.
        h.add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(op.texture)));
        h.add(static_cast<std::uint64_t>(
            reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(op.texture))));
        // Only the corners in use are hashed, so leftovers in the rest of the array make no
        // difference.
        h.addBytes(op.vertices, sizeof(SDL_Vertex) * static_cast<std::size_t>(op.count));
    }
    return h.value();
}

PixelRect boundsOf(const DrawOp& op) {
    switch (op.kind) {
    case DrawOp::Kind::Clear:
        // Quarters of the int range keep x1 - x0 within an int.
        return kEverywhere;
    case DrawOp::Kind::Fill:
        // Rounded outwards: a fill from x 1.2 with width 2.5 ends at 3.7 and gets the pixels 1 up
        // to 4.
        return {floorInt(op.rect.x), floorInt(op.rect.y), ceilInt(op.rect.x + op.rect.w),
                ceilInt(op.rect.y + op.rect.h)};
    case DrawOp::Kind::Geometry:
        break;
    }
    if (op.count == 0) return {};
    float minX = op.vertices[0].position.x, maxX = minX;
    float minY = op.vertices[0].position.y, maxY = minY;
    for (int i = 1; i < op.count; ++i) {
        minX = std::min(minX, op.vertices[i].position.x);
        maxX = std::max(maxX, op.vertices[i].position.x);
        minY = std::min(minY, op.vertices[i].position.y);
        maxY = std::max(maxY, op.vertices[i].position.y);
    }
    // A pixel beyond the corners on every side: filtering and edge rules stay inside.
    return {floorInt(minX) - 1, floorInt(minY) - 1, ceilInt(maxX) + 1, ceilInt(maxY) + 1};
}

} // namespace

PixelRect PixelRect::united(const PixelRect& o) const {
    // An empty rectangle must stay out of the min and max, or its default (0, 0) would stretch the
    // result to the output's corner.
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::clippedTo(int width, int height) const {
    PixelRect r{std::max(x0, 0), std::max(y0, 0), std::min(x1, width), std::min(y1, height)};
    // A rectangle wholly outside can come out with x1 below x0; it becomes the plain empty one.
    return r.empty() ? PixelRect{} : r;
}

void DrawList::clear() {
    ops_.clear();
    // prefix_ has one entry more than ops_: prefix_[n] covers the first n ops, and the 0 stands
    // for none. add() reads back(), so that first entry must be there.
    prefix_.assign(1, 0);
}

void DrawList::add(DrawOp op) {
    op.digest = digestOf(op);
    op.bounds = boundsOf(op);
    // Each entry hashes the one before it, so equal entries at the same place mean the same ops in
    // the same order, barring a hash collision.
    Hash h;
    h.add(prefix_.back());
    h.add(op.key);
    h.add(op.digest);
    prefix_.push_back(h.value());
    ops_.push_back(op);
}

std::size_t DrawList::commonPrefix(const DrawList& other) const {
    std::size_t n = std::min(size(), other.size());
    std::size_t i = 0;
    // Entry i + 1 covers op i. For the lists A B C and A B D the loop stops at i = 2, the number
    // of shared ops.
    while (i < n && prefix_[i + 1] == other.prefix_[i + 1])
        ++i;
    return i;
}

int DrawList::draw(SDL_Renderer* renderer, Range range, const PixelRect* area) const {
    SDL_Rect clip{};
    if (area) clip = area->sdl();
    // Called without an area too: the null lifts a clip rectangle that may still be set.
    SDL_RenderSetClipRect(renderer, area ? &clip : nullptr);
    int drawn = 0;
    for (std::size_t i = range.from; i < std::min(range.to, ops_.size()); ++i) {
        const DrawOp& op = ops_[i];
        if (area && !op.bounds.intersects(*area)) continue;
        switch (op.kind) {
        case DrawOp::Kind::Clear:
            SDL_SetRenderDrawColor(renderer, op.color.r, op.color.g, op.color.b, 255);
            if (area) { // a clear ignores the clip rectangle
                // The blend mode may still be that of an earlier fill, while a clear must replace
                // what is there.
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(renderer, &clip);
            } else {
                SDL_RenderClear(renderer);
            }
            continue; // not an item of the tree
        case DrawOp::Kind::Fill:
            SDL_SetRenderDrawBlendMode(renderer, op.blend);
            SDL_SetRenderDrawColor(renderer, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderFillRectF(renderer, &op.rect);
            break;
        case DrawOp::Kind::Geometry: {
            // Eight corners, the most an op has room for, fan out into 6 triangles of 3 indices,
            // which is 18. A larger count would overrun both arrays.
            int indices[18];
            int used = 0;
            // Four corners give 0 1 2 and 0 2 3; fewer than three give no triangle.
            for (int c = 1; c + 1 < op.count; ++c) { // a fan: the polygon is convex
                indices[used++] = 0;
                indices[used++] = c;
                indices[used++] = c + 1;
            }
            if (op.oneTriangleAtATime) {
                for (int t = 0; t < used; t += 3)
                    SDL_RenderGeometry(renderer, op.texture, op.vertices, op.count, indices + t, 3);
            } else {
                SDL_RenderGeometry(renderer, op.texture, op.vertices, op.count, indices, used);
            }
            break;
        }
        }
        ++drawn;
    }
    // Lifted again so that later drawing is not cut to this area.
    if (area) SDL_RenderSetClipRect(renderer, nullptr);
    return drawn;
}

void Damage::between(const DrawList& before, const DrawList& after, int width, int height) {
    rects_.clear();
    const std::vector<DrawOp>& old = before.ops();
    std::unordered_map<std::uint64_t, std::size_t> oldByKey;
    oldByKey.reserve(old.size());
    // With a repeated key the first place is kept. The later old ops then count as gone and
    // further new ones as added, so duplicates cost extra redrawing rather than a missed change.
    for (std::size_t i = 0; i < old.size(); ++i)
        oldByKey.emplace(old[i].key, i);
    std::vector<bool> matched(old.size(), false);
    // Going from A B C to B A C, B sets this to 2; A then has 0 + 1 < 2 and is redrawn, while C
    // has 3 and is not.
    std::size_t latest = 0; // the highest old place of the ops matched so far, plus one
    for (const DrawOp& op : after.ops()) {
        auto found = oldByKey.find(op.key);
        if (found == oldByKey.end() || matched[found->second]) {
            add(op.bounds.clippedTo(width, height));
            continue;
        }
        std::size_t at = found->second;
        matched[at] = true;
        if (old[at].digest != op.digest) {
            // Both places are needed: the old one to uncover what lay beneath, the new one to show
            // the op.
            add(old[at].bounds.clippedTo(width, height));
            add(op.bounds.clippedTo(width, height));
        } else if (at + 1 < latest) {
            // Drawn before an op it used to be drawn after: where they overlap changed.
            add(op.bounds.clippedTo(width, height));
        }
        latest = std::max(latest, at + 1);
    }
    // Old ops left without a partner are no longer drawn, so the pixels they covered have to be
    // painted again.
    for (std::size_t i = 0; i < old.size(); ++i)
        if (!matched[i]) add(old[i].bounds.clippedTo(width, height));
}

void Damage::holdScaledCopies(const DrawList& list, int width, int height) {
    std::vector<PixelRect> grown;
    for (PixelRect r : rects_) {
        // Growing can reach a scaled copy the pass has already gone by, so the list is walked
        // again until a whole pass changes nothing.
        for (bool grew = true; grew;) {
            grew = false;
            for (const DrawOp& op : list.ops()) {
                if (!op.scaledCopy || !op.bounds.intersects(r)) continue;
                PixelRect u = r.united(op.bounds.clippedTo(width, height));
                // Only real growth counts; an op already inside the rectangle would otherwise keep
                // the loop going forever.
                if (u.x0 != r.x0 || u.y0 != r.y0 || u.x1 != r.x1 || u.y1 != r.y1) {
                    r = u;
                    grew = true;
                }
            }
        }
        grown.push_back(r);
    }
    // Grown rectangles may overlap by now, so they are put through add() once more.
    rects_.clear();
    for (const PixelRect& r : grown)
        add(r);
}

void Damage::add(const PixelRect& rect) {
    if (rect.empty()) return;
    PixelRect r = rect;
    bool merged = true;
    // A merged rectangle is larger and may now touch ones already checked, so the search restarts
    // after each merge.
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            // Two 100x100 squares 10 pixels apart span 21000 pixels, under the limit of 20000 * 5
            // / 4 + 4096 = 29096, and merge. At 100 pixels apart they span 30000 and stay
            // separate.
            PixelRect u = rects_[i].united(r);
            // Overlapping or close rectangles are drawn as one.
            if (rects_[i].intersects(r) ||
                u.area() <= (rects_[i].area() + r.area()) * 5 / 4 + 64 * 64) {
                r = u;
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
        }
    }
    rects_.push_back(r);
    // The ninth rectangle collapses them all into one around the whole set, trading extra pixels
    // for fewer passes over the ops.
    if (rects_.size() > kMaxRects) {
        PixelRect all;
        for (const PixelRect& each : rects_)
            all = all.united(each);
        rects_.assign(1, all);
    }
}

// add() merges rectangles that intersect, so those kept do not overlap and the sum counts no pixel
// twice.
long long Damage::area() const {
    long long sum = 0;
    for (const PixelRect& r : rects_)
        sum += r.area();
    return sum;
}

} // namespace platform
