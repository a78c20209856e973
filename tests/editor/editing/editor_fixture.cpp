#include "tests/editor/editing/editor_fixture.h"

#include "editor/inventory.h"
#include "editor/main_view.h"
#include "editor/rt_controller.h"
#include "levels/level_parser.h"
#include "levels/prev_created.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace lr {

EditorFixture::EditorFixture() {
    PlacedPieces::allobjs.clear();
    PlacedPieces::InventortList.clear();
    RTController::selectedObject.reset();
    RTController::highLightedObject.reset();
    prevCreated::lvledit = false;
    prevCreated::overwriteLevelName.clear();
    LevelParser::levelElements.clear();
    input().setScreenSize({kWidth, kHeight});
}

void EditorFixture::openEditor() {
    load("LevelEditor");
    seconds(2.0);
}

void EditorFixture::press(const std::string& caption) {
    EXPECT_TRUE(pressButton(caption)) << "no button \"" << caption << "\"";
}

GameObject* EditorFixture::place(const std::string& resource) {
    const int before = livePieces();
    press(resource);
    EXPECT_EQ(livePieces(), before + 1) << resource;
    return PlacedPieces::allobjs.empty() ? nullptr : PlacedPieces::allobjs.back().get();
}

void EditorFixture::deselect() {
    input().injectKey(Key::Escape, true);
    seconds(Engine::kVirtualFrame);
    input().injectKey(Key::Escape, false);
    seconds(1.0);
}

float EditorFixture::panelY(const std::string& name) {
    const GameObject* panel = engine->find(name);
    EXPECT_NE(panel, nullptr) << name;
    return panel ? panel->transform().position().y : -1;
}

int EditorFixture::livePieces() const {
    int n = 0;
    for (const auto& ref : PlacedPieces::allobjs) n += ref ? 1 : 0;
    return n;
}

}  // namespace lr
