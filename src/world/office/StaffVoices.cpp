// How the office staff speak: a line with a moving mouth and a balloon, and the toastie
// lunch that ends, two seconds after it began, in the toastie's own lunch line.
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "platform/Trace.h"
#include "services/Sounds.h"

#include <array>
#include <cctype>
#include <string_view>

namespace engine {

namespace {

// How a speaker talks: the mouth's strength and, for the few who always speak from the
// same place, the balloon's side and offset.
struct Speaker {
    std::string_view name;
    double strength;
    std::string_view side; // empty: the side the caller passes
    double x = 0;
    double y = -180;
};

constexpr std::array kSpeakers = {
    Speaker{"Selwyk", 2, {}},
    Speaker{"Selwyk_end", 2, "right", -50, -150},
    Speaker{"Selwyk_support", 2, "right", 50, -150},
    Speaker{"Brannik", 3, {}},
    Speaker{"Brannik_end", 3, "left", 100, -150},
    Speaker{"Ilvana", 2, {}},
    Speaker{"Vostrel", 0.5, {}},
};

// Pervin, "none" and anyone not listed.
constexpr Speaker kAnyoneElse{"none", 1, {}};

const Speaker& speaker(std::string_view name) {
    for (const Speaker& s : kSpeakers)
        if (s.name == name) return s;
    return kAnyoneElse;
}

// What a toastie makes its eater say: the voice line's suffix and the balloon's key.
struct LunchLine {
    int toastie;
    std::string_view suffix;
    std::string_view balloon;
};

constexpr std::array kLunchLines = {
    LunchLine{71, "_lunch_Cheese", "lunch_line1"},
    LunchLine{72, "_lunch_Yummy", "lunch_line4"},
    LunchLine{73, "_lunch_Favorite", "lunch_line3"},
    LunchLine{74, "_lunch_Shrimp", "lunch_line2"},
};

const LunchLine* lunchLine(int toastie) {
    for (const LunchLine& line : kLunchLines)
        if (line.toastie == toastie) return &line;
    return nullptr;
}

// The side the staff member's own desk view speaks from.
std::string lunchSide(std::string_view name) {
    if (name == "Brannik") return "left";
    if (name == "Ilvana" || name == "Pervin") return "right";
    return "mid";
}

std::string lunchKey(std::string_view name) {
    std::string key;
    for (const char c : name)
        key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return key + "_lunch";
}

constexpr int kFirstToastie = 71;
constexpr int kLastToastie = 74;
constexpr double kChewSeconds = 2;

} // namespace

void wereld1::talkNow(const platform::ClipPtr& hoofd, const std::string& txt,
                      const std::string& richting, const std::string& prater) {
    if (!attached() || !hoofd) return;
    const Speaker& who = speaker(prater);
    if (const platform::ClipPtr mond = hoofd->childPtr("mond"))
        objects->talk(mond, txt, false, 1, who.strength);
    const std::string side = who.side.empty() ? richting : std::string(who.side);
    unitEngine()->makeWolk(txt, 1, who.x, who.y, side);
}

void wereld1::stopKauwen(const platform::ClipPtr& hoofd, const std::string& name, int num) {
    if (!attached()) return;
    if (hoofd) hoofd->gotoAndStop(1);
    unitEngine()->sounds().stopRadio();
    objects->talking = false;

    const LunchLine* line = lunchLine(num);
    if (!line) {
        platform::trace("stopKauwen: no lunch line for item " + std::to_string(num));
        return;
    }
    if (hoofd) {
        if (const platform::ClipPtr mond = hoofd->childPtr("mond"))
            objects->talk(mond, name + std::string(line->suffix), false, 1, speaker(name).strength);
    }
    unitEngine()->makeWolk(std::string(line->balloon), 1, 0, -180, lunchSide(name));
}

bool wereld1::feedToastie(const platform::ClipPtr& hoofd, const std::string& name,
                          int selectedNum) {
    if (!attached() || selectedNum < kFirstToastie || selectedNum > kLastToastie) return false;
    const std::string key = lunchKey(name);
    if (unitEngine()->getStatus(key) != 0) return false;

    later(kChewSeconds, [this, hoofd, name, selectedNum] { stopKauwen(hoofd, name, selectedNum); });
    unitEngine()->useItem();
    unitEngine()->makeStatus(key);
    unitEngine()->sounds().playRadio(name == "Ilvana" ? "Ilvana_Munching" : "Munching_Sounds", 1);
    objects->talking = true;
    if (hoofd) hoofd->gotoAndStop(2);
    return true;
}

} // namespace engine
