#include "core/amf/Amf3Writer.h"

#include "core/amf/Amf3Format.h"
#include "platform/BitCast.h"
#include "platform/Trace.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace core::amf {

namespace {

using format::Marker;

class Writer {
public:
    explicit Writer(std::size_t reserve) { out_.resize(reserve); }

    // Writes v and returns its nesting height: 0 for a scalar, 1 + the highest member for
    // an array or object.
    int value(const Value& v, int depth);

    std::string take() {
        report();
        out_.resize(used_);
        return std::move(out_);
    }

private:
    struct Seen {
        std::uint32_t index = 0;
        int height = 0; // 0 while the value is still being written (a cycle back to it)
    };

    // The buffer is kept larger than what is written (used_), so most values go in with
    // plain stores through room(n), which makes sure n more bytes fit.
    char* room(std::size_t n) {
        if (out_.size() - used_ < n) out_.resize(std::max(out_.size() * 2, used_ + n));
        return out_.data() + used_;
    }
    void put(char c) {
        *room(1) = c;
        ++used_;
    }
    void marker(Marker m) { put(static_cast<char>(m)); }
    void u29(std::uint32_t v);
    void integer(std::int32_t i);
    void real(double d);
    void text(std::string_view s);
    template <class Body> int shared(const void* p, Marker m, int depth, Body body);
    int array(const Array& a, int depth);
    int object(const Object& o, int depth);
    void traits(const Object& o, std::size_t sealed);
    void report() const;

    std::string out_;
    std::size_t used_ = 0;
    std::unordered_map<std::string_view, std::uint32_t> strings_;
    std::unordered_map<const void*, Seen> objects_;
    std::unordered_map<std::string, std::uint32_t> traits_;
    bool tooDeep_ = false; // something was written as null in place of deeper nesting
    bool tooHigh_ = false; // nesting through references exceeds what the reader accepts
    bool lossy_ = false;   // a key, member or oversized length had to be dropped
};

int Writer::value(const Value& v, int depth) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) {
        integer(*i); // first: the save record is mostly small integers
    } else if (const auto* d = std::get_if<double>(&v)) {
        real(*d);
    } else if (const auto* s = std::get_if<std::string>(&v)) {
        marker(Marker::String);
        text(*s);
    } else if (const auto* b = std::get_if<bool>(&v)) {
        marker(*b ? Marker::True : Marker::False);
    } else if (const auto* a = std::get_if<ArrayPtr>(&v); a && *a) {
        return shared(a->get(), Marker::Array, depth, [&] { return array(**a, depth); });
    } else if (const auto* o = std::get_if<ObjectPtr>(&v); o && *o) {
        return shared(o->get(), Marker::Object, depth, [&] { return object(**o, depth); });
    } else if (std::holds_alternative<Undefined>(v)) {
        marker(Marker::Undefined);
    } else {
        marker(Marker::Null); // also a null array or object pointer
    }
    return 0;
}

void Writer::u29(std::uint32_t v) {
    char* p = room(4);
    if (v < 0x80) {
        p[0] = static_cast<char>(v);
        used_ += 1;
    } else if (v < 0x4000) {
        p[0] = static_cast<char>(v >> 7 | 0x80);
        p[1] = static_cast<char>(v & 0x7F);
        used_ += 2;
    } else if (v < 0x200000) {
        p[0] = static_cast<char>(v >> 14 | 0x80);
        p[1] = static_cast<char>((v >> 7 & 0x7F) | 0x80);
        p[2] = static_cast<char>(v & 0x7F);
        used_ += 3;
    } else { // three bytes of seven bits, then a full eighth-bit byte
        p[0] = static_cast<char>((v >> 22 & 0x7F) | 0x80);
        p[1] = static_cast<char>((v >> 15 & 0x7F) | 0x80);
        p[2] = static_cast<char>((v >> 8 & 0x7F) | 0x80);
        p[3] = static_cast<char>(v & 0xFF);
        used_ += 4;
    }
}

void Writer::integer(std::int32_t i) {
    if (i >= 0 && i < 0x80) { // marker and one byte: nearly all of the save record
        char* p = room(2);
        p[0] = static_cast<char>(Marker::Integer);
        p[1] = static_cast<char>(i);
        used_ += 2;
        return;
    }
    if (i < format::kIntMin || i > format::kIntMax) {
        real(static_cast<double>(i));
        return;
    }
    marker(Marker::Integer);
    u29(static_cast<std::uint32_t>(i) & format::kU29Mask);
}

void Writer::real(double d) {
    const auto bits = platform::bitCast<std::uint64_t>(d);
    char* p = room(9);
    p[0] = static_cast<char>(Marker::Double);
    for (int i = 0; i < 8; ++i) // big-endian
        p[1 + i] = static_cast<char>(bits >> (56 - 8 * i) & 0xFF);
    used_ += 9;
}

// A string without its marker: inline the first time, a table reference after that.
void Writer::text(std::string_view s) {
    if (s.empty()) {
        u29(1); // inline, length 0; never enters the table
        return;
    }
    const auto [it, fresh] = strings_.try_emplace(s, static_cast<std::uint32_t>(strings_.size()));
    if (!fresh) {
        u29(it->second << 1);
        return;
    }
    if (s.size() > format::kMaxLength) {
        lossy_ = true;
        s = s.substr(0, format::kMaxLength);
    }
    u29(static_cast<std::uint32_t>(s.size()) << 1 | 1);
    std::copy(s.begin(), s.end(), room(s.size()));
    used_ += s.size();
}

// An array or object: a reference if p was written before, null if nested too deep,
// otherwise registered in the object table and written in full by body.
template <class Body> int Writer::shared(const void* p, Marker m, int depth, Body body) {
    if (const auto it = objects_.find(p); it != objects_.end()) {
        marker(m);
        u29(it->second.index << 1);
        return it->second.height;
    }
    if (depth >= format::kMaxNesting) {
        tooDeep_ = true;
        marker(Marker::Null);
        return 0;
    }
    // Element addresses stay put while the table grows, so this reference stays good.
    Seen& seen = objects_[p];
    seen.index = static_cast<std::uint32_t>(objects_.size() - 1);
    marker(m);
    seen.height = body() + 1;
    tooHigh_ = tooHigh_ || seen.height > format::kMaxNesting;
    return seen.height;
}

int Writer::array(const Array& a, int depth) {
    const std::size_t count = std::min<std::size_t>(a.dense.size(), format::kMaxLength);
    lossy_ = lossy_ || count < a.dense.size();
    u29(static_cast<std::uint32_t>(count) << 1 | 1);
    int height = 0;
    for (const auto& [key, v] : a.associative) {
        if (key.empty()) {
            lossy_ = true;
            continue;
        }
        text(key);
        height = std::max(height, value(v, depth + 1));
    }
    text({}); // ends the associative part
    for (std::size_t i = 0; i < count; ++i)
        height = std::max(height, value(a.dense[i], depth + 1));
    return height;
}

int Writer::object(const Object& o, int depth) {
    const std::size_t sealed = std::min({static_cast<std::size_t>(std::max(o.sealedCount, 0)),
                                         o.members.size(), std::size_t{format::kMaxSealed}});
    traits(o, sealed);
    int height = 0;
    for (std::size_t i = 0; i < sealed; ++i)
        height = std::max(height, value(o.members[i].second, depth + 1));
    if (!o.dynamic) {
        lossy_ = lossy_ || o.members.size() > sealed;
        return height;
    }
    for (std::size_t i = sealed; i < o.members.size(); ++i) {
        const auto& [name, v] = o.members[i];
        if (name.empty()) {
            lossy_ = true;
            continue;
        }
        text(name);
        height = std::max(height, value(v, depth + 1));
    }
    text({}); // ends the dynamic members
    return height;
}

// The traits record: inline for the first object of its kind, a reference after that.
void Writer::traits(const Object& o, std::size_t sealed) {
    std::string key(1, o.dynamic ? 'd' : 's');
    const auto addPart = [&key](std::string_view part) {
        key += std::to_string(part.size());
        key += ':';
        key += part;
    };
    addPart(o.className);
    for (std::size_t i = 0; i < sealed; ++i)
        addPart(o.members[i].first);

    const auto [it, fresh] =
        traits_.try_emplace(std::move(key), static_cast<std::uint32_t>(traits_.size()));
    if (!fresh) {
        u29(it->second << 2 | format::kInlineBit);
        return;
    }
    u29(static_cast<std::uint32_t>(sealed) << 4 | (o.dynamic ? format::kDynamicBit : 0) |
        format::kInlineTraitsBit | format::kInlineBit);
    text(o.className);
    for (std::size_t i = 0; i < sealed; ++i)
        text(o.members[i].first);
}

void Writer::report() const {
    if (tooDeep_)
        platform::trace("amf: arrays or objects nested deeper than " +
                        std::to_string(format::kMaxNesting) + " levels were written as null");
    if (tooHigh_)
        platform::trace("amf: the encoded value nests deeper than " +
                        std::to_string(format::kMaxNesting) +
                        " levels through references and will not read back");
    if (lossy_)
        platform::trace("amf: empty keys, members past the sealed ones of a non-dynamic "
                        "object or oversized lengths were dropped while encoding");
}

// The first buffer size; the save record (about half a megabyte) grows it a few times.
constexpr std::size_t kInitialReserve = 64 * 1024;

} // namespace

std::string encode(const Value& v) {
    Writer writer(kInitialReserve);
    writer.value(v, 0);
    return writer.take();
}

} // namespace core::amf
