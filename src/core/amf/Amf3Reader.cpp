#include "core/amf/Amf3Reader.h"

#include "core/amf/Amf3Format.h"
#include "platform/BitCast.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core::amf {

namespace {

using format::Marker;

// A count read from the input is checked against the bytes left before anything is made
// for it, but space reserved up front is capped as well: a container still being read
// must not hold much more memory than the bytes it has used so far.
constexpr std::size_t kReserveCap = 256;

// Strings one decode may produce, copies made through references included. A short input
// could otherwise repeat a reference to a long string into gigabytes.
std::size_t stringBudget(std::size_t inputSize) {
    return std::max<std::size_t>(std::size_t{64} << 20, inputSize * 16);
}

std::string describeMarker(std::uint8_t m) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", m);
    return hex;
}

class Reader {
public:
    explicit Reader(std::string_view in) : in_(in), budget_(stringBudget(in.size())) {}

    // Reads one value into out; height receives its nesting height (0 for a scalar).
    // depth is the number of arrays and objects around it.
    bool value(Value& out, int& height, int depth);

    std::size_t position() const { return pos_; }
    const std::string& error() const { return error_; }

    // Frees everything read so far, cycles included (after a failure nobody else holds it).
    void releaseAll() {
        for (auto& entry : objects_)
            releaseGraph(entry.value);
    }

private:
    struct Entry {
        Value value;
        int height = 0; // 0 while still being read: a reference back to it closes a cycle
    };
    struct Traits {
        std::string_view className;
        std::vector<std::string_view> sealed;
        bool dynamic = false;
    };

    std::size_t left() const { return in_.size() - pos_; }
    bool fail(const std::string& what);
    bool tooDeep();
    bool byte(std::uint8_t& b);
    bool u29(std::uint32_t& v);
    bool integer(Value& out);
    bool real(Value& out);
    bool text(std::string_view& s);
    bool copy(std::string_view s, std::string& out);
    bool string(std::string& out) {
        std::string_view s;
        return text(s) && copy(s, out);
    }
    bool reference(std::uint32_t index, Value& out, int& height);
    bool array(Value& out, int& height, int depth);
    bool object(Value& out, int& height, int depth);
    bool traits(std::uint32_t header, std::size_t& index);
    std::size_t enter(Value container);
    bool finish(std::size_t slot, int height, int& outHeight);

    std::string_view in_;
    std::size_t pos_ = 0;
    std::size_t budget_;
    std::vector<std::string_view> strings_; // views into in_
    std::vector<Entry> objects_;            // arrays and objects, in reading order
    std::vector<Traits> traits_;
    std::string error_;
};

bool Reader::fail(const std::string& what) {
    if (error_.empty()) error_ = "byte " + std::to_string(pos_) + ": " + what;
    return false;
}

bool Reader::tooDeep() {
    return fail("arrays and objects nest deeper than " + std::to_string(format::kMaxNesting) +
                " levels");
}

bool Reader::value(Value& out, int& height, int depth) {
    height = 0;
    std::uint8_t m = 0;
    if (!byte(m)) return false;
    switch (static_cast<Marker>(m)) {
    case Marker::Undefined:
        out = Undefined{};
        return true;
    case Marker::Null:
        out = Null{};
        return true;
    case Marker::False:
        out = false;
        return true;
    case Marker::True:
        out = true;
        return true;
    case Marker::Integer:
        return integer(out);
    case Marker::Double:
        return real(out);
    case Marker::String: {
        std::string s;
        if (!string(s)) return false;
        out = std::move(s);
        return true;
    }
    case Marker::Array:
        return array(out, height, depth);
    case Marker::Object:
        return object(out, height, depth);
    case Marker::XmlDocument:
    case Marker::Date:
    case Marker::Xml:
    case Marker::ByteArray:
    case Marker::VectorInt:
    case Marker::VectorUint:
    case Marker::VectorDouble:
    case Marker::VectorObject:
    case Marker::Dictionary:
        --pos_;
        return fail("type marker " + describeMarker(m) +
                    " (XML, date, byte array, vector or dictionary) is not supported");
    }
    --pos_;
    return fail("unknown type marker " + describeMarker(m));
}

bool Reader::byte(std::uint8_t& b) {
    if (pos_ >= in_.size()) return fail("the data ends in the middle of a value");
    b = static_cast<std::uint8_t>(in_[pos_++]);
    return true;
}

// Up to three bytes of seven bits (high bit: more follows), then a full fourth byte.
bool Reader::u29(std::uint32_t& v) {
    v = 0;
    std::uint8_t b = 0;
    for (int i = 0; i < 3; ++i) {
        if (!byte(b)) return false;
        v = v << 7 | (b & 0x7Fu);
        if ((b & 0x80) == 0) return true;
    }
    if (!byte(b)) return false;
    v = v << 8 | b;
    return true;
}

bool Reader::integer(Value& out) {
    std::uint32_t v = 0;
    if (!u29(v)) return false;
    // 29-bit two's complement: bit 28 is the sign.
    const auto i = static_cast<std::int32_t>(v);
    out = (v & 0x10000000) != 0 ? i - (1 << 29) : i;
    return true;
}

bool Reader::real(Value& out) {
    if (left() < 8) return fail("the data ends in the middle of a double");
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = bits << 8 | static_cast<std::uint8_t>(in_[pos_++]);
    out = platform::bitCast<double>(bits);
    return true;
}

// A string without its marker: inline (entering the table unless empty) or a reference.
bool Reader::text(std::string_view& s) {
    std::uint32_t header = 0;
    if (!u29(header)) return false;
    const std::uint32_t n = header >> 1;
    if ((header & 1) == 0) {
        if (n >= strings_.size())
            return fail("string reference " + std::to_string(n) + " but only " +
                        std::to_string(strings_.size()) + " strings came before");
        s = strings_[n];
        return true;
    }
    if (n > left())
        return fail("a string of " + std::to_string(n) + " bytes but only " +
                    std::to_string(left()) + " bytes are left");
    s = in_.substr(pos_, n);
    pos_ += n;
    if (n > 0) strings_.push_back(s);
    return true;
}

bool Reader::copy(std::string_view s, std::string& out) {
    if (s.size() > budget_)
        return fail("the strings add up to more than " +
                    std::to_string(stringBudget(in_.size()) >> 20) + " MiB");
    budget_ -= s.size();
    out.assign(s);
    return true;
}

bool Reader::reference(std::uint32_t index, Value& out, int& height) {
    if (index >= objects_.size())
        return fail("object reference " + std::to_string(index) + " but only " +
                    std::to_string(objects_.size()) + " arrays and objects came before");
    out = objects_[index].value;
    height = objects_[index].height;
    return true;
}

// Registers a container before its members are read, so they can refer back to it.
std::size_t Reader::enter(Value container) {
    objects_.push_back({std::move(container), 0});
    return objects_.size() - 1;
}

bool Reader::finish(std::size_t slot, int height, int& outHeight) {
    if (height > format::kMaxNesting) return tooDeep();
    objects_[slot].height = height;
    outHeight = height;
    return true;
}

bool Reader::array(Value& out, int& height, int depth) {
    std::uint32_t header = 0;
    if (!u29(header)) return false;
    if ((header & format::kInlineBit) == 0) return reference(header >> 1, out, height);
    if (depth >= format::kMaxNesting) return tooDeep();
    const std::uint32_t count = header >> 1;
    if (count > left())
        return fail("an array of " + std::to_string(count) + " values but only " +
                    std::to_string(left()) + " bytes are left");

    auto result = std::make_shared<Array>();
    const std::size_t slot = enter(result);
    int inner = 0;
    for (;;) { // associative part, ended by the empty name
        std::string key;
        if (!string(key)) return false;
        if (key.empty()) break;
        Value v;
        int h = 0;
        if (!value(v, h, depth + 1)) return false;
        inner = std::max(inner, h);
        result->associative.emplace_back(std::move(key), std::move(v));
    }
    result->dense.reserve(std::min<std::size_t>(count, kReserveCap));
    for (std::uint32_t i = 0; i < count; ++i) {
        int h = 0;
        if (!value(result->dense.emplace_back(), h, depth + 1)) return false;
        inner = std::max(inner, h);
    }
    out = std::move(result);
    return finish(slot, inner + 1, height);
}

bool Reader::object(Value& out, int& height, int depth) {
    std::uint32_t header = 0;
    if (!u29(header)) return false;
    if ((header & format::kInlineBit) == 0) return reference(header >> 1, out, height);
    if (depth >= format::kMaxNesting) return tooDeep();
    std::size_t t = 0;
    if (!traits(header, t)) return false;
    // A traits reference repeats a member count checked against an earlier position.
    const std::size_t sealed = traits_[t].sealed.size();
    if (sealed > left())
        return fail("an object of " + std::to_string(sealed) + " sealed members but only " +
                    std::to_string(left()) + " bytes are left");

    auto result = std::make_shared<Object>();
    const std::size_t slot = enter(result);
    if (!copy(traits_[t].className, result->className)) return false;
    result->dynamic = traits_[t].dynamic;
    result->sealedCount = static_cast<int>(sealed);
    result->members.reserve(std::min(sealed, kReserveCap));
    int inner = 0;
    // traits_ grows while members are read: index it afresh, never keep a reference into it.
    for (std::size_t i = 0; i < sealed; ++i) {
        auto& [name, v] = result->members.emplace_back();
        int h = 0;
        if (!copy(traits_[t].sealed[i], name) || !value(v, h, depth + 1)) return false;
        inner = std::max(inner, h);
    }
    while (result->dynamic) { // dynamic members, ended by the empty name
        std::string name;
        if (!string(name)) return false;
        if (name.empty()) break;
        Value v;
        int h = 0;
        if (!value(v, h, depth + 1)) return false;
        inner = std::max(inner, h);
        result->members.emplace_back(std::move(name), std::move(v));
    }
    out = std::move(result);
    return finish(slot, inner + 1, height);
}

// The traits part of an object header: a reference to earlier traits or a new record.
bool Reader::traits(std::uint32_t header, std::size_t& index) {
    if ((header & format::kInlineTraitsBit) == 0) {
        index = header >> 2;
        if (index >= traits_.size())
            return fail("traits reference " + std::to_string(index) + " but only " +
                        std::to_string(traits_.size()) + " traits came before");
        return true;
    }
    if ((header & format::kExternalBit) != 0) {
        std::string_view name;
        if (!text(name)) return false;
        return fail("objects of class '" + std::string(name.substr(0, 60)) +
                    "' carry their own encoding, which is not supported");
    }
    Traits record;
    record.dynamic = (header & format::kDynamicBit) != 0;
    const std::uint32_t count = header >> 4;
    if (count > left())
        return fail("traits of " + std::to_string(count) + " member names but only " +
                    std::to_string(left()) + " bytes are left");
    if (!text(record.className)) return false;
    record.sealed.reserve(std::min<std::size_t>(count, kReserveCap));
    for (std::uint32_t i = 0; i < count; ++i)
        if (!text(record.sealed.emplace_back())) return false;
    index = traits_.size();
    traits_.push_back(std::move(record));
    return true;
}

} // namespace

std::optional<Value> decode(std::string_view bytes, std::string* error, std::size_t* used) {
    Reader reader(bytes);
    Value v;
    int height = 0;
    if (!reader.value(v, height, 0)) {
        if (error) *error = reader.error();
        reader.releaseAll();
        return std::nullopt;
    }
    if (used) *used = reader.position();
    return v;
}

namespace {

// One container on the walk of holdsCycle, and how far its children are done.
struct Visit {
    const void* id = nullptr;
    const Array* array = nullptr;
    const Object* object = nullptr;
    std::size_t next = 0;

    std::size_t size() const {
        return array ? array->dense.size() + array->associative.size() : object->members.size();
    }
    const Value& child(std::size_t i) const {
        if (!array) return object->members[i].second;
        return i < array->dense.size() ? array->dense[i]
                                       : array->associative[i - array->dense.size()].second;
    }
};

std::optional<Visit> visitOf(const Value& v) {
    if (const auto* a = std::get_if<ArrayPtr>(&v); a && *a) return Visit{a->get(), a->get()};
    if (const auto* o = std::get_if<ObjectPtr>(&v); o && *o)
        return Visit{o->get(), nullptr, o->get()};
    return std::nullopt;
}

} // namespace

bool holdsCycle(const Value& v) {
    enum class Mark { OnPath, Done };
    std::unordered_map<const void*, Mark> marks;
    std::vector<Visit> path;
    const auto enter = [&](const Value& value) {
        std::optional<Visit> visit = visitOf(value);
        if (!visit) return true;
        auto [it, fresh] = marks.try_emplace(visit->id, Mark::OnPath);
        if (!fresh) return it->second == Mark::Done; // on the path: a way back to itself
        path.push_back(*visit);
        return true;
    };
    if (!enter(v)) return true;
    while (!path.empty()) {
        Visit& top = path.back();
        if (top.next == top.size()) {
            marks[top.id] = Mark::Done;
            path.pop_back();
            continue;
        }
        const Value& child = top.child(top.next++);
        if (!enter(child)) return true;
    }
    return false;
}

void releaseGraph(Value& v) {
    // Children that are containers move to a work list before their parent is emptied, so
    // whichever holder lets go last frees an already empty container: no recursion.
    std::vector<Value> pending;
    pending.push_back(std::exchange(v, Undefined{}));
    const auto keep = [&pending](Value& child) {
        if (std::holds_alternative<ArrayPtr>(child) || std::holds_alternative<ObjectPtr>(child))
            pending.push_back(std::move(child));
    };
    while (!pending.empty()) {
        const Value next = std::move(pending.back());
        pending.pop_back();
        if (const auto* a = std::get_if<ArrayPtr>(&next); a && *a) {
            for (auto& child : (*a)->dense)
                keep(child);
            for (auto& [key, child] : (*a)->associative)
                keep(child);
            (*a)->dense.clear();
            (*a)->associative.clear();
        } else if (const auto* o = std::get_if<ObjectPtr>(&next); o && *o) {
            for (auto& [name, child] : (*o)->members)
                keep(child);
            (*o)->members.clear();
        }
    }
}

} // namespace core::amf
