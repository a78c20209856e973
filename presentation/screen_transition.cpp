#include "presentation/screen_transition.h"

#include "presentation/auto_fade.h"

namespace lr {

void screenTransition::update() {
    AutoFade::LoadLevelByName(engine(), kTarget, 1, 1, {0, 1, 1, 1});
}

}  // namespace lr
