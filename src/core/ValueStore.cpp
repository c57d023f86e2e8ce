/*
 * Keeps named values in insertion order, with a hash index for lookup. Writes go through put; the
 * typed getters use find and then std::get_if, so a key holding another type reads like a missing
 * one. Positions in index_ stay right because entries are only appended, replaced in place or
 * cleared together with the index.
 */
#include "ValueStore.h"

#include <cmath>

namespace core {

std::int32_t ValueStore::toNumber(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr double kTwoTo32 = 4294967296.0;
    double wrapped = std::fmod(std::trunc(value), kTwoTo32); // exact for whole doubles
    // fmod keeps the sign: -1 becomes 4294967295 here, and the casts below turn that back into -1.
    if (wrapped < 0) wrapped += kTwoTo32;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}

void ValueStore::set(const std::string& key, double value) {
    put(key, toNumber(value));
}

std::int32_t ValueStore::get(const std::string& key) const {
    const Value* value = find(key);
    const std::int32_t* number = value ? std::get_if<std::int32_t>(value) : nullptr;
    return number ? *number : 0;
}

void ValueStore::setList(const std::string& key, StoreList list) {
    if (list)
        put(key, std::move(list));
    else
        put(key, std::int32_t{0});
}

StoreList ValueStore::getList(const std::string& key) const {
    const Value* value = find(key);
    const StoreList* list = value ? std::get_if<StoreList>(value) : nullptr;
    return list ? *list : nullptr;
}

void ValueStore::setTexts(const std::string& key, StoreTexts texts) {
    put(key, std::move(texts));
}

StoreTexts ValueStore::getTexts(const std::string& key) const {
    const Value* value = find(key);
    const StoreTexts* texts = value ? std::get_if<StoreTexts>(value) : nullptr;
    return texts ? *texts : StoreTexts{};
}

void ValueStore::clear() {
    entries_.clear();
    index_.clear();
}

void ValueStore::put(const std::string& key, Value value) {
    // The size before appending is the new entry's position; for an existing key try_emplace
    // leaves the stored position alone.
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added)
        entries_.emplace_back(key, std::move(value));
    else
        entries_[it->second].second = std::move(value);
}

const ValueStore::Value* ValueStore::find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

} // namespace core
