// Any bytes as one packet from a race client, to the server's frame parser: what it accepts
// must encode back to exactly the bytes it came from, so no two readings of one packet exist.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/net/realtime_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto frame = lr::parseFrame(bytes);
    if (!frame) return 0;
    if (size > lr::kMaxFrameBytes) std::abort();  // over the limit yet accepted
    const auto again = lr::encodeFrame(*frame);
    if (again.size() != size || !std::equal(again.begin(), again.end(), bytes.begin()))
        std::abort();
    return 0;
}
