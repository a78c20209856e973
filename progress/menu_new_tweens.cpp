// The menu's three tween tables, row for row. Moves are positions in the group's screen
// frame (the world's on a 16:9 screen, see content/menu/menu_layout.h); scales set the x and
// y of the local scale; times and delays are seconds of game time.
#include <glm/vec3.hpp>

#include "platform/core/game_object.h"
#include "presentation/menu_objects.h"
#include "progress/menu_new.h"

namespace lr {

using namespace menu_objects;

// The delays stagger the opening: the riders' group moves at once, then the title, the play button
// and Fblogin grow in at 0.5, 0.75 and 0.85 s, the last ending at 1.85 s.
void Menu_New::runTitleOpens() {
    moveTo(menuPlayers.get(), {.value = glm::vec3(4.5f, 0.8f, -1), .time = 1.5f, .isLocal = true});
    scaleTo(menuTitle.get(),
            {.x = 0.9f, .y = 0.9f, .time = 1, .delay = 0.5f, .ease = "easeOutElastic"});
    scaleTo(menuPlay.get(),
            {.x = 0.5f, .y = 0.5f, .time = 1, .delay = 0.75f, .ease = "easeOutElastic"});
    scaleTo(Fblogin.get(),
            {.x = 0.75f, .y = 1.0f, .time = 1, .delay = 0.85f, .ease = "easeOutElastic"});
}

// What this opens, runSelectionCloses() has to put back, so a control added to one table needs a
// row in the other.
void Menu_New::runSelectionOpens() {
    moveTo(menuPlayers.get(),
           {.value = glm::vec3(4.6f, 1.2f, -0.5f), .time = 1.5f, .isLocal = true});
    // These are both faded and shrunk, so the way back has to restore the alpha as well as the
    // scale.
    for (GameObject* o : {menuTitle.get(), menuPlay.get()}) {
        fadeTo(o, {.alpha = 0, .time = 0.2f, .ease = "linear"});
        scaleTo(o, {.x = 0.0f, .y = 0.0f, .time = 0.2f, .ease = "linear"});
    }
    // The settings button keeps the tween service's default time.
    scaleTo(UpgradeSettings.get(), {.x = 0.4f, .y = 0.4f, .delay = 0.3f, .ease = "easeOutBounce"});
    scaleTo(UpgradeNext.get(),
            {.x = 0.75f, .y = 0.75f, .time = 1, .delay = 0.5f, .ease = "easeOutBounce"});
    scaleTo(UpgradePrevious.get(),
            {.x = 0.75f, .y = 0.75f, .time = 1, .delay = 0.45f, .ease = "easeOutBounce"});
    scaleTo(UpgradeBuy.get(),
            {.x = 1.0f, .y = 1.0f, .time = 1, .delay = 0.6f, .ease = "easeOutElastic"});
    scaleTo(UpgradeName.get(),
            {.x = 1.0f, .y = 1.0f, .time = 1, .delay = 0.35f, .ease = "easeOutBounce"});
    // The name's full size is a scale of 0.1, not 1; at 1 it would be ten times as large.
    scaleTo(Chractername.get(),
            {.x = 0.1f, .y = 0.1f, .time = 0.5f, .delay = 0.37f, .ease = "linear"});
    scaleTo(upgradeBack.get(),
            {.x = 0.71f, .y = 0.71f, .time = 1, .delay = 0.1f, .ease = "easeOutBounce"});
    // The coin group slides along x and the price group along y; the closing table returns them on
    // the same axes, to x = 5 and y = -2.
    moveTo(Storegrp.get(), {.x = 1.23f, .time = 1, .delay = 0.5f, .isLocal = true});
    moveTo(Charcostgrp.get(), {.y = 0.0f, .time = 1, .delay = 0.8f, .isLocal = true});
}

// Timed so the screens follow each other: the controls have shrunk away by 0.3 + 0.5 = 0.8 s, just
// when the title starts to return.
void Menu_New::runSelectionCloses() {
    for (GameObject* o : {UpgradeSettings.get(), UpgradeNext.get(), UpgradePrevious.get(),
                          UpgradeBuy.get(), UpgradeName.get(), Chractername.get()}) {
        scaleTo(o, {.x = 0.0f, .y = 0.0f, .time = 0.5f, .delay = 0.3f, .ease = "linear"});
    }
    scaleTo(upgradeBack.get(),
            {.x = 0.0f, .y = 0.0f, .time = 0.5f, .delay = 0.1f, .ease = "linear"});
    // Ends at the same place as in runTitleOpens(), so the title screen has one resting position
    // for the riders however it is reached.
    moveTo(menuPlayers.get(), {.value = glm::vec3(4.5f, 0.8f, -1),
                               .time = 1.5f,
                               .delay = 0.5f,
                               .ease = "linear",
                               .isLocal = true});
    // The title comes back at 0.75, smaller than its first opening.
    fadeTo(menuTitle.get(), {.alpha = 1, .time = 0.6f, .delay = 0.8f, .ease = "easeInCubic"});
    scaleTo(menuTitle.get(),
            {.x = 0.75f, .y = 0.75f, .time = 1, .delay = 0.8f, .ease = "easeOutElastic"});
    // The fade and the scale share a delay of 1.2 s, so the button becomes visible as it grows.
    fadeTo(menuPlay.get(), {.alpha = 1, .time = 0.6f, .delay = 1.2f, .ease = "easeInCubic"});
    scaleTo(menuPlay.get(),
            {.x = 0.5f, .y = 0.5f, .time = 1, .delay = 1.2f, .ease = "easeOutElastic"});
    scaleTo(Fblogin.get(),
            {.x = 0.75f, .y = 1.0f, .time = 1, .delay = 1.25f, .ease = "easeOutElastic"});
    moveTo(Storegrp.get(), {.x = 5.0f, .time = 0.5f, .isLocal = true});
    moveTo(Charcostgrp.get(), {.y = -2.0f, .time = 0.5f, .isLocal = true});
}

}  // namespace lr
