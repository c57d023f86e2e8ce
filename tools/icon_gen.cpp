// Draws the game's icon, a top hat with a magic wand on the start screen's cream
// spotlight, as PNG files in the sizes of the hicolor icon theme:
//
//   icon_gen OUT_DIR NAME [--ico FILE] SIZE...   writes OUT_DIR/SIZExSIZE/apps/NAME.png
//
// and with --ico also a Windows icon FILE holding the sizes up to 256 (as PNG images,
// which Windows reads since Vista), for the resources of the .exe.
//
// The drawing is made on a 256-unit square and scaled, so every size is drawn sharp
// rather than resampled. Exits 1 when a file cannot be written, 2 on bad usage.

#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kDesign = 256;
constexpr double kPi = std::numbers::pi;

struct Rgb {
    double r, g, b;
};
constexpr Rgb kCream{0xEA / 255.0, 0xE1 / 255.0, 0xD4 / 255.0};
constexpr Rgb kRing{0x2A / 255.0, 0x2A / 255.0, 0x2A / 255.0};
constexpr Rgb kHat{0x15 / 255.0, 0x15 / 255.0, 0x18 / 255.0};
constexpr Rgb kBand{0xB2 / 255.0, 0x22 / 255.0, 0x22 / 255.0};
constexpr Rgb kOutline{0x0A / 255.0, 0x0A / 255.0, 0x0A / 255.0};
constexpr Rgb kWand{0xF5 / 255.0, 0xF5 / 255.0, 0xF0 / 255.0};
constexpr Rgb kStar{0xFF / 255.0, 0xD1 / 255.0, 0x4D / 255.0};

void colour(cairo_t* cr, Rgb c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Fills the current path and outlines it.
void fillOutlined(cairo_t* cr, Rgb fill, double line) {
    colour(cr, fill);
    cairo_fill_preserve(cr);
    colour(cr, kOutline);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        double angle = -kPi / 2 + i * kPi / 5;
        double radius = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

void drawIcon(cairo_t* cr) {
    // The spotlight: a dark ring around the cream disc.
    cairo_arc(cr, 128, 128, 124, 0, 2 * kPi);
    colour(cr, kRing);
    cairo_fill(cr);
    cairo_arc(cr, 128, 128, 108, 0, 2 * kPi);
    colour(cr, kCream);
    cairo_fill(cr);

    // The hat: crown, band, brim.
    roundedRect(cr, 78, 58, 100, 112, 12);
    fillOutlined(cr, kHat, 5);
    cairo_rectangle(cr, 80, 136, 96, 20);
    colour(cr, kBand);
    cairo_fill(cr);
    roundedRect(cr, 50, 164, 156, 22, 11);
    fillOutlined(cr, kHat, 5);
    // A soft shine on the crown, so the hat reads as round.
    roundedRect(cr, 92, 68, 14, 62, 7);
    colour(cr, kWand, 0.18);
    cairo_fill(cr);

    // The wand across the brim, white-tipped, with its sparkle.
    cairo_save(cr);
    cairo_translate(cr, 176, 96);
    cairo_rotate(cr, kPi / 5);
    roundedRect(cr, -7, 0, 14, 104, 5);
    fillOutlined(cr, kHat, 4);
    roundedRect(cr, -7, 0, 14, 22, 5);
    fillOutlined(cr, kWand, 4);
    cairo_restore(cr);
    star(cr, 176, 74, 30, 12);
    fillOutlined(cr, kStar, 4);
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The icon at one size as PNG file bytes; empty on failure.
std::string drawPng(int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / kDesign, size / kDesign);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    drawIcon(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::string png;
    if (cairo_surface_write_to_png_stream(surface, appendBytes, &png) != CAIRO_STATUS_SUCCESS)
        png.clear();
    cairo_surface_destroy(surface);
    return png;
}

bool writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return !bytes.empty() && out.good();
}

void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An .ico file: the header, one directory entry per image, then the PNG images.
std::string icoFile(const std::vector<std::pair<int, std::string>>& images) {
    std::string out;
    putLe(out, 0, 2); // reserved
    putLe(out, 1, 2); // an icon
    putLe(out, static_cast<std::uint32_t>(images.size()), 2);
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const auto& [size, png] : images) {
        putLe(out, size >= 256 ? 0 : static_cast<std::uint32_t>(size), 1); // 0 means 256
        putLe(out, size >= 256 ? 0 : static_cast<std::uint32_t>(size), 1);
        putLe(out, 0, 1);  // no palette
        putLe(out, 0, 1);  // reserved
        putLe(out, 1, 2);  // colour planes
        putLe(out, 32, 2); // bits per pixel
        putLe(out, static_cast<std::uint32_t>(png.size()), 4);
        putLe(out, offset, 4);
        offset += static_cast<std::uint32_t>(png.size());
    }
    for (const auto& image : images)
        out += image.second;
    return out;
}

} // namespace

int main(int argc, char** argv) {
    const char* usage = "usage: icon_gen OUT_DIR NAME [--ico FILE] SIZE...\n";
    if (argc < 4) {
        std::fputs(usage, stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    int first = 3;
    std::filesystem::path ico;
    if (std::string(argv[3]) == "--ico") {
        if (argc < 6) {
            std::fputs(usage, stderr);
            return 2;
        }
        ico = argv[4];
        first = 5;
    }
    std::vector<std::pair<int, std::string>> icoImages;
    for (int i = first; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "icon_gen: %s is not an icon size\n", argv[i]);
            return 2;
        }
        std::string folder = std::to_string(size) + "x" + std::to_string(size);
        std::filesystem::path dir = out / folder / "apps";
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        std::string png = drawPng(size);
        if (error || !writeFile(dir / (name + ".png"), png)) {
            std::fprintf(stderr, "icon_gen: cannot write %s\n", (dir / (name + ".png")).c_str());
            return 1;
        }
        if (size <= 256) icoImages.emplace_back(size, std::move(png));
    }
    if (!ico.empty() && !writeFile(ico, icoFile(icoImages))) {
        std::fprintf(stderr, "icon_gen: cannot write %s\n", ico.c_str());
        return 1;
    }
    return 0;
}
