// libFuzzer entry for the AMF 3 reader. Any input must decode or fail with a reason;
// whatever decodes must encode, and that encoding must read back and encode to the very
// same bytes (the writer's output is canonical, so a second trip changes nothing).

#include "core/amf/Amf3Reader.h"
#include "core/amf/Amf3Writer.h"
#include "platform/Trace.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "amf3_fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

} // namespace

// The writer notes values nested too deep in the trace; keep the fuzzer's output readable.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::setTraceEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace core::amf;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::size_t used = 0;
    auto value = decode(input, &error, &used);
    if (!value) {
        if (error.empty()) broken("decode failed without a reason", "");
        return 0;
    }
    if (used == 0 || used > size) broken("decode used a wrong byte count", std::to_string(used));

    const std::string once = encode(*value);
    auto again = decode(once, &error);
    if (!again) broken("our own encoding does not read back", error);
    if (encode(*again) != once) broken("a second round trip changed the bytes", "");
    // The round trip keeps sharing and cycles: both readings hold a cycle or neither.
    if (holdsCycle(*value) != holdsCycle(*again)) broken("a cycle came and went", "");

    // Decoded values may hold cycles, which shared pointers never free on their own.
    releaseGraph(*value);
    releaseGraph(*again);
    return 0;
}
