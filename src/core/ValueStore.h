#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace core {

// A list value of the status store, held by reference: the store and whoever handed it
// the list share one vector, so later changes to that vector are part of the store.
using StoreList = std::shared_ptr<std::vector<int>>;
// A list of texts in the status store (a name the player typed), held by value.
using StoreTexts = std::vector<std::string>;

// A named value store: an ordered list of [key, value] pairs with each key at most once.
// Keys are compared exactly (case matters). A value is a 32-bit signed whole number or,
// in the status store, a list. Writing an existing key replaces its value where it is;
// a new key goes to the end. A missing key reads 0. Keys the game no longer uses stay
// and are written back with the rest. A status value may also be a list of texts.
class ValueStore {
public:
    using Value = std::variant<std::int32_t, StoreList, StoreTexts>;
    using Entry = std::pair<std::string, Value>;

    // Stores the number as a whole number (see toNumber).
    void set(const std::string& key, double value = 1);
    // 0 when the key is missing or holds a list.
    std::int32_t get(const std::string& key) const;

    // Stores the list itself, not a copy. A null list stores the number 0.
    void setList(const std::string& key, StoreList list);
    // Null when the key is missing or holds a number; callers read null as 0.
    StoreList getList(const std::string& key) const;

    void setTexts(const std::string& key, StoreTexts texts);
    // Empty when the key is missing or holds no texts.
    StoreTexts getTexts(const std::string& key) const;

    bool has(const std::string& key) const { return index_.count(key) != 0; }
    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear();

    // How a number becomes a stored value: the fraction is cut toward zero (12.7 -> 12,
    // -0.5 -> 0), NaN and the infinities give 0, and whole numbers outside the int32
    // range wrap modulo 2^32 as a 32-bit integer conversion does (2^31 -> -2^31,
    // 2^32 + 5 -> 5).
    static std::int32_t toNumber(double value);

private:
    void put(const std::string& key, Value value);
    const Value* find(const std::string& key) const;

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_; // key -> position in entries_
};

} // namespace core
