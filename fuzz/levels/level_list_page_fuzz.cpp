// Any bytes as a level list page from the server, to the reader the level pages use.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "levels/level_list_page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    std::vector<lr::UserLevel> rows;
    const lr::level_list_page::Result result = lr::level_list_page::read(body, rows);
    using Outcome = lr::level_list_page::Outcome;
    // Refused without a reason, or rows kept from a body that was not an object with rows.
    if (result.outcome != Outcome::Read && result.why.empty()) std::abort();
    if ((result.outcome == Outcome::NotAnObject || result.outcome == Outcome::NoRows) &&
        !rows.empty())
        std::abort();
    // Every row it kept is one the body held, so there can be no more rows than bytes.
    if (rows.size() > size) std::abort();
    return 0;
}
