/*
 * Writes a level as XML text and reads it back in two stages. The first parses the document,
 * checks its header and copies the attributes of each piece element as plain text. The second,
 * called for one element at a time, turns that text into numbers and a piece. Both stages report
 * failure with an empty optional and put the reason in `why`, which they leave untouched on
 * success.
 */
#include "levels/level_text.h"

#include <pugixml.hpp>

#include "levels/level_number.h"

namespace lr {

namespace {

// The value goes in as it stands, so free text has to pass through escaped() first or a quote in
// it would end the attribute early.
void appendAttribute(std::string& out, std::string_view name, std::string_view value) {
    out += ' ';
    out += name;
    out += "='";
    out += value;
    out += '\'';
}

/// Piece names come from the editor's table, but a name read from a server level goes back
/// out on the next save: quote what XML would misread.
std::string escaped(std::string_view text) {
    std::string out;
    // Each source character is looked at once, so the ampersands that the replacements bring in
    // are not escaped again.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Keeps an absent attribute apart from an empty one, which lets readPiece skip an absent "zz" and
// report a required attribute as missing.
std::optional<std::string> attribute(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) return std::nullopt;
    return std::string(a.value());
}

bool readSkyno(std::string_view skyno, LevelDocument& level) {
    const std::size_t split = skyno.find('_');
    if (split == std::string_view::npos) return false;
    const std::string_view rest = skyno.substr(split + 1);
    const auto sky = level_number::readInteger(skyno.substr(0, split));
    // With a second "_" only the part before it is read, so "3_120_9" gives 3 and 120; without
    // one, find returns npos and substr takes all that is left. `level` is changed only after both
    // numbers have been read.
    const auto distance = level_number::readInteger(rest.substr(0, rest.find('_')));
    if (!sky || !distance) return false;
    level.skyboxnumber = *sky;
    level.lvldistance = *distance;
    return true;
}

}  // namespace

std::string LevelText::write(int skyboxnumber, int lvldistance,
                             const std::vector<LevelPiece>& pieces) {
    std::string out =
        "<levels skyno='" + std::to_string(skyboxnumber) + "_" + std::to_string(lvldistance) + "'>";
    for (const LevelPiece& piece : pieces) {
        out += "<el";
        appendAttribute(out, "name", escaped(piece.name));
        appendAttribute(out, "xx", level_number::format(piece.position.x));
        appendAttribute(out, "yy", level_number::format(piece.position.y));
        appendAttribute(out, "rotz", level_number::format(piece.rotz));
        // Reading gives 0 for an absent "zz", so leaving it out here loses nothing.
        if (piece.position.z != 0)
            appendAttribute(out, "zz", level_number::format(piece.position.z));
        out += " />";
    }
    return out + "</levels>";
}

std::optional<LevelDocument> LevelText::read(std::string_view text, std::string& why) {
    pugi::xml_document doc;
    // The length is passed along because a string_view need not end in a null character.
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        why = std::string("not XML: ") + parsed.description() + " at byte " +
              std::to_string(parsed.offset);
        return std::nullopt;
    }
    // The search goes through the whole tree, so "levels" may sit inside another element. Nodes
    // without a name give an empty string here, not null, so the comparison holds for them.
    const pugi::xml_node root = doc.find_node(
        [](const pugi::xml_node& n) { return std::string_view(n.name()) == "levels"; });
    if (!root) {
        why = "no levels element";
        return std::nullopt;
    }
    const pugi::xml_attribute skyno = root.attribute("skyno");
    LevelDocument level;
    if (!skyno || !readSkyno(skyno.value(), level)) {
        why = skyno ? "skyno '" + std::string(skyno.value()) + "' is not two integers"
                    : "no skyno on levels";
        return std::nullopt;
    }
    // The path starts at the document and not at `root`, so an "el" outside the first "levels"
    // element is taken too.
    for (const pugi::xpath_node& found : doc.select_nodes("//el")) {
        const pugi::xml_node el = found.node();
        level.elements.push_back({attribute(el, "name"), attribute(el, "xx"), attribute(el, "yy"),
                                  attribute(el, "rotz"), attribute(el, "zz")});
    }
    return level;
}

std::optional<LevelPiece> LevelText::readPiece(const LevelElement& element, std::string& why) {
    if (!element.name) {
        why = "a piece without a name";
        return std::nullopt;
    }
    LevelPiece piece{*element.name, {}, 0};
    struct Number {
        const char* attribute;
        const std::optional<std::string>& text;
        float& into;
        bool required;
    };
    // Each entry ties an attribute to the field it fills, through references to `element` and
    // `piece`. They are read in this order and the first failure ends the reading, so `why` names
    // a single fault.
    for (const Number& n : {Number{"xx", element.xx, piece.position.x, true},
                            Number{"yy", element.yy, piece.position.y, true},
                            Number{"rotz", element.rotz, piece.rotz, true},
                            Number{"zz", element.zz, piece.position.z, false}}) {
        // An absent "zz" leaves the 0 the piece began with, while one that is there but does not
        // read still fails the piece.
        if (!n.text && !n.required) continue;
        const auto value = n.text ? level_number::readNumber(*n.text) : std::nullopt;
        if (!value) {
            why = "piece '" + piece.name + "': " + n.attribute +
                  (n.text ? " '" + *n.text + "' is not a number" : " is missing");
            return std::nullopt;
        }
        n.into = *value;
    }
    return piece;
}

}  // namespace lr
