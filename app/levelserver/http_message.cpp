/*
 * Searches a request's headers and query pairs from the front, so the first match in request order
 * wins and repeats remain countable.
 */
#include "app/levelserver/http_message.h"

namespace lr::levelserver {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        // Folds only A to Z, whatever the locale; bytes outside ASCII must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::optional<std::string_view> HttpRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (equalsIgnoringCase(key, name)) return std::string_view(value);
    }
    return std::nullopt;
}

std::size_t HttpRequest::paramCount(std::string_view key) const {
    std::size_t n = 0;
    for (const auto& entry : query) n += entry.first == key ? 1 : 0;
    return n;
}

std::string HttpRequest::param(std::string_view key) const {
    for (const auto& [k, value] : query) {
        if (k == key) return value;
    }
    // A key present with an empty value gives the same result; paramCount tells them apart, 0
    // against 1.
    return {};
}

}  // namespace lr::levelserver
