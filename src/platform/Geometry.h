#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
};

// An axis-aligned rectangle. An empty rectangle (width or height below zero)
// is the neutral element of `unite`.
struct Rect {
    double x = 0;
    double y = 0;
    double width = -1;
    double height = -1;

    bool empty() const { return width < 0 || height < 0; }
    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(Point p) const {
        return !empty() && p.x >= x && p.y >= y && p.x <= right() && p.y <= bottom();
    }
    Rect unite(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    Rect include(Point p) const { return unite({p.x, p.y, 0, 0}); }
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // The transform of a clip: scale, then rotate (degrees, clockwise on screen), then move.
    static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        double r = rotationDeg * std::numbers::pi / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }

    // this * o: apply o first, then this.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    double determinant() const { return a * d - b * c; }
    bool invertible() const { return std::abs(determinant()) > 1e-12; }

    // The inverse; a singular matrix (a clip scaled to zero) yields a matrix that maps
    // everything far away, so nothing hits it.
    Matrix inverse() const {
        double det = determinant();
        if (std::abs(det) <= 1e-12) return {0, 0, 0, 0, 1e30, 1e30};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // Bounds of a rectangle after this transform.
    Rect mapRect(const Rect& r) const {
        if (r.empty()) return r;
        Rect out;
        out = out.include(apply({r.x, r.y}));
        out = out.include(apply({r.right(), r.y}));
        out = out.include(apply({r.x, r.bottom()}));
        out = out.include(apply({r.right(), r.bottom()}));
        return out;
    }

    // Uniform size factor of this transform (geometric mean of the axis scales).
    double scaleFactor() const { return std::sqrt(std::abs(determinant())); }
};

} // namespace platform
