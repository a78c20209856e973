/*
 * Splits a raw request target into a path and query pairs, decoding each piece only after the cuts
 * at '?', '&' and '='. An encoded separator such as %26 therefore stays part of its value. On a
 * refusal for too many parameters, the request already holds the path and the earlier pairs.
 */
#include "app/levelserver/request_target.h"

namespace lr::levelserver {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Empty pairs, as in "a=1&&b=2", are skipped and do not count towards the limit. "a" gives an
// empty value, and "a=b=c" gives key "a" with value "b=c".
bool addParam(std::string_view pair, HttpRequest& request) {
    if (pair.empty()) return true;
    if (request.query.size() >= kMaxQueryParams) return false;
    const std::size_t eq = pair.find('=');
    const std::string_view key = pair.substr(0, eq);
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
    request.query.emplace_back(percentDecode(key, true), percentDecode(value, true));
    return true;
}

}  // namespace

std::string percentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, a '/'. Output is not decoded again, so "%2541" becomes
            // "%41".
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

bool parseRequestTarget(std::string_view target, HttpRequest& request) {
    if (target.empty() || target.front() != '/' || target.size() > kMaxTargetBytes) return false;
    const std::size_t question = target.find('?');
    // A '+' in the path stays a plus; without a '?' the whole target is the path.
    request.path = percentDecode(target.substr(0, question), false);
    if (question == std::string_view::npos) return true;
    std::string_view rest = target.substr(question + 1);
    while (true) {
        const std::size_t amp = rest.find('&');
        if (!addParam(rest.substr(0, amp), request)) return false;
        if (amp == std::string_view::npos) return true;
        rest = rest.substr(amp + 1);
    }
}

}  // namespace lr::levelserver
