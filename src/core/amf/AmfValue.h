#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace core::amf {

struct Array;
struct Object;
using ArrayPtr = std::shared_ptr<Array>;
using ObjectPtr = std::shared_ptr<Object>;

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};

// One value of the AMF 3 data model, as far as the save record needs it. Arrays and
// objects are held by shared pointers: two places holding the same pointer are one
// value, written once and referenced after that.
using Value = std::variant<Undefined, Null, bool, std::int32_t, double, std::string, ArrayPtr,
                           ObjectPtr>;

// An AMF array: a dense part and an associative part (name -> value, in order).
struct Array {
    std::vector<Value> dense;
    std::vector<std::pair<std::string, Value>> associative;
};

// An anonymous dynamic object: sealed members named by its traits, then dynamic
// members. The save record is one such object with six dynamic members.
struct Object {
    std::string className; // empty: anonymous
    bool dynamic = true;
    std::vector<std::pair<std::string, Value>> members; // sealed first, then dynamic
    int sealedCount = 0;

    const Value* member(const std::string& name) const {
        for (const auto& [n, v] : members)
            if (n == name) return &v;
        return nullptr;
    }
};

inline ArrayPtr makeArray(std::vector<Value> dense = {}) {
    auto a = std::make_shared<Array>();
    a->dense = std::move(dense);
    return a;
}
inline ObjectPtr makeObject() { return std::make_shared<Object>(); }

} // namespace core::amf
