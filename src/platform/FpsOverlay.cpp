/*
 * Builds a clip with a background bar and one line of text, and rewrites that text from FrameStats
 * when it is due. The constructor fixes the tree that update and text() rely on: the text clip is
 * child 0.
 */
#include "FpsOverlay.h"

namespace platform {

namespace {
constexpr double kX = 4, kY = 454;
constexpr double kWidth = 420, kHeight = 22;
constexpr double kPadding = 4;
constexpr double kTextSize = 13;
constexpr Color kBackground{0x000000, 0.7};
constexpr Color kTextColor{0x7CFC00, 1};
} // namespace

FpsOverlay::FpsOverlay() : clip_(Clip::make("fpsOverlay")) {
    clip_->x = kX;
    clip_->y = kY;
    clip_->graphics().rect(0, 0, kWidth, kHeight, kBackground);
    ClipPtr line = Clip::make("line");
    line->x = kPadding;
    line->y = kPadding / 2;
    clip_->addChild(line);
    TextField& field = line->makeTextField();
    field.font = "sans";
    field.size = kTextSize;
    field.color = kTextColor;
    field.width = kWidth - 2 * kPadding;
    field.height = kHeight;
    field.multiline = false;
}

bool FpsOverlay::update(const FrameStats& stats, double now) {
    // A negative lastUpdate_ means no update yet, so the first call goes through at once.
    if (lastUpdate_ >= 0 && now - lastUpdate_ < kRefreshSeconds) return false;
    lastUpdate_ = now;
    std::string line = stats.summary();
    TextField& field = *clip_->childAt(0)->textField();
    // An equal line still uses up the period, because lastUpdate_ is already set.
    if (line == field.text()) return false;
    field.setText(std::move(line));
    return true;
}

} // namespace platform
