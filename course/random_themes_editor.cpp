/*
 * Draws blocks from a working copy of the list and positions each by its draw order, so objsSet1
 * keeps its own order.
 */
#include "course/random_themes_editor.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"

namespace lr {

void randomThemesEditor::start() {
    const int have = static_cast<int>(objsSet1.size());
    // Must come before the copy below, whose end iterator would otherwise run past the list or
    // before its start.
    if (objsToShow < 0 || have < objsToShow) {
        log().write("randomThemesEditor: objsSet1 holds " + std::to_string(have) +
                    " scenery blocks but " + std::to_string(objsToShow) +
                    " are laid out; add blocks to the list. Nothing was placed");
        return;
    }
    std::vector<Ref<GameObject>> left(objsSet1.begin(), objsSet1.begin() + objsToShow);
    for (int k = 0; k < objsToShow; ++k) {
        const int pick = random().range(0, static_cast<int>(left.size()));
        GameObject* block = left[static_cast<std::size_t>(pick)].get();
        left.erase(left.begin() + pick);
        // An empty reference still uses up its place k, leaving a gap in the row instead of
        // closing it up.
        if (block)
            block->transform().setPosition({0.0f, kBlockY, kBlockStep * static_cast<float>(k)});
    }
}

}  // namespace lr
