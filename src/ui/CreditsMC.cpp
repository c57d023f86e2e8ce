/*
 * Lays a table of texts out as one tall column under a single clip and scrolls that clip.
 * Construction runs the whole layout: a running height moves down entry by entry, and entries_
 * keeps where each one landed. The height it ends on goes to height_, which scroll() uses to know
 * how far up to travel.
 */
#include "CreditsMC.h"

#include "TextMC.h"
#include "core/BaseClass.h"
#include "platform/Trace.h"
#include "services/Language.h"

namespace ui {

using platform::Clip;

namespace {

constexpr double kRowGap = 40;   // before every row
constexpr double kLineStep = 30; // before every entry
constexpr double kUnderHeading = 5;
constexpr double kHeadingSize = 22;
constexpr double kBlockWidth = 600;

// The translators' row: three columns that start on the same line.
constexpr std::size_t kColumnRow = 20; // rows longer than this are set in columns
constexpr std::size_t kSecondColumn = 7;
constexpr std::size_t kThirdColumn = 15;
constexpr double kColumnX = 200;

const std::string kLogo = "logo";
const std::string kLogoSymbol = "creditsLogoMC";

// Thresholds are tested from the last column back: index 6 gives -200, 7 and 14 give 0, 15 gives
// 200.
double columnX(std::size_t index) {
    if (index >= kThirdColumn) return kColumnX;
    if (index >= kSecondColumn) return 0;
    return -kColumnX;
}

// A heading: its translation (or itself), bold and larger alone on its row, else
// underlined.
std::string headingMarkup(const services::Language& language, const std::string& key, bool alone) {
    std::string text = language.checkWord(key);
    if (text.empty()) text = key;
    return alone ? "<b>" + text + "</b>" : "<u>" + text + "</u>";
}

} // namespace

CreditsMC::CreditsMC(core::BaseClass& main) : CreditsMC(main, table()) {}

CreditsMC::CreditsMC(core::BaseClass& main, const Table& rows)
    : main_(main), clip_(Clip::make("credits")) {
    layout(rows);
}

CreditsMC::~CreditsMC() {
    // The scroll repeats without end, so it has to be stopped here.
    main_.runtime.tweens.killTweensOf(clip_.get());
    clip_->removeFromParent();
}

void CreditsMC::layout(const Table& rows) {
    double p = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        const bool columns = row.size() > kColumnRow;
        // A row of exactly twenty entries gets neither columns nor this gap.
        const bool underHeadingGap = row.size() < kColumnRow;
        p += kRowGap;
        for (std::size_t w = 0; w < row.size(); ++w) {
            Entry entry;
            entry.row = static_cast<int>(r);
            entry.index = static_cast<int>(w);
            // In a first row of a heading and an empty entry, the heading sits at 70, the empty
            // entry at 70 - 40 + 30 + 5 = 65, and the next row's first entry at 135 instead of
            // 175.
            std::string text = row[w];
            // A heading followed by an empty entry pulls the next row up.
            if (text.empty() && w == 1) p -= kRowGap;
            p += kLineStep;
            if (text == kLogo) {
                entry.logo = main_.runtime.library.create(kLogoSymbol, "logo");
                if (entry.logo) {
                    entry.logo->y = p;
                    clip_->addChild(entry.logo);
                } else {
                    platform::trace("credits: no " + kLogoSymbol);
                }
                // The emptied text still gets a block below, so entry.text can be dereferenced for
                // a logo too.
                text.clear();
            }

            double x = 0;
            if (columns) {
                x = columnX(w);
                // This entry's own step is already in p, so taking seven back lands on the first
                // line: 240 - 210 = 30 below the row gap.
                if (w == kSecondColumn) p -= kLineStep * static_cast<double>(kSecondColumn);
                if (w == kThirdColumn)
                    p -= kLineStep * static_cast<double>(kThirdColumn - kSecondColumn);
                entry.text = std::make_unique<TextMC>(main_.language(), text, kBlockWidth);
            } else if (w == 0 && !text.empty()) {
                const bool alone = row.size() == 1;
                entry.text = std::make_unique<TextMC>(main_.language(),
                                                      headingMarkup(main_.language(), text, alone),
                                                      kBlockWidth, alone ? kHeadingSize : 17);
            } else {
                entry.text = std::make_unique<TextMC>(main_.language(), text, kBlockWidth);
            }
            if (underHeadingGap && w == 1) p += kUnderHeading;

            entry.at = {x, p};
            entry.text->clip->x = x;
            entry.text->clip->y = p;
            clip_->addChild(entry.text->clip);
            entries_.push_back(std::move(entry));
        }
    }
    // This is the position of the last entry placed, not its lower edge.
    height_ = p;
}

void CreditsMC::scroll() {
    platform::Tweens& tweens = main_.runtime.tweens;
    // A second call starts the scroll over instead of adding a tween to the same clip.
    tweens.killTweensOf(clip_.get());
    clip_->y = kStartY;
    platform::TweenOptions endless;
    endless.ease = platform::Ease::Linear;
    endless.repeat = -1;
    // The time is fixed, so a taller column moves faster: a height of 1000 runs from 200 to -1500,
    // 1700 units in 35 seconds.
    tweens.to(clip_, kScrollSeconds, {{platform::Prop::Y, -height_ - kRunOut}}, endless);
}

const CreditsMC::Entry* CreditsMC::entry(int row, int index) const {
    // The result points into entries_, which is filled only during construction, so it holds as
    // long as the credits do.
    for (const Entry& e : entries_)
        if (e.row == row && e.index == index) return &e;
    return nullptr;
}

} // namespace ui
