/*
 * Draws the editor's top buttons and acts on a tap in the same pass, choosing the action by the
 * button's index. The actions reach the inventory and the level store through static pointers that
 * may be null, so each one checks before use. Frame updates handle only the back press.
 */
#include "editor/editor_button_bar.h"

#include <algorithm>

#include "editor/editor_panel.h"
#include "editor/editor_tools.h"
#include "editor/inventory.h"
#include "editor/main_view.h"
#include "editor/rt_controller.h"
#include "levels/level_parser.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/ui/gui.h"

namespace lr {

GuiRect EditorButtonBar::buttonRect(int index, int w, int h) {
    constexpr int kCount = static_cast<int>(std::size(kCaptions));
    const float width = static_cast<float>(w) / kCount;
    const float height = EditorPanel::barHeight(w, h);
    // On a screen 600 wide the six buttons get 100 each, so button 1 runs from x 102 to 198, with
    // a margin of 2 on either side.
    return {width * static_cast<float>(index) + 2, 2, width - 4, height - 4};
}

void EditorButtonBar::pickGroup(const std::string& group) {
    if (!Inventory::mee) return;
    Inventory::mee->selectedGroup = group;
    Inventory::mee->showPanels();
}

void EditorButtonBar::save() {
    if (LevelParser::mee) {
        LevelParser::mee->saveLevel(true);
    } else {
        log().write("EditorButtonBar: no level store to save to");
    }
}

void EditorButtonBar::publish() {
    // Asked again here because publish is public and can be called without the button. The
    // callback is tested first, since calling an empty std::function throws.
    if (mayPublish && !mayPublish()) {
        EditorTools::say(publishRefusal ? publishRefusal() : "This level cannot be published yet");
        return;
    }
    if (LevelParser::mee) {
        LevelParser::mee->saveLevel(false);
    } else {
        log().write("EditorButtonBar: no level store to publish from");
    }
}

void EditorButtonBar::back() {
    if (!backScene.empty()) engine().loadScene(backScene);
}

void EditorButtonBar::update() {
    const Input* input = engine().system<Input>();
    if (!input || !input->backPressed() || MainView::nowinTestMode) return;
    // The first press only clears the selection; it takes another to leave the scene.
    if (RTController::selectedObject) {
        RTController::selectedObject.reset();
    } else {
        back();
    }
}

void EditorButtonBar::drawPublish(const GuiRect& rect) {
    const bool open = !mayPublish || mayPublish();
    GuiStyle style = GuiStyle::button();
    // Greyed, it says on itself what opens it; a tap says it in full.
    if (!open) style.setTextColor({0.62f, 0.62f, 0.62f, 1.0f});
    if (Gui::button(rect, open ? "Publish" : kPublishClosed, style)) publish();
}

void EditorButtonBar::onGui() {
    const float out = transform().position().y / Inventory::kHiddenY;
    // Once the bar is out, nothing is drawn, so hidden buttons take no taps. Half-way out, the
    // buttons are lifted by half the bar's height.
    if (out >= 0.999f) return;
    const int w = Gui::screenWidth();
    const int h = Gui::screenHeight();
    const float lift = out * EditorPanel::barHeight(w, h);
    const std::string selected = Inventory::mee ? Inventory::mee->selectedGroup : "";
    for (int i = 0; i < static_cast<int>(std::size(kCaptions)); ++i) {
        GuiRect rect = buttonRect(i, w, h);
        rect.y -= lift;
        const std::string caption = kCaptions[i];
        // Publish has a caption and colour that depend on mayPublish, so it is drawn apart and
        // index 4 never reaches the tests below.
        if (i == kPublishIndex) {
            drawPublish(rect);
            continue;
        }
        if (!Gui::button(rect, caption == selected ? "[" + caption + "]" : caption)) continue;
        // The first three captions double as group names, so reordering kCaptions means changing
        // these indices and kPublishIndex too.
        if (i < 3) pickGroup(caption);
        if (i == 3) save();
        if (i == 5) back();
    }
}

}  // namespace lr
