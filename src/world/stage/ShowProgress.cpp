// The show's counter of acts: how a trick is won and how the act selection clears the
// tricks for a fresh performance.
#include "ShowProgress.h"

#include "engine/UnitEngine.h"
#include "engine/wereld1.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::stage {

namespace {

constexpr int kPodium = 10;

// Every status a trick writes, cleared by a choice in the act selection. The show's own
// course ("bimlow_win", "cards_used", "first_level", "last_level", "end_bimlow",
// "usb_in") stays.
constexpr const char* kTrickStatuses[] = {
    "bimlow_shows_cards", "boxes_win",        "tijger_win",
    "spullen_step",       "swords_win",       "pheasant_win",
    "mammoth_end",        "bimlow_in_water",  "bimlow_out_water",
    "sleutels_water",     "spiegel_end",      "spiegel_started",
    "spiegel_step",       "spiegel_selected", "wisselaar_win",
    "pigeon_sing",        "pigeon_fat",       "pigeon_win",
    "pigeon_nummer",      "bimlow_gat",       "win",
    "lampen_win",         "tellen_frame",     "tellen_stap",
    "balloon_frame",      "card_step",        "dieren_step",
    "dieren_beurten",     "wisselaar_lijf",   "wisselaar_benen",
    "wisselaar_hoofd",    "wisselaar_arm1",   "wisselaar_arm2",
};

} // namespace

void winNow(wereld1& world) {
    if (!world.attached()) return;
    UnitEngine& engine = *world.unitEngine();
    engine.moveRoom(kPodium);
    engine.makeStatus("win", 1);
}

void resetAllLevels(wereld1& world) {
    if (!world.attached()) return;
    UnitEngine& engine = *world.unitEngine();
    for (const char* key : kTrickStatuses)
        engine.makeStatus(key, 0);
    engine.makeStatusArray("pigeon_notes", std::make_shared<std::vector<int>>());
    const auto numbered = [&engine](const std::string& base, int first, int last) {
        for (int n = first; n <= last; ++n)
            engine.makeStatus(base + std::to_string(n), 0);
    };
    numbered("wisselaar_lamp", 1, 4);
    numbered("hat_fallen", 2, 6);
    numbered("ketting", 1, 3);
    for (int lamp : {11, 12, 13, 21, 22, 23, 31, 32, 33})
        engine.makeStatus("lamp_on" + std::to_string(lamp), 0);
}

} // namespace engine::stage
