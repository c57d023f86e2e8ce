/*
 * Keeps a list of vector shapes and answers hit tests and bounds for them. Each drawing method
 * ends in add, which stores one ShapeItem and renews the version, as clear does too. A hit test
 * tries a shape's filled inside first and then the distance to its outline, with the geometry
 * helpers at the top doing the work for each kind.
 */
#include "Graphics.h"

#include <atomic>
#include <cmath>

namespace platform {

namespace {

// Every edit of any Graphics gets a fresh number, so (address, version) never repeats
// even when a Graphics is freed and another is made at the same address.
std::uint64_t nextVersion() {
    // Atomic, so that edits made on different threads still get different numbers.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

double distanceToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // t is the place along the segment nearest to p, as a share of its length, and the clamp keeps
    // it between the ends. For (0, 0) to (10, 0) and p (13, 4), t is 1.3, becomes 1, and the
    // distance is 5. A segment of no length is treated as the point a.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double px = a.x + t * dx - p.x, py = a.y + t * dy - p.y;
    return std::sqrt(px * px + py * py);
}

// Non-zero winding number of a closed polygon around p.
int winding(const std::vector<Point>& pts, Point p) {
    int w = 0;
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
        // The modulo closes the polygon by joining the last point to the first.
        Point a = pts[i], b = pts[(i + 1) % n];
        double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        // Counts edges that cross p's height on one side of it, +1 in one direction and -1 in the
        // other. The bounds are half open, so a corner exactly at p's height is not counted twice
        // when the outline passes through it. In the square (0, 0), (10, 0), (10, 10), (0, 10), p
        // (5, 5) counts only the edge at x = 10, giving 1.
        if (a.y <= p.y) {
            if (b.y > p.y && cross > 0) ++w;
        } else if (b.y <= p.y && cross < 0) {
            --w;
        }
    }
    return w;
}

bool insideRoundRect(const ShapeItem& s, Point p) {
    if (p.x < s.x || p.y < s.y || p.x > s.x + s.width || p.y > s.y + s.height) return false;
    // The radius is held to half the shorter side: a 40 by 10 box with radius 8 uses 5. This also
    // keeps the limits of the clamps below in order.
    double r = std::min({s.radius, s.width / 2, s.height / 2});
    if (r <= 0) return true;
    // Distance to the inner rectangle that the corner circles are centred on.
    double cx = std::clamp(p.x, s.x + r, s.x + s.width - r);
    double cy = std::clamp(p.y, s.y + r, s.y + s.height - r);
    double dx = p.x - cx, dy = p.y - cy;
    // Away from the corners p clamps to within r of itself along one axis at most, so only corners
    // are cut. In a 100 by 100 box at the origin with radius 10, p (1, 1) is measured from (10,
    // 10): 81 + 81 is above 100, so it is outside.
    return dx * dx + dy * dy <= r * r;
}

bool insideEllipse(const ShapeItem& s, Point p) {
    // An ellipse without area holds no point, and the division below needs radii above 0.
    if (s.rx <= 0 || s.ry <= 0) return false;
    double nx = (p.x - s.x) / s.rx, ny = (p.y - s.y) / s.ry;
    return nx * nx + ny * ny <= 1;
}

// Distance from p to the outline of the shape, for stroke hits.
double outlineDistance(const ShapeItem& s, Point p) {
    switch (s.kind) {
    case ShapeItem::Kind::Line:
        return distanceToSegment(p, {s.x, s.y}, {s.x2, s.y2});
    case ShapeItem::Kind::Polygon: {
        // Larger than any ordinary distance, so a polygon without points is not hit by its stroke.
        double best = 1e300;
        for (std::size_t i = 0, n = s.points.size(); i < n; ++i)
            best = std::min(best, distanceToSegment(p, s.points[i], s.points[(i + 1) % n]));
        return best;
    }
    case ShapeItem::Kind::Ellipse: {
        // Good enough for thin strokes: radial distance scaled to the mean radius.
        double nx = (p.x - s.x) / std::max(s.rx, 1e-9), ny = (p.y - s.y) / std::max(s.ry, 1e-9);
        // Exact for a circle, rough for a long ellipse: with rx 20 and ry 10, a point 30 to the
        // right of the centre gives 0.5 * 15 = 7.5, where the true distance is 10.
        return std::abs(std::sqrt(nx * nx + ny * ny) - 1) * (s.rx + s.ry) / 2;
    }
    case ShapeItem::Kind::Rect:
    case ShapeItem::Kind::RoundRect: {
        Point a{s.x, s.y}, b{s.x + s.width, s.y}, c{s.x + s.width, s.y + s.height},
            d{s.x, s.y + s.height};
        // A rounded rectangle is measured by its straight sides with square corners; its radius
        // plays no part here.
        return std::min({distanceToSegment(p, a, b), distanceToSegment(p, b, c),
                         distanceToSegment(p, c, d), distanceToSegment(p, d, a)});
    }
    }
    return 1e300;
}

} // namespace

bool ShapeItem::hitTest(Point p) const {
    if (fill) {
        bool inside = false;
        switch (kind) {
        case Kind::Rect:
            inside = p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
            break;
        case Kind::RoundRect:
            inside = insideRoundRect(*this, p);
            break;
        case Kind::Ellipse:
            inside = insideEllipse(*this, p);
            break;
        case Kind::Polygon:
            // Fewer than three points enclose nothing.
            inside = points.size() >= 3 && winding(points, p) != 0;
            break;
        case Kind::Line:
            break;
        }
        if (inside) return true;
    }
    // A line can be hit even without a stroke colour. Strokes thinner than 1 count as 1 wide, so a
    // hairline is still hit within 0.5 of its middle.
    if (stroke || kind == Kind::Line)
        return outlineDistance(*this, p) <= std::max(lineWidth, 1.0) / 2;
    return false;
}

Rect ShapeItem::bounds() const {
    // Starts empty, so the first include gives just that point, and a polygon without points stays
    // empty.
    Rect r;
    switch (kind) {
    case Kind::Rect:
    case Kind::RoundRect:
        r = {x, y, width, height};
        break;
    case Kind::Ellipse:
        r = {x - rx, y - ry, 2 * rx, 2 * ry};
        break;
    case Kind::Polygon:
        for (Point p : points)
            r = r.include(p);
        break;
    case Kind::Line:
        r = r.include({x, y}).include({x2, y2});
        break;
    }
    // Empty bounds must leave before the widening: a width of -1 with lineWidth 4 would become 3
    // and pass for a real area.
    if (r.empty() || !(stroke || kind == Kind::Line)) return r;
    // Half of the stroke lies outside the outline on each side, so a width of 10 with lineWidth 4
    // becomes 14.
    double h = lineWidth / 2;
    return {r.x - h, r.y - h, r.width + 2 * h, r.height + 2 * h};
}

void Graphics::add(ShapeItem item) {
    items_.push_back(std::move(item));
    // Every change to items_ needs a new version, or a comparison of versions would miss it.
    version_ = nextVersion();
}

void Graphics::clear() {
    items_.clear();
    version_ = nextVersion();
}

void Graphics::rect(double x, double y, double w, double h, std::optional<Color> fill,
                    std::optional<Color> stroke, double lineWidth) {
    ShapeItem s;
    s.kind = ShapeItem::Kind::Rect;
    s.x = x, s.y = y, s.width = w, s.height = h;
    s.fill = fill, s.stroke = stroke, s.lineWidth = lineWidth;
    add(std::move(s));
}

void Graphics::roundRect(double x, double y, double w, double h, double radius,
                         std::optional<Color> fill, std::optional<Color> stroke, double lineWidth) {
    ShapeItem s;
    s.kind = ShapeItem::Kind::RoundRect;
    s.x = x, s.y = y, s.width = w, s.height = h, s.radius = radius;
    s.fill = fill, s.stroke = stroke, s.lineWidth = lineWidth;
    add(std::move(s));
}

void Graphics::circle(double cx, double cy, double r, std::optional<Color> fill,
                      std::optional<Color> stroke, double lineWidth) {
    ellipse(cx, cy, r, r, fill, stroke, lineWidth);
}

void Graphics::ellipse(double cx, double cy, double rx, double ry, std::optional<Color> fill,
                       std::optional<Color> stroke, double lineWidth) {
    ShapeItem s;
    s.kind = ShapeItem::Kind::Ellipse;
    s.x = cx, s.y = cy, s.rx = rx, s.ry = ry;
    s.fill = fill, s.stroke = stroke, s.lineWidth = lineWidth;
    add(std::move(s));
}

void Graphics::triangle(Point a, Point b, Point c, std::optional<Color> fill,
                        std::optional<Color> stroke, double lineWidth) {
    polygon({a, b, c}, fill, stroke, lineWidth);
}

void Graphics::polygon(std::vector<Point> points, std::optional<Color> fill,
                       std::optional<Color> stroke, double lineWidth) {
    ShapeItem s;
    s.kind = ShapeItem::Kind::Polygon;
    s.points = std::move(points);
    s.fill = fill, s.stroke = stroke, s.lineWidth = lineWidth;
    add(std::move(s));
}

void Graphics::line(double x1, double y1, double x2, double y2, Color stroke, double lineWidth) {
    ShapeItem s;
    s.kind = ShapeItem::Kind::Line;
    s.x = x1, s.y = y1, s.x2 = x2, s.y2 = y2;
    s.stroke = stroke, s.lineWidth = lineWidth;
    add(std::move(s));
}

bool Graphics::hitTest(Point local) const {
    for (const ShapeItem& s : items_)
        if (s.hitTest(local)) return true;
    return false;
}

Rect Graphics::bounds() const {
    // Starting from the empty rectangle, a Graphics without shapes has empty bounds, and shapes
    // with empty bounds add nothing.
    Rect r;
    for (const ShapeItem& s : items_)
        r = r.unite(s.bounds());
    return r;
}

} // namespace platform
