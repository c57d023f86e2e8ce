#pragma once

#include "Problem.h"
#include "services/LanguageTable.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace translation_check {

// One TRANSLATION element of a translation file.
struct Entry {
    std::string key;
    std::size_t index = 0; // its place in the file, from 0
    // The text of each language number whose element is there, empty ones too (the game
    // reads an empty element as no text); nothing where the element is missing.
    std::array<std::optional<std::string>, services::kLanguageSlots> texts;
};

// The entries of a translation file in file order, read the way the game reads them
// (text found by element name, nested elements' text included).
struct TranslationFile {
    std::string name; // the file name, for messages
    std::vector<Entry> entries;
};

// Reads a translation file. What is wrong with its structure goes to `problems`: a
// file that is not XML (then nothing is returned), entries without a key, keys given
// twice, elements that are no language, markup written as XML elements, and entries
// after the first 1000, which the game never reads.
std::optional<TranslationFile> readTranslationFile(const std::string& path, Problems& problems);

} // namespace translation_check
