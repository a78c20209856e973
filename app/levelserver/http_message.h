#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lr::levelserver {

/// One request as the routes see it: framing already checked by the HTTP layer, the path
/// and query already percent-decoded. Plain data, owned by the connection that read it.
struct HttpRequest {
    std::string method;                                        ///< "GET", "POST", ...
    std::string path;                                          ///< decoded, without the query
    std::vector<std::pair<std::string, std::string>> query;    ///< decoded, in request order
    std::vector<std::pair<std::string, std::string>> headers;  ///< names as sent
    std::string body;
    std::string remoteAddr;  ///< the peer's IP address as text

    /// The first header of that name (case-insensitive), if any.
    std::optional<std::string_view> header(std::string_view name) const;
    /// How many query parameters carry this key.
    std::size_t paramCount(std::string_view key) const;
    /// The first value of a query key, empty when absent.
    std::string param(std::string_view key) const;
};

/// The answer the routes build; the HTTP layer adds framing and connection headers.
struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
};

/// ASCII case-insensitive equality, for header names and tokens.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace lr::levelserver
