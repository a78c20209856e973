/*
 * Decides whether an uploaded text is a well-formed level and, if not, gives one line saying why.
 * The raw bytes are checked as UTF-8 first, then pugixml turns them into a tree, and the tree is
 * walked from the document's top nodes to the root's attributes and on to its children in order.
 * The checkers for skyno and for a piece return nothing on success or the first problem they meet,
 * and that reason goes unchanged to the caller. No state is kept between calls.
 */
#include "app/levelserver/level_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <pugixml.hpp>
#include <string>

namespace lr::levelserver {

namespace {

constexpr std::size_t kMaxPieceNameLength = 64;

// Decodes sequence by sequence to the code point, since the bit patterns alone would let overlong
// forms through. A NUL byte is refused as well, although UTF-8 itself allows it.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0) return false;
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the sequence's last byte, so it must lie inside the text. A
        // lead byte E2 at index 0 of a two-byte text gives 0 + 2 >= 2 and is refused before the
        // loop can read past the end.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            // Six payload bits are added per continuation byte: C3 A9 starts with code 0x03 and
            // becomes (0x03 << 6) | 0x29 = 0xE9.
            code = (code << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
        // The table is indexed by the number of continuation bytes. C1 BF decodes to 0x7F, below
        // the 0x80 that two bytes must reach, so it is refused as overlong.
        if (code < kMinForLength[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// std::from_chars takes neither leading spaces nor a "+", and it ignores the locale. It stops at
// the first character that does not fit, so "12a" fails on ptr != end, while "2147483648" fails on
// ec as out of range.
bool isDecimalInt32(std::string_view text) {
    if (text.empty()) return false;
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// The general number format the game writes: optional "-", digits with an optional fraction,
// optional exponent. Anything strtod alone would accept beyond that ("inf", "0x1p3", " 1")
// is refused, and so is a value too large to be finite.
bool isDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "-" and
    // "." have a mantissa of 0 and fail.
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // An exponent mark needs at least one digit after it: "1e" and "1e+" end here.
        if (digits() == 0) return false;
    }
    if (i != text.size()) return false;
    // strtod needs a terminating NUL, which a string_view does not promise, hence the copy.
    const std::string copy(text);
    errno = 0;
    const double value = std::strtod(copy.c_str(), nullptr);
    // The grammar above says nothing about size: "1e400" is well formed and is refused here,
    // because strtod reports ERANGE for it.
    return errno != ERANGE && std::isfinite(value);
}

bool isPieceName(std::string_view name) {
    if (name.empty() || name.size() > kMaxPieceNameLength) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::string> checkSkyno(const pugi::xml_node& root) {
    const pugi::xml_attribute skyno = root.attribute("skyno");
    if (!skyno) return "the levels element has no skyno attribute";
    const std::string_view value = skyno.value();
    const std::size_t first = value.find('_');
    if (first == std::string_view::npos) return "skyno must be two integers joined by _";
    // Anything after a second "_" is ignored. For "3_120_x", first is 1 and second is 5, so sky is
    // "3" and distance is the 5 - 1 - 1 = 3 characters "120". With a single "_", distance runs to
    // the end of the value.
    const std::size_t second = value.find('_', first + 1);
    const std::string_view sky = value.substr(0, first);
    const std::string_view distance = value.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
    // An empty half, as in "_5" or "5_", is refused too, because isDecimalInt32 rejects empty
    // text.
    if (!isDecimalInt32(sky) || !isDecimalInt32(distance))
        return "skyno must be two integers joined by _";
    return std::nullopt;
}

// Comments and processing instructions, which readers skip inside the root.
bool isMarkup(const pugi::xml_node& node) {
    return node.type() == pugi::node_comment || node.type() == pugi::node_pi;
}

// index counts from 0, while the message counts from 1 for the uploader. Comments and processing
// instructions inside the element do not stop it from counting as empty.
std::optional<std::string> checkPiece(const pugi::xml_node& el, std::size_t index) {
    const std::string where = "piece " + std::to_string(index + 1);
    for (const pugi::xml_node& child : el.children()) {
        if (!isMarkup(child)) return where + " must be an empty el element";
    }
    int attributes = 0;
    for (const pugi::xml_attribute& a : el.attributes()) {
        const std::string_view key = a.name();
        if (key != "name" && key != "xx" && key != "yy" && key != "rotz" && key != "zz")
            return where + " has an unknown attribute";
        ++attributes;
    }
    // pugixml keeps repeated attributes, so the total is compared as well as the presence of each
    // key. An el with name, xx, xx, yy and rotz has 5 attributes where 4 are expected and is
    // refused; once the total matches and the required keys are there, none can occur twice.
    const int expected = el.attribute("zz") ? 5 : 4;
    if (attributes != expected || !el.attribute("name") || !el.attribute("xx") ||
        !el.attribute("yy") || !el.attribute("rotz"))
        return where + " needs exactly the attributes name, xx, yy and rotz (and optionally zz)";
    if (!isPieceName(el.attribute("name").value()))
        return where + " has a name other than 1 to 64 letters, digits, - or _";
    for (const char* key : {"xx", "yy", "rotz", "zz"}) {
        if (!el.attribute(key)) continue;
        if (!isDecimalNumber(el.attribute(key).value()))
            return where + " has a " + key + " that is not a finite decimal number";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> checkLevelText(std::string_view text) {
    if (text.empty()) return "the level text is empty";
    if (!isValidUtf8(text)) return "the level text is not UTF-8";

    pugi::xml_document doc;
    // Comments, processing instructions and the declaration are kept as nodes so that any of
    // them outside the root can be refused (only a leading declaration may stand there);
    // pugixml never expands entities beyond the five predefined ones, so no DTD tricks get
    // through. Without parse_fragment pugixml silently drops text before and after the root
    // element, so "<levels .../>junk" would pass; as a fragment that text becomes a node.
    const unsigned options = pugi::parse_default | pugi::parse_fragment | pugi::parse_comments |
                             pugi::parse_pi | pugi::parse_declaration | pugi::parse_doctype;
    // The encoding is fixed because the bytes were just checked as UTF-8; pugixml is not left to
    // guess another one from the first bytes. load_buffer works on its own copy, so text stays
    // unchanged.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!parsed) return std::string("the level text is not XML: ") + parsed.description();

    pugi::xml_node root;
    // Whitespace between the top nodes never shows up here: parse_default drops text made of
    // whitespace alone, so a newline after the declaration is not taken for text outside the root.
    for (const pugi::xml_node& node : doc.children()) {
        if (node.type() == pugi::node_element) {
            if (root) return "the level text has more than one root element";
            root = node;
        } else if (node.type() == pugi::node_declaration && node == doc.first_child()) {
            continue;
        } else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            return "the level text has text outside its root element";
        } else {
            return "the level text has a comment, instruction or DOCTYPE outside its root element";
        }
    }
    // With parse_fragment, a document without any element still parses, so root can be null at
    // this point.
    if (!root || std::string_view(root.name()) != "levels")
        return "the root element must be levels";
    for (const pugi::xml_attribute& a : root.attributes()) {
        if (std::string_view(a.name()) != "skyno")
            return "the levels element has an unknown attribute";
    }
    if (auto bad = checkSkyno(root)) return bad;

    // Counts el elements and skips markup, so "piece 3" in a message is the third el even when
    // comments stand between them. A root without any el passes.
    std::size_t index = 0;
    for (const pugi::xml_node& child : root.children()) {
        if (isMarkup(child)) continue;
        if (child.type() != pugi::node_element || std::string_view(child.name()) != "el")
            return "the levels element may hold only el elements";
        if (auto bad = checkPiece(child, index)) return bad;
        ++index;
    }
    return std::nullopt;
}

}  // namespace lr::levelserver
