#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace translation_check {

// The parts of the check. Every problem belongs to one; a part can be left out
// (`--skip`), except File: a file that cannot be read cannot be checked.
enum class Part { File, Complete, Empty, Markup, Glyphs, Fit, Art };

// The name of a part on the command line ("complete", "art" ...); Part::File has none.
std::string_view partName(Part part);
// The part of that name; false when there is none.
bool partNamed(std::string_view name, Part& part);

// One problem: where it is (a file, a key, a key in a language) and what is wrong.
struct Problem {
    Part part;
    std::string where;
    std::string message;
};

using Problems = std::vector<Problem>;

// "key" [Language], the way every problem of a text names it.
std::string keyIn(const std::string& key, int language);
// "key", for a problem of a key in no language in particular.
std::string quotedKey(const std::string& key);
// The English name of a language number ("English", "ChineseSimplified", "Dutch"...).
std::string languageName(int language);

} // namespace translation_check
