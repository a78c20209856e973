#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lr {

/// One placed piece as the level text keeps it.
struct LevelPiece {
    /// The piece's name, which is also the prefab path it is built from.
    std::string name;
    /// World position; Z is written only when it is not 0.
    glm::vec3 position{0.0f};
    /// Rotation about the world Z axis, degrees.
    float rotz = 0;
};

/// One "el" element as read, its attributes unchecked: a level is read whole first and its
/// pieces are checked one by one as they are placed, so a bad piece stops the placing there.
struct LevelElement {
    std::optional<std::string> name, xx, yy, rotz, zz;
};

/// A level text read back: the header values and the elements in document order.
struct LevelDocument {
    int skyboxnumber = 1;
    int lvldistance = 0;
    std::vector<LevelElement> elements;
};

/// The level text: one line of XML, single quotes, no declaration, e.g.
/// <levels skyno='1_0'><el name='Ramp' xx='1.5' yy='0' rotz='0' /></levels>
/// A piece off the ground line also gets zz='Z' after rotz.
class LevelText {
public:
    /// The text of a level with these header values and pieces, in order.
    static std::string write(int skyboxnumber, int lvldistance,
                             const std::vector<LevelPiece>& pieces);

    /// Reads a level text. On a text that is not XML, has no "levels" element or a "skyno"
    /// attribute that is not two "_"-separated decimal integers (more parts are ignored), it
    /// gives nothing and says why in `why`. The first "levels" element gives the header; the
    /// "el" elements are taken at any depth, in document order.
    static std::optional<LevelDocument> read(std::string_view text, std::string& why);

    /// The piece an element describes, or nothing (with `why`) when its name, "xx", "yy" or
    /// "rotz" is missing or a number does not read; "zz" is 0 when absent.
    static std::optional<LevelPiece> readPiece(const LevelElement& element, std::string& why);
};

}  // namespace lr
