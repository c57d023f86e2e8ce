#include "ScreenHandler.h"

#include "platform/Trace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace core {

namespace {

enum class Edge { None, Low, High };

// An anchor pins an item to the low or high edge of each axis, or leaves that axis alone.
struct Anchor {
    std::string_view name;
    Edge horizontal;
    Edge vertical;
};

constexpr std::array kAnchors{
    Anchor{"up_right", Edge::High, Edge::Low},  Anchor{"up_left", Edge::Low, Edge::Low},
    Anchor{"down_left", Edge::Low, Edge::High}, Anchor{"down", Edge::None, Edge::High},
    Anchor{"up", Edge::None, Edge::Low},        Anchor{"right", Edge::High, Edge::None},
};

const Anchor* findAnchor(std::string_view name) {
    for (const Anchor& anchor : kAnchors)
        if (anchor.name == name) return &anchor;
    return nullptr;
}

// The visible span of one axis in design units is [-extra, size + extra]; the item sits
// `inset` inside it.
double pin(Edge edge, double current, double size, double extra, double inset) {
    switch (edge) {
    case Edge::Low:
        return -extra + inset;
    case Edge::High:
        return size + extra - inset;
    case Edge::None:
        break;
    }
    return current;
}

struct Caps {
    double desktop, iosNarrow, phone;
};

constexpr Caps capsFor(ScreenHandler::Use use) {
    return use == ScreenHandler::Use::Size ? Caps{1.9, 1.2, 1.0} : Caps{2.2, 1.3, 1.0};
}

// A screen that reports no usable size is laid out as if it showed exactly the design area.
bool usableSize(double width, double height) {
    if (width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height)) return true;
    platform::trace("ScreenHandler: the screen reports no usable size, laying out for the "
                    "design area");
    return false;
}

// Full screen and phones show world around the design area; a desktop window shows only it.
bool edgeLayout(const ScreenInfo& info) {
    return info.fullScreen || info.platform >= 1;
}

} // namespace

double ScreenHandler::fitRatio(double width, double height, double designWidth,
                               double designHeight) {
    return std::min(width / designWidth, height / designHeight);
}

double ScreenHandler::cap(const ScreenInfo& info, Use use, double ratio) {
    const Caps caps = capsFor(use);
    double limit = caps.phone;
    if (info.platform == 0) {
        limit = caps.desktop;
    } else if (info.platform == 2 &&
               info.fullWidth / info.stageWidth <= info.fullHeight / info.stageHeight) {
        limit = caps.iosNarrow;
    }
    return std::min(ratio, limit);
}

double ScreenHandler::scaleFor(double v, double correction) {
    const double c = std::clamp(correction, 0.0, 1.0);
    return 1 / (1 + (v - 1) * c);
}

double ScreenHandler::sizeScale(const ScreenInfo& info, double correction) {
    if (!info.fullScreen) return 1;
    if (!usableSize(info.fullWidth, info.fullHeight) ||
        !usableSize(info.stageWidth, info.stageHeight))
        return 1;
    const double r = fitRatio(info.fullWidth, info.fullHeight, info.stageWidth, info.stageHeight);
    return scaleFor(cap(info, Use::Size, r), correction);
}

ScreenHandler::Placement ScreenHandler::placement(const ScreenInfo& info, const std::string& place,
                                                  double x, double y, double correction,
                                                  double margin) {
    const Anchor* anchor = findAnchor(place);
    if (!edgeLayout(info)) {
        // A desktop window shows exactly the design area.
        if (anchor) {
            x = pin(anchor->horizontal, x, kDesignWidth, 0, margin);
            y = pin(anchor->vertical, y, kDesignHeight, 0, margin);
        }
        return {x, y, 1};
    }
    double w = kDesignWidth, h = kDesignHeight;
    if (usableSize(info.fullWidth, info.fullHeight)) {
        w = std::max(info.fullWidth, info.fullHeight); // worked out for the screen held wide
        h = std::min(info.fullWidth, info.fullHeight);
    }
    const double r = fitRatio(w, h, kDesignWidth, kDesignHeight);
    const double v = cap(info, Use::Place, r);
    if (anchor) {
        const double extraX = (w / r - kDesignWidth) * 0.5;
        const double extraY = (h / r - kDesignHeight) * 0.5;
        const double inset = margin / v;
        x = pin(anchor->horizontal, x, kDesignWidth, extraX, inset);
        y = pin(anchor->vertical, y, kDesignHeight, extraY, inset);
    }
    return {x, y, scaleFor(v, correction)};
}

void ScreenHandler::setSize(const ScreenInfo& info, platform::Clip& item, double correction) {
    const double scale = sizeScale(info, correction);
    item.scaleX = scale;
    item.scaleY = scale;
}

void ScreenHandler::setPlace(const ScreenInfo& info, platform::Clip* item, const std::string& place,
                             double correction, double margin) {
    if (!item) return;
    const Placement p = placement(info, place, item->x, item->y, correction, margin);
    item->x = p.x;
    item->y = p.y;
    item->scaleX = p.scale;
    item->scaleY = p.scale;
}

} // namespace core
