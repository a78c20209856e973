#pragma once

#include <glm/vec4.hpp>
#include <string>

namespace lr {

/// One of the game's own interstitials: what it says and which page of the game a tap on it
/// opens. The game makes them (it knows the prices and the pages); the house network only
/// shows them.
struct HouseAd {
    std::string title;   ///< one short line at the top
    std::string body;    ///< a sentence or two under it
    std::string action;  ///< the caption of the button that opens the page
    std::string scene;   ///< the scene a tap on the button loads; it must be registered
    glm::vec4 accent{1.0f, 0.25f, 0.6f, 1.0f};  ///< colour of the card's band and button
};

}  // namespace lr
