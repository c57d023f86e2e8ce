#pragma once

#include "Clip.h"
#include "Geometry.h"

#include <memory>
#include <string>

namespace platform {

constexpr double kDesignWidth = 800;
constexpr double kDesignHeight = 480;

enum class Quality { Low, Medium, High };

// Where the design area lies on an output of some size: scaled to fit and centred.
struct Viewport {
    double scale = 1;
    double offsetX = 0, offsetY = 0; // output pixels
    int outputWidth = 800, outputHeight = 480;

    static Viewport fit(int outputWidth, int outputHeight);
    Point toStage(Point pixel) const {
        return {(pixel.x - offsetX) / scale, (pixel.y - offsetY) / scale};
    }
    Point toPixel(Point stage) const {
        return {stage.x * scale + offsetX, stage.y * scale + offsetY};
    }
};

// Draws a display tree. The stage's coordinates are design units; everything the tree
// draws outside the design area still shows where the output is wider or taller.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const Clip& stage) = 0;
    virtual void present() = 0;
    // Writes the last rendered frame as PNG. False (with a trace line) on failure.
    virtual bool saveScreenshot(const std::string& pngPath) = 0;
    virtual void setQuality(Quality quality) = 0;
    virtual Viewport viewport() const = 0;
};

} // namespace platform
