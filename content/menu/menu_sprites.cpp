/*
 * Draws the menu screens' icons and pairs each with a name and a tint. make() builds the whole set
 * in one go, and get() keeps it for the rest of the process, so a screen holds references to
 * shared textures and draws nothing itself.
 */
#include "content/menu/menu_sprites.h"

#include <string>

#include "content/menu/menu_icons.h"
#include "content/menu/menu_widgets.h"
#include "platform/render/texture_builder.h"

namespace lr {

namespace {

constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kGold{255, 205, 40, 255};
constexpr Rgba8 kLeafGreen{20, 120, 50, 255};
constexpr Rgba8 kGrey{120, 120, 130, 255};

MenuSprites make() {
    using menu_widgets::sprite;
    MenuSprites s;
    const glm::vec4 lockTint{1.0f, 0.82f, 0.3f, 1};
    const glm::vec4 goTint{0.55f, 1.0f, 0.55f, 1};
    // The icons are drawn white, so the tint alone decides the colour seen.
    s.lock = sprite("Lock", menu_icons::padlock(kWhite), lockTint);
    s.unlock = sprite("Unlock", menu_icons::play(kWhite), goTint);
    s.lock1 = sprite("Lock1", menu_icons::padlock(kWhite), lockTint);
    s.unlock1 = sprite("Unlock1", menu_icons::play(kWhite), goTint);
    s.mute = sprite("Mute", menu_icons::speaker(kWhite, true), {1, 0.5f, 0.5f, 1});
    s.unmute = sprite("Unmute", menu_icons::speaker(kWhite, false));
    s.coin = sprite("Coin", TextureBuilder::icon(IconShape::Disc, menu_icons::kIconPixels, kGold));
    for (int level = 0; level <= 5; ++level) {
        const auto i = static_cast<std::size_t>(level);
        s.levelBars[i] =
            sprite("Level" + std::to_string(level),
                   menu_icons::levelBars(level, {80, 230, 255, 255}, {60, 60, 90, 200}));
        // A badge names the level it buys, one above the level owned: level 0 gives "Buylevel1"
        // and level 4 "Buylevel5". Level 5 has nothing left to buy and gives a grey "Maxed".
        s.levelBadges[i] =
            sprite(level < 5 ? "Buylevel" + std::to_string(level + 1) : "Maxed",
                   menu_icons::levelBadge(level == 5, level < 5 ? kLeafGreen : kGrey));
    }
    return s;
}

}  // namespace

const MenuSprites& MenuSprites::get() {
    static const MenuSprites sprites = make();
    return sprites;
}

}  // namespace lr
