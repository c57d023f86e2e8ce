/*
 * Turns one JSON shape object into a ShapeItem, passing every problem it finds to the Report.
 * readShape first settles the single kind key, lets readNumbers check the geometry array, then
 * reads the style keys, and only after that copies the numbers into the item. Most errors do not
 * stop the reading, so one pass can list several problems. Success is judged at the end by whether
 * the report's count has grown.
 */
#include "ContentReader.h"

#include <array>

namespace platform {

using content::Fields;
using content::Json;
using content::Report;

namespace {

constexpr std::array<const char*, 5> kShapeKinds = {"rect", "circle", "ellipse", "poly", "line"};

// The numbers of a shape's geometry, checked against what the kind needs.
std::optional<std::vector<double>> readNumbers(const std::string& kind, const Json& value,
                                               const Report& report) {
    const char* usage = kind == "rect"      ? "[x, y, width, height]"
                        : kind == "circle"  ? "[centreX, centreY, radius]"
                        : kind == "ellipse" ? "[centreX, centreY, radiusX, radiusY]"
                        : kind == "line"    ? "[x1, y1, x2, y2]"
                                            : "[x1, y1, x2, y2, x3, y3, ...] (3 points or more)";
    std::vector<double> numbers;
    // Elements that are not numbers are dropped here, and the comparison with value.size() below
    // catches the gap: [0, 0, "a", 10] gives 3 numbers for 4 elements and is refused.
    if (value.is_array())
        for (const Json& n : value)
            if (n.is_number()) numbers.push_back(n.get<double>());
    std::size_t size = numbers.size();
    bool fits = value.is_array() && size == value.size() &&
                (kind == "circle" ? size == 3
                 : kind == "poly" ? size >= 6 && size % 2 == 0
                                  : size == 4);
    if (!fits) {
        report("\"" + kind + "\" must be " + usage + ", not " + content::shortText(value));
        return {};
    }
    return numbers;
}

} // namespace

bool readShape(const Json& def, const Report& report, ShapeItem& out) {
    if (!def.is_object()) {
        report("a shape is an object like {\"rect\": [0, 0, 10, 10], \"fill\": \"#FFFFFF\"}");
        return false;
    }
    Fields fields(def, report);
    std::vector<std::string> kinds;
    for (const char* kind : kShapeKinds)
        if (fields.has(kind)) kinds.emplace_back(kind);
    // With two kinds present there would be no telling which geometry to use, so nothing further
    // is read. A third kind is not named in the message.
    if (kinds.size() != 1) {
        report(kinds.empty()
                   ? "a shape needs one of \"rect\", \"circle\", \"ellipse\", \"poly\" or \"line\""
                   : "a shape has one kind, not both \"" + kinds[0] + "\" and \"" + kinds[1] +
                         "\"");
        return false;
    }
    const std::string& kind = kinds[0];
    // Taken before the geometry is read, so that errors in the numbers and the style both make the
    // final comparison fail, while errors already in the report do not.
    std::size_t before = report.count();
    std::optional<std::vector<double>> n = readNumbers(kind, *fields.value(kind), report);

    if (kind == "line") {
        if (fields.value("fill")) report("a line is drawn by its \"stroke\"; it has no \"fill\"");
        // A line without a usable "stroke" still gets one, in black.
        out.stroke = fields.color("stroke").value_or(Color{0x000000, 1});
    } else {
        out.fill = fields.color("fill");
        out.stroke = fields.color("stroke");
        // Asks for the keys rather than the parsed colours, so a "fill" that is present but gives
        // no colour is not also called missing.
        if (!fields.has("fill") && !fields.has("stroke"))
            report("a shape needs a \"fill\", a \"stroke\" or both");
    }
    out.lineWidth = fields.number("lineWidth").value_or(1);
    if (out.lineWidth <= 0) report("\"lineWidth\" must be above 0");
    double radius = kind == "rect" ? fields.number("radius").value_or(0) : 0;
    fields.reportUnknownKeys();
    // Bad geometry ends the work only here, after the style keys have had their check. The code
    // below indexes v without looking at its size and relies on readNumbers for that.
    if (!n) return false;

    const std::vector<double>& v = *n;
    if (kind == "rect") {
        out.kind = radius > 0 ? ShapeItem::Kind::RoundRect : ShapeItem::Kind::Rect;
        out.x = v[0], out.y = v[1], out.width = v[2], out.height = v[3];
        out.radius = radius;
        if (v[2] < 0 || v[3] < 0) report("a rect's width and height must not be negative");
        if (radius < 0) report("\"radius\" must not be negative");
    } else if (kind == "circle" || kind == "ellipse") {
        out.kind = ShapeItem::Kind::Ellipse;
        out.x = v[0], out.y = v[1];
        // A circle is kept as an ellipse with equal radii: [50, 40, 10] gives centre (50, 40) and
        // rx = ry = 10.
        out.rx = v[2], out.ry = kind == "circle" ? v[2] : v[3];
        if (out.rx < 0 || out.ry < 0) report("a radius must not be negative");
    } else if (kind == "line") {
        out.kind = ShapeItem::Kind::Line;
        out.x = v[0], out.y = v[1], out.x2 = v[2], out.y2 = v[3];
    } else {
        out.kind = ShapeItem::Kind::Polygon;
        // Points are appended, so the caller must pass an item that has none yet.
        for (std::size_t i = 0; i + 1 < v.size(); i += 2)
            out.points.push_back({v[i], v[i + 1]});
    }
    // On false, `out` may already be partly filled.
    return report.count() == before;
}

} // namespace platform
