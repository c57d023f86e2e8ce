/*
 * Draws the vector shapes of a Graphics object with cairo into a pixel image at a given scale.
 * rasterizeShapes() works out a pixel rectangle around the scaled bounds, draws the items there in
 * list order, outline first and then fill and stroke, and copies the result out with straight, not
 * premultiplied, alpha. The returned scale can be smaller than the one asked for, so callers must
 * place the image by the Raster's own scale and offset. Input that cannot be drawn gives back an
 * untouched Raster.
 */
#include "ShapeRasterizer.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Sharp polygon corners are mitred up to this ratio of miter length to line width,
// so a stroke reaches at most twice its width beyond a corner.
constexpr double kMiterLimit = 4;
constexpr int kEdgePixels = 2; // room for antialiased edges

void setColor(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, c.r(), c.g(), c.b(), std::clamp(c.alpha, 0.0, 1.0));
}

void addRoundRect(cairo_t* cr, const ShapeItem& s) {
    // Half the shorter side is the largest radius that fits: in a 40 by 10 box a radius of 8
    // becomes 5.
    double r = std::clamp(s.radius, 0.0, std::min(s.width, s.height) / 2);
    if (r <= 0) {
        cairo_rectangle(cr, s.x, s.y, s.width, s.height);
        return;
    }
    constexpr double quarter = std::numbers::pi / 2;
    double l = s.x, t = s.y, rt = s.x + s.width, b = s.y + s.height;
    // Starts without a current point, so no line runs in from an earlier one. The arcs go
    // clockwise on screen from the top right corner, and cairo joins each to the next with a
    // straight side.
    cairo_new_sub_path(cr);
    cairo_arc(cr, rt - r, t + r, r, -quarter, 0);
    cairo_arc(cr, rt - r, b - r, r, 0, quarter);
    cairo_arc(cr, l + r, b - r, r, quarter, 2 * quarter);
    cairo_arc(cr, l + r, t + r, r, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

void addEllipse(cairo_t* cr, const ShapeItem& s) {
    // A zero scale would put the context into an error state that cairo does not leave, and the
    // later items would be lost too.
    if (s.rx <= 0 || s.ry <= 0) return;
    // The scale applies to the path only; the stroke is drawn in the caller's space.
    cairo_save(cr);
    cairo_translate(cr, s.x, s.y);
    cairo_scale(cr, s.rx, s.ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Adds the item's outline to the path; false for an item with nothing to fill.
bool addPath(cairo_t* cr, const ShapeItem& s) {
    switch (s.kind) {
    case ShapeItem::Kind::Rect:
        cairo_rectangle(cr, s.x, s.y, s.width, s.height);
        return true;
    case ShapeItem::Kind::RoundRect:
        addRoundRect(cr, s);
        return true;
    case ShapeItem::Kind::Ellipse:
        addEllipse(cr, s);
        return true;
    case ShapeItem::Kind::Polygon:
        if (s.points.size() < 2) return false;
        cairo_move_to(cr, s.points.front().x, s.points.front().y);
        for (std::size_t i = 1; i < s.points.size(); ++i)
            cairo_line_to(cr, s.points[i].x, s.points[i].y);
        cairo_close_path(cr);
        return true;
    case ShapeItem::Kind::Line:
        cairo_move_to(cr, s.x, s.y);
        cairo_line_to(cr, s.x2, s.y2);
        // The path is there for the stroke, but a line has no area, so drawItem() must skip the
        // fill.
        return false;
    }
    return false;
}

void drawItem(cairo_t* cr, const ShapeItem& s) {
    if (!s.fill && !s.stroke) return;
    cairo_new_path(cr);
    bool closed = addPath(cr, s);
    if (s.fill && closed) {
        setColor(cr, *s.fill);
        cairo_fill_preserve(cr);
    }
    if (s.stroke) {
        double width = s.lineWidth;
        if (width <= 0) { // a hairline: one output pixel whatever the scale
            double dx = 1, dy = 1;
            // At scales 2 and 4 one pixel is 0.5 by 0.25 units, and the smaller, 0.25, is taken.
            cairo_device_to_user_distance(cr, &dx, &dy);
            width = std::min(std::abs(dx), std::abs(dy));
        }
        cairo_set_line_width(cr, width);
        setColor(cr, *s.stroke);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

double widestStroke(const Graphics& graphics) {
    double widest = 0;
    for (const ShapeItem& s : graphics.items())
        if (s.stroke) widest = std::max(widest, s.lineWidth);
    return widest;
}

std::uint32_t unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 0) return 0;
    if (a == 255) return p;
    auto channel = [&](int shift) {
        std::uint32_t c = (p >> shift) & 0xFF;
        // Adding a / 2 rounds to nearest: alpha 128 with channel 64 gives (16320 + 64) / 128 =
        // 128. The cap at 255 keeps a larger value from spilling into the next channel.
        return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
    };
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

} // namespace

Raster rasterizeShapes(const Graphics& graphics, double scaleX, double scaleY, bool antialias) {
    Raster out;
    Rect bounds = graphics.bounds();
    if (graphics.empty() || bounds.empty() || !(scaleX > 0) || !(scaleY > 0)) return out;
    double margin = 1.5 * widestStroke(graphics);
    double extentX = bounds.width + 2 * margin, extentY = bounds.height + 2 * margin;
    if (!std::isfinite(extentX) || !std::isfinite(extentY) || !std::isfinite(bounds.x) ||
        !std::isfinite(bounds.y))
        return out;
    // Leaves out the edge pixels on both sides and two more, which floor and ceil below can add.
    // Each axis is shrunk on its own, so a long thin shape keeps its full scale across.
    constexpr double room = kMaxTextureSize - 2 * kEdgePixels - 2;
    if (extentX * scaleX > room) scaleX = room / std::max(extentX, 1e-9);
    if (extentY * scaleY > room) scaleY = room / std::max(extentY, 1e-9);

    // With bounds.x 10, no stroke and scale 2, x0 is 20 - 2 = 18; the shape's left edge lands on
    // pixel 2 and out.left is 9.
    double x0 = std::floor((bounds.x - margin) * scaleX) - kEdgePixels;
    double y0 = std::floor((bounds.y - margin) * scaleY) - kEdgePixels;
    double x1 = std::ceil((bounds.right() + margin) * scaleX) + kEdgePixels;
    double y1 = std::ceil((bounds.bottom() + margin) * scaleY) + kEdgePixels;
    int width = static_cast<int>(std::min<double>(x1 - x0, kMaxTextureSize));
    int height = static_cast<int>(std::min<double>(y1 - y0, kMaxTextureSize));
    if (width <= 0 || height <= 0) return out;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return out;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, kMiterLimit);
    // cairo applies the last transform first: points are scaled, then moved by whole pixels.
    // Swapped, the offset would be scaled as well.
    cairo_translate(cr, -x0, -y0);
    cairo_scale(cr, scaleX, scaleY);
    for (const ShapeItem& item : graphics.items())
        drawItem(cr, item);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    out.width = width;
    out.height = height;
    out.scaleX = scaleX;
    out.scaleY = scaleY;
    out.left = x0 / scaleX;
    out.top = y0 / scaleY;
    out.pixels.resize(static_cast<std::size_t>(width) * height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // A cairo row may take more bytes than its pixels need, so rows are found by stride, while
        // the output is packed.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{y} * stride);
        for (int x = 0; x < width; ++x)
            out.pixels[static_cast<std::size_t>(y) * width + x] = unpremultiply(row[x]);
    }
    cairo_surface_destroy(surface);
    out.bleedEdges();
    return out;
}

} // namespace platform
