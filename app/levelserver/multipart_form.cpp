/*
 * Splits a multipart/form-data body into its parts. The boundary comes from the Content-Type
 * header; the parser then moves one position through the body from delimiter to delimiter, cutting
 * out a header block and the content after it on each turn. Header blocks are read line by line,
 * with a shared helper for "; key=value" parameters. Any break in the framing gives up the whole
 * form, so a caller never gets some of the parts.
 */
#include "app/levelserver/multipart_form.h"

#include "app/levelserver/http_message.h"

namespace lr::levelserver {

namespace {

constexpr std::size_t kMaxBoundaryLength = 70;  // the longest RFC 2046 allows

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The value of `key` among "; key=value" parameters, unquoted; nothing when absent.
std::optional<std::string> headerParam(std::string_view header, std::string_view key) {
    std::size_t pos = header.find(';');
    while (pos != std::string_view::npos) {
        std::string_view rest = header.substr(pos + 1);
        const std::size_t eq = rest.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view name = trim(rest.substr(0, eq));
        rest = trim(rest.substr(eq + 1));
        std::string value;
        std::size_t end = 0;
        if (!rest.empty() && rest.front() == '"') {
            end = rest.find('"', 1);
            if (end == std::string_view::npos) return std::nullopt;
            value = std::string(rest.substr(1, end - 1));
            // Steps past the closing quote, so the search for the next ";" starts after the value
            // and a ";" inside the quotes does not split it.
            ++end;
        } else {
            // find gives npos for the last parameter; the minimum turns that into the end of the
            // text.
            end = std::min(rest.find(';'), rest.size());
            value = std::string(trim(rest.substr(0, end)));
        }
        if (equalsIgnoringCase(name, key)) return value;
        const std::size_t next = rest.find(';', end);
        if (next == std::string_view::npos) return std::nullopt;
        // rest was trimmed, so its offsets no longer line up with header. Both still view the same
        // characters, and the pointer difference gives the position of the ";" in header.
        pos = static_cast<std::size_t>(rest.data() + next - header.data());
    }
    return std::nullopt;
}

std::optional<std::string> boundaryOf(std::string_view contentType) {
    // Without a ";" the find gives npos and substr takes the whole header. Such a type is then
    // refused for its missing boundary.
    const std::string_view type = trim(contentType.substr(0, contentType.find(';')));
    if (!equalsIgnoringCase(type, "multipart/form-data")) return std::nullopt;
    std::optional<std::string> boundary = headerParam(contentType, "boundary");
    if (!boundary || boundary->empty() || boundary->size() > kMaxBoundaryLength)
        return std::nullopt;
    return boundary;
}

// Reads the part's header lines; false for a malformed or overlong header block.
bool readPartHeaders(std::string_view headers, FormPart& part) {
    std::size_t count = 0;
    bool named = false;
    while (!headers.empty()) {
        if (++count > kMaxPartHeaders) return false;
        const std::size_t eol = headers.find("\r\n");
        const std::string_view line = headers.substr(0, eol);
        // The last line carries no CRLF, because the caller cuts the block just before the blank
        // line; that line empties headers and ends the loop.
        headers = eol == std::string_view::npos ? std::string_view() : headers.substr(eol + 2);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return false;
        const std::string_view key = trim(line.substr(0, colon));
        const std::string_view value = trim(line.substr(colon + 1));
        if (equalsIgnoringCase(key, "Content-Disposition")) {
            if (!equalsIgnoringCase(trim(value.substr(0, value.find(';'))), "form-data"))
                return false;
            std::optional<std::string> name = headerParam(value, "name");
            if (!name || name->empty()) return false;
            part.name = std::move(*name);
            // A missing filename and an empty one look the same to the caller.
            part.filename = headerParam(value, "filename").value_or("");
            named = true;
        } else if (equalsIgnoringCase(key, "Content-Type")) {
            part.contentType = std::string(value);
        }
    }
    // Content-Disposition may come anywhere among the lines, so whether the part has a name is
    // known only at the end.
    return named;
}

}  // namespace

std::optional<std::vector<FormPart>> parseMultipartForm(std::string_view contentType,
                                                        std::string_view body) {
    const std::optional<std::string> boundary = boundaryOf(contentType);
    if (!boundary) return std::nullopt;
    const std::string dash = "--" + *boundary;
    const std::string delimiter = "\r\n" + dash;
    // The first delimiter may open the body or follow a preamble.
    std::size_t pos = 0;
    // Later delimiters include the CRLF before the dashes, but one that opens the body has none,
    // so it is matched apart. After a preamble, pos skips that CRLF, and both cases then go on
    // from the dashes.
    if (!body.starts_with(dash)) {
        pos = body.find(delimiter);
        if (pos == std::string_view::npos) return std::nullopt;
        pos += 2;
    }
    pos += dash.size();
    std::vector<FormPart> parts;
    while (true) {
        // Two dashes after the boundary close the form, and whatever follows them is ignored. A
        // form closed before its first part is refused.
        if (body.substr(pos, 2) == "--") return parts.empty() ? std::nullopt : std::optional(parts);
        // Also refuses a boundary that is just the start of a longer word: with boundary "ab", the
        // text "--abc" leaves "c" here instead of a line end.
        if (body.substr(pos, 2) != "\r\n") return std::nullopt;
        pos += 2;
        if (parts.size() >= kMaxFormParts) return std::nullopt;
        const std::size_t headersEnd = body.find("\r\n\r\n", pos);
        if (headersEnd == std::string_view::npos) return std::nullopt;
        FormPart part;
        if (!readPartHeaders(body.substr(pos, headersEnd - pos), part)) return std::nullopt;
        const std::size_t contentStart = headersEnd + 4;
        // The CRLF before the dashes belongs to the delimiter, so the content is kept byte for
        // byte without it; a line break that the content itself ends with stays.
        const std::size_t contentEnd = body.find(delimiter, contentStart);
        if (contentEnd == std::string_view::npos) return std::nullopt;
        part.content = std::string(body.substr(contentStart, contentEnd - contentStart));
        parts.push_back(std::move(part));
        // Lands right after the boundary, where the tests at the top of the loop expect to be.
        pos = contentEnd + delimiter.size();
    }
}

}  // namespace lr::levelserver
