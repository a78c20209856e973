// Any bytes as the parts of a request that are ours to read: the first line is the request
// target, the second the Content-Type header, the rest the body of an upload form. Neither
// reader may crash or hang, and what the form reader accepts must be usable by the upload route
// (every part named, the parts within the cap).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/levelserver/http_message.h"
#include "app/levelserver/multipart_form.h"
#include "app/levelserver/request_target.h"

namespace {

std::string_view takeLine(std::string_view& rest) {
    const std::size_t eol = rest.find('\n');
    const std::string_view line = rest.substr(0, eol);
    rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view target = takeLine(rest);
    const std::string_view contentType = takeLine(rest);

    lr::levelserver::HttpRequest request;
    if (lr::levelserver::parseRequestTarget(target, request)) {
        if (request.query.size() > lr::levelserver::kMaxQueryParams) std::abort();
        if (request.path.size() > target.size()) std::abort();  // decoding only shrinks
    }
    const auto form = lr::levelserver::parseMultipartForm(contentType, rest);
    if (form) {
        if (form->empty() || form->size() > lr::levelserver::kMaxFormParts) std::abort();
        std::size_t total = 0;
        for (const auto& part : *form) {
            if (part.name.empty()) std::abort();
            total += part.content.size();
        }
        if (total > rest.size()) std::abort();
    }
    return 0;
}
