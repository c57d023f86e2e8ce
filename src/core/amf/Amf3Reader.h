#pragma once

#include "core/amf/AmfValue.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core::amf {

// Reads one AMF 3 value from the start of bytes. Bytes after it are left alone; `used`
// (when given) receives how many bytes the value took.
//
// Broken input of any kind (cut short, a reference to nothing, a length or count larger
// than the bytes left, nesting deeper than format::kMaxNesting, a type the game never
// writes: dates, XML, byte arrays, vectors, dictionaries, externalizable objects) gives
// nullopt and, when `error` is given, a one-line reason with the byte offset.
//
// A reference to an array or object still being read gives that same pointer, so cycles
// come back as cycles. Shared pointers never free a cycle on their own: pass a value that
// may hold one to releaseGraph when done with it.
std::optional<Value> decode(std::string_view bytes, std::string* error = nullptr,
                            std::size_t* used = nullptr);

// Whether an array or object reachable from v holds itself, directly or further down.
// A decoded value has a cycle only when its bytes refer back to a container still being
// read; the game never writes one. Works without recursion, whatever the shape.
bool holdsCycle(const Value& v);

// Empties every array and object reachable from v and resets v to undefined, so values
// held in cycles are freed. Works without recursion, whatever the shape of the graph.
void releaseGraph(Value& v);

} // namespace core::amf
