/*
 * Polls the tap test on every update and logs a line when its own object was hit.
 */
#include "services/moregames_btn.h"

#include "platform/core/log.h"
#include "services/tap_on_self.h"

namespace lr {

void moregamesBtn::update() {
    if (tappedOnSelf(*this)) log().write("openMoregames");
}

}  // namespace lr
