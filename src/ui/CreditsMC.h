#pragma once

#include "platform/Clip.h"

#include <memory>
#include <string>
#include <vector>

namespace core {
class BaseClass;
}

namespace ui {

class TextMC;

// The credits: a column of headings and names laid out from a fixed table, scrolling
// upwards endlessly inside the credits pop-ups.
//
// Each row of the table is a list of texts: the first is the row's heading (a text key
// or an English heading), the rest are names (still looked up, so a key among them is
// translated). The empty text is a blank line, and "logo" puts the studio's logo in
// place of a text. A row of more than twenty entries (the translators) is set in three
// columns that start on the same line.
class CreditsMC {
public:
    using Table = std::vector<std::vector<std::string>>;

    static constexpr double kStartY = 200;       // the first heading, below the middle
    static constexpr double kScrollSeconds = 35; // one pass, at constant speed
    static constexpr double kRunOut = 500;       // how far past the end one pass goes

    // Lays out the game's table.
    explicit CreditsMC(core::BaseClass& main);
    // Lays out any table (tests use small ones).
    CreditsMC(core::BaseClass& main, const Table& table);
    ~CreditsMC();
    CreditsMC(const CreditsMC&) = delete;
    CreditsMC& operator=(const CreditsMC&) = delete;

    platform::ClipPtr clip() const { return clip_; }
    // The height of the laid-out column (where the running height ended).
    double height() const { return height_; }

    // Starts scrolling: from kStartY up to -(height + kRunOut) in kScrollSeconds, then
    // back to kStartY and again, for as long as the credits exist.
    void scroll();

    // The game's credits table.
    static const Table& table();

    // One laid-out entry: its row and index in the row, and its text block (null for
    // the logo, whose clip is `logo`).
    struct Entry {
        int row = 0;
        int index = 0;
        std::unique_ptr<TextMC> text;
        platform::ClipPtr logo;
        platform::Point at;
    };
    const std::vector<Entry>& entries() const { return entries_; }
    // The entry of a row (0-based) and index, or null.
    const Entry* entry(int row, int index) const;

private:
    void layout(const Table& table);

    core::BaseClass& main_;
    platform::ClipPtr clip_;
    std::vector<Entry> entries_;
    double height_ = 0;
};

} // namespace ui
