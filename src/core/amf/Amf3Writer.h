#pragma once

#include "core/amf/AmfValue.h"

#include <string>

namespace core::amf {

// Encodes v as one AMF 3 value and returns the bytes.
//
// - An int32 inside the 29-bit integer range goes as an integer, any other as a double;
//   doubles always stay doubles.
// - A string seen before goes as a reference into the string table (the empty string is
//   always written inline).
// - An array or object pointer seen before goes as a reference, so sharing and cycles
//   survive a round trip. A null pointer goes as null.
// - Objects with the same class name, dynamic flag and sealed member names share one
//   traits record, written with the first of them.
// - Associative keys and dynamic member names that are empty cannot be written (the empty
//   name ends the list) and are skipped. Members past sealedCount of a non-dynamic
//   object are dropped, as the format has no place for them.
// - Arrays and objects nested deeper than format::kMaxNesting go as null; the reader
//   refuses such values. Anything skipped is noted in the debug trace.
std::string encode(const Value& v);

} // namespace core::amf
