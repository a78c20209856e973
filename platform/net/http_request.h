#pragma once

#include <string>
#include <vector>

namespace lr {

/// One part of a multipart form: a plain field, or a file when `fileName` is set.
struct FormPart {
    std::string name;
    std::string value;        ///< the field's text, or the file's bytes
    std::string fileName;     ///< empty for a plain field
    std::string contentType;  ///< of a file part; empty lets the client choose
};

/// A request for HttpClient: a GET, or a POST of a multipart form when `form` is not empty.
/// The URL must be http:// or https:// and already percent-encoded (see urlEncode).
struct HttpRequest {
    std::string url;
    std::vector<FormPart> form;
};

}  // namespace lr
