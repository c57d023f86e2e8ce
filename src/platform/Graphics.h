#pragma once

#include "Color.h"
#include "Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// One vector primitive in a clip's local coordinates.
struct ShapeItem {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon, Line };

    Kind kind = Kind::Rect;
    // Rect, RoundRect: x, y, width, height; Ellipse: centre x, y and radii rx, ry;
    // Line: from (x, y) to (x2, y2).
    double x = 0, y = 0, width = 0, height = 0;
    double radius = 0; // RoundRect corner radius
    double rx = 0, ry = 0;
    double x2 = 0, y2 = 0;
    std::vector<Point> points; // Polygon, closed, filled with the non-zero rule

    std::optional<Color> fill;
    std::optional<Color> stroke;
    double lineWidth = 1;

    // True when p lies in the filled area, or within half the line width of a stroked edge.
    bool hitTest(Point p) const;
    // Bounds including half the stroke width.
    Rect bounds() const;
};

// An ordered list of primitives, drawn first to last. Content shapes are shared
// between instances and never changed; shapes drawn by code belong to one clip.
// `version` changes with every edit so that renderers can cache rasterisations.
class Graphics {
public:
    const std::vector<ShapeItem>& items() const { return items_; }
    bool empty() const { return items_.empty(); }
    std::uint64_t version() const { return version_; }

    void add(ShapeItem item);
    void clear();

    // Drawing helpers in the style of a vector editor's script API.
    void rect(double x, double y, double w, double h, std::optional<Color> fill,
              std::optional<Color> stroke = {}, double lineWidth = 1);
    void roundRect(double x, double y, double w, double h, double radius, std::optional<Color> fill,
                   std::optional<Color> stroke = {}, double lineWidth = 1);
    void circle(double cx, double cy, double r, std::optional<Color> fill,
                std::optional<Color> stroke = {}, double lineWidth = 1);
    void ellipse(double cx, double cy, double rx, double ry, std::optional<Color> fill,
                 std::optional<Color> stroke = {}, double lineWidth = 1);
    void triangle(Point a, Point b, Point c, std::optional<Color> fill,
                  std::optional<Color> stroke = {}, double lineWidth = 1);
    void polygon(std::vector<Point> points, std::optional<Color> fill,
                 std::optional<Color> stroke = {}, double lineWidth = 1);
    void line(double x1, double y1, double x2, double y2, Color stroke, double lineWidth = 1);

    bool hitTest(Point local) const;
    Rect bounds() const;

private:
    std::vector<ShapeItem> items_;
    std::uint64_t version_ = 0;
};

} // namespace platform
