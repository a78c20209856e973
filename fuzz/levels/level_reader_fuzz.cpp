// Any bytes as a level text, to the game's reader: the header and every piece it accepts must
// write back into a text that reads the same, so a level opened once can be saved and opened
// again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level_number.h"
#include "levels/level_text.h"

namespace {

bool samePiece(const lr::LevelPiece& a, const lr::LevelPiece& b) {
    using lr::level_number::format;
    return a.name == b.name && format(a.position.x) == format(b.position.x) &&
           format(a.position.y) == format(b.position.y) &&
           format(a.position.z) == format(b.position.z) && format(a.rotz) == format(b.rotz);
}

std::vector<lr::LevelPiece> acceptedPieces(const lr::LevelDocument& level) {
    std::vector<lr::LevelPiece> pieces;
    for (const lr::LevelElement& element : level.elements) {
        std::string why;
        if (auto piece = lr::LevelText::readPiece(element, why)) {
            pieces.push_back(*piece);
        } else if (why.empty()) {
            std::abort();  // refused without a reason
        }
    }
    return pieces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto level = lr::LevelText::read(text, why);
    if (!level) {
        if (why.empty()) std::abort();
        return 0;
    }
    const std::vector<lr::LevelPiece> pieces = acceptedPieces(*level);
    const std::string again = lr::LevelText::write(level->skyboxnumber, level->lvldistance, pieces);
    const auto reread = lr::LevelText::read(again, why);
    if (!reread || reread->skyboxnumber != level->skyboxnumber ||
        reread->lvldistance != level->lvldistance || reread->elements.size() != pieces.size())
        std::abort();
    const std::vector<lr::LevelPiece> back = acceptedPieces(*reread);
    if (back.size() != pieces.size()) std::abort();
    for (std::size_t i = 0; i < back.size(); ++i) {
        if (!samePiece(back[i], pieces[i])) std::abort();
    }
    return 0;
}
