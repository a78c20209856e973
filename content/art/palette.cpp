/*
 * Turns a palette colour into its value, its name or a shared flat material. All three read one
 * constant table, with the enum's value as the row number. Materials are built from those rows on
 * demand and remembered through weak pointers, so callers holding the same colour at the same time
 * share one object.
 */
#include "content/art/palette.h"

#include <array>
#include <string>

namespace lr {

namespace {

struct Entry {
    std::string_view name;
    glm::vec4 colour;
    bool transparent = false;
    /// Neon glows: it ignores the sun.
    bool glows = false;
};

// Picked against the dusk sky gradient of the run scene: the road reads darker than anything
// the rider can hit, pick-ups and neon read brightest.
constexpr std::array<Entry, 16> kEntries{{
    {"Asphalt", {0.22f, 0.23f, 0.26f, 1}, false},
    {"LanePaint", {0.95f, 0.93f, 0.85f, 1}, false},
    {"Kerb", {0.85f, 0.25f, 0.22f, 1}, false},
    {"Concrete", {0.62f, 0.61f, 0.58f, 1}, false},
    {"Grass", {0.32f, 0.62f, 0.28f, 1}, false},
    {"Brick", {0.66f, 0.30f, 0.22f, 1}, false},
    {"Metal", {0.55f, 0.60f, 0.66f, 1}, false},
    {"Wood", {0.60f, 0.42f, 0.24f, 1}, false},
    {"CoinGold", {1.00f, 0.78f, 0.15f, 1}, false},
    {"Glass", {0.55f, 0.85f, 0.95f, 0.45f}, true},
    {"NeonPink", {1.00f, 0.20f, 0.65f, 1}, false, true},
    {"NeonCyan", {0.10f, 0.95f, 1.00f, 1}, false, true},
    {"NeonGreen", {0.35f, 1.00f, 0.30f, 1}, false, true},
    {"NeonOrange", {1.00f, 0.55f, 0.10f, 1}, false, true},
    {"Night", {0.08f, 0.09f, 0.16f, 1}, false},
    {"White", {1, 1, 1, 1}, false},
}};

// The rows must stay in the order of PaletteColour: Glass is 9 and reads the tenth row. The
// remainder keeps an out-of-range value inside the table, so 16 would wrap to Asphalt.
const Entry& entry(PaletteColour c) {
    return kEntries[static_cast<std::size_t>(c) % kEntries.size()];
}

}  // namespace

glm::vec4 Palette::colour(PaletteColour c) {
    return entry(c).colour;
}

std::string_view Palette::name(PaletteColour c) {
    return entry(c).name;
}

std::shared_ptr<Material> Palette::material(PaletteColour c) {
    // The slots do not keep a material alive: once its last owner lets go, lock() comes back empty
    // and the next call builds it afresh.
    static std::array<std::weak_ptr<Material>, kEntries.size()> made;
    auto& slot = made[static_cast<std::size_t>(c) % kEntries.size()];
    if (auto existing = slot.lock()) return existing;
    auto m = std::make_shared<Material>();
    const Entry& e = entry(c);
    m->name = std::string(e.name);
    m->colour = e.colour;
    if (e.transparent) m->blend = BlendMode::AlphaBlend;
    m->lit = !e.glows;
    slot = m;
    return m;
}

}  // namespace lr
