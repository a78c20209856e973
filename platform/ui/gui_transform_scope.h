#pragma once

#include <imgui.h>

#include "platform/ui/gui_matrix.h"

namespace lr {

/// Puts one widget under the pass's rotation: while it decides, ImGui sees the pointer taken
/// back through the inverse (so a turned button is pressed where it shows), and when the
/// scope ends every vertex the widget added is turned forward. No-op for the identity.
class GuiTransformScope {
public:
    explicit GuiTransformScope(const GuiMatrix& matrix);
    ~GuiTransformScope();
    GuiTransformScope(const GuiTransformScope&) = delete;
    GuiTransformScope& operator=(const GuiTransformScope&) = delete;

private:
    GuiMatrix matrix_;
    ImDrawList* list_;
    int firstVertex_;
    ImVec2 realPointer_;
};

}  // namespace lr
