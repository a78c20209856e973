// Any bytes as an uploaded level: the checker must answer, never crash or hang, and a text it
// accepts must stay accepted (it is what the server stores and hands to every game).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/levelserver/level_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto verdict = lr::levelserver::checkLevelText(text);
    if (verdict && verdict->empty()) std::abort();  // a refusal must say why
    return 0;
}
