#pragma once

// Test helpers for the AMF 3 tests: a one-line text form of a value graph (two values
// with the same text are equal, sharing and cycles included), short builders, and byte
// strings written as lists of numbers.

#include "core/amf/AmfValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace amf_test {

using namespace core::amf;

// Scalars as written in code: 7 (int32), 7.0 (double), "s" (string), undefined, null,
// true. Arrays as [dense...] or [key=value, ...; dense...]. Objects as
// Class{sealed... | dynamic...} (the bar only when there are sealed members; "sealed "
// in front when not dynamic). An array or object met again prints as ^n, n being its
// place in first-visit order, the same numbering as the format's object table.
class Describer {
public:
    std::string operator()(const Value& v) {
        out_.clear();
        seen_.clear();
        value(v);
        return out_;
    }

private:
    void value(const Value& v) {
        if (std::holds_alternative<Undefined>(v)) out_ += "undefined";
        if (std::holds_alternative<Null>(v)) out_ += "null";
        if (const auto* b = std::get_if<bool>(&v)) out_ += *b ? "true" : "false";
        if (const auto* i = std::get_if<std::int32_t>(&v)) out_ += std::to_string(*i);
        if (const auto* d = std::get_if<double>(&v)) real(*d);
        if (const auto* s = std::get_if<std::string>(&v)) out_ += '"' + *s + '"';
        if (const auto* a = std::get_if<ArrayPtr>(&v)) {
            if (!*a)
                out_ += "nullptr";
            else if (!revisit(a->get()))
                array(**a);
        }
        if (const auto* o = std::get_if<ObjectPtr>(&v)) {
            if (!*o)
                out_ += "nullptr";
            else if (!revisit(o->get()))
                object(**o);
        }
    }

    void real(double d) {
        if (std::isnan(d)) {
            out_ += "nan";
            return;
        }
        char buf[32];
        const auto end = std::to_chars(buf, buf + sizeof buf, d).ptr;
        const std::string_view text(buf, static_cast<std::size_t>(end - buf));
        out_ += text;
        if (text.find_first_of(".ein") == std::string_view::npos) out_ += ".0";
    }

    bool revisit(const void* p) {
        const auto [it, fresh] = seen_.try_emplace(p, static_cast<int>(seen_.size()));
        if (!fresh) out_ += '^' + std::to_string(it->second);
        return !fresh;
    }

    void array(const Array& a) {
        out_ += '[';
        for (std::size_t i = 0; i < a.associative.size(); ++i) {
            if (i > 0) out_ += ", ";
            out_ += a.associative[i].first + '=';
            value(a.associative[i].second);
        }
        if (!a.associative.empty()) out_ += "; ";
        for (std::size_t i = 0; i < a.dense.size(); ++i) {
            if (i > 0) out_ += ", ";
            value(a.dense[i]);
        }
        out_ += ']';
    }

    void object(const Object& o) {
        if (!o.dynamic) out_ += "sealed ";
        out_ += o.className + '{';
        for (std::size_t i = 0; i < o.members.size(); ++i) {
            if (o.sealedCount > 0 && i == static_cast<std::size_t>(o.sealedCount))
                out_ += " | ";
            else if (i > 0)
                out_ += ", ";
            out_ += o.members[i].first + ": ";
            value(o.members[i].second);
        }
        if (o.sealedCount > 0 && o.members.size() == static_cast<std::size_t>(o.sealedCount))
            out_ += " |";
        out_ += '}';
    }

    std::string out_;
    std::unordered_map<const void*, int> seen_;
};

inline std::string describe(const Value& v) {
    return Describer{}(v);
}

inline Value str(std::string s) {
    return Value{std::move(s)};
}

inline ArrayPtr list(std::initializer_list<Value> dense) {
    return makeArray(std::vector<Value>(dense));
}

// An anonymous dynamic object with the given dynamic members.
inline ObjectPtr dyn(std::initializer_list<std::pair<std::string, Value>> members) {
    auto o = makeObject();
    o->members.assign(members.begin(), members.end());
    return o;
}

// Bytes written as numbers and characters: bytes({0x06, 0x03, 'a'}).
inline std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int b : values)
        out.push_back(static_cast<char>(b));
    return out;
}

// A test name made from a case description: letters and digits kept, the rest as '_'.
inline std::string testName(std::string_view what) {
    std::string name;
    for (const char c : what)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

inline std::string hex(std::string_view data) {
    std::string out;
    char buf[4];
    for (const char c : data) {
        std::snprintf(buf, sizeof buf, "%02X ", static_cast<unsigned char>(c));
        out += buf;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

} // namespace amf_test
