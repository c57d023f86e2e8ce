#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cue_check {

// A place where the game plays a sound cue named by a string literal.
struct CueUse {
    std::string file;
    int line = 0;
    std::string name;
    // The literal ends right before a "+": it is a base name, and the cue played is
    // one of its numbered variants ("Woosh" + n plays Woosh1, Woosh2, ...).
    bool variants = false;
};

// The cue uses in one source text: calls of playSound, playClip, playRadio,
// playAmbient and playEffect (as free functions or members) whose first argument
// starts with a string literal. Comments, string and character literals are skipped,
// so a call written inside them does not count; an argument that is not a literal
// (a variable, a built name) cannot be checked and is not reported.
std::vector<CueUse> scanCueUses(std::string_view source, const std::string& file);

// The cue uses of every .cpp and .h file below a folder, in path order.
std::vector<CueUse> scanSourceTree(const std::string& folder);

// True when the cue list has what a use plays: the very name, or for variants at
// least one cue that is the base name followed by digits only.
bool cueListed(const CueUse& use, const std::set<std::string>& cues);

// The cues of a cue list file (assets/sounds/cues.json) and their files, by name;
// empty with `error` set when the file cannot be read or is not a cue list.
std::map<std::string, std::string> readCueFiles(const std::string& path, std::string& error);

} // namespace cue_check
