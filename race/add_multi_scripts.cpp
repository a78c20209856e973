/*
 * Adds two multiplayer components to its own object, looking for each one first, so a repeated
 * call adds no second copy.
 */
#include "race/add_multi_scripts.h"

#include "platform/core/game_object.h"
#include "race/gpgs_multiplayer_event_listener.h"
#include "race/tarn_multi_manager.h"

namespace lr {

void AddMultiScripts::addMultiplayerComponents() {
    GameObject& o = gameObject();
    if (!o.getComponent<GPGSMultiplayerEventListener>())
        o.addComponent<GPGSMultiplayerEventListener>();
    if (!o.getComponent<TarnMultiManager>()) o.addComponent<TarnMultiManager>();
}

}  // namespace lr
