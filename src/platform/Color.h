#pragma once

#include <cstdint>

namespace platform {

// A colour as 0xRRGGBB with a separate alpha from 0 to 1.
struct Color {
    std::uint32_t rgb = 0;
    double alpha = 1;

    double r() const { return ((rgb >> 16) & 0xFF) / 255.0; }
    double g() const { return ((rgb >> 8) & 0xFF) / 255.0; }
    double b() const { return (rgb & 0xFF) / 255.0; }
    bool operator==(const Color&) const = default;
};

// A solid tint: every drawn colour c becomes c * (1 - amount) + color * amount.
// amount 0 is no tint, amount 1 paints the clip in the solid colour.
struct Tint {
    std::uint32_t color = 0;
    double amount = 0;

    bool active() const { return amount > 0; }
    bool operator==(const Tint&) const = default;
};

// The colour transform that reaches a drawn item through the tree: per-channel
// multiplier and offset (0..1), and the alpha multiplier.
struct ColorTransform {
    double mul[3] = {1, 1, 1};
    double add[3] = {0, 0, 0};
    double alpha = 1;

    bool hasOffset() const { return add[0] > 0 || add[1] > 0 || add[2] > 0; }

    // The transform of a child: the child's own tint and alpha apply first, then the parent's.
    ColorTransform then(const Tint& tint, double clipAlpha) const {
        ColorTransform out = *this;
        out.alpha = alpha * clipAlpha;
        if (!tint.active()) return out;
        double keep = 1 - tint.amount;
        double channel[3] = {((tint.color >> 16) & 0xFF) / 255.0,
                             ((tint.color >> 8) & 0xFF) / 255.0, (tint.color & 0xFF) / 255.0};
        for (int i = 0; i < 3; ++i) {
            // parent(child(c)) = m_p * (c * keep + t * amount) + a_p
            out.mul[i] = mul[i] * keep;
            out.add[i] = mul[i] * channel[i] * tint.amount + add[i];
        }
        return out;
    }
};

} // namespace platform
