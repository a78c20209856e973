/*
 * Polls for a tap in update() and passes it on as a share request when a GameConfigs2015 is live.
 */
#include "services/dummy.h"

#include "platform/core/log.h"
#include "services/game_configs_2015.h"
#include "services/tap_on_self.h"

namespace lr {

void dummy::update() {
    if (!tappedOnSelf(*this)) return;
    log().write("touched");
    if (GameConfigs2015::mee) GameConfigs2015::mee->shareGame();
}

}  // namespace lr
