/*
 * Exposes a scene change under the handler name "Home", so a caller that holds only that string
 * can trigger it.
 */
#include "progress/menu_navigation.h"

#include "platform/core/engine.h"

namespace lr {

const HandlerTableBase* MenuNavigation::handlers() const {
    static const HandlerTable<MenuNavigation> table({{"Home", &MenuNavigation::Home}});
    return &table;
}

void MenuNavigation::Home() {
    engine().loadScene(1);
}

}  // namespace lr
