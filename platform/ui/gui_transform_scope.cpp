/*
 * Maps the pointer back on construction, then restores it and maps the new vertices forward on
 * destruction.
 */
#include "platform/ui/gui_transform_scope.h"

namespace lr {

GuiTransformScope::GuiTransformScope(const GuiMatrix& matrix)
    : matrix_(matrix),
      list_(ImGui::GetWindowDrawList()),
      firstVertex_(list_->VtxBuffer.Size),
      realPointer_(ImGui::GetIO().MousePos) {
    if (matrix_.isIdentity() || !ImGui::IsMousePosValid(&realPointer_)) return;
    float x = realPointer_.x, y = realPointer_.y;
    matrix_.inverse().apply(x, y);
    ImGui::GetIO().MousePos = ImVec2(x, y);
}

GuiTransformScope::~GuiTransformScope() {
    ImGui::GetIO().MousePos = realPointer_;
    if (matrix_.isIdentity()) return;
    // Starting at the count taken on construction leaves earlier widgets unmoved; indices stay
    // valid when the buffer grows.
    for (int i = firstVertex_; i < list_->VtxBuffer.Size; ++i) {
        ImVec2& p = list_->VtxBuffer[i].pos;
        matrix_.apply(p.x, p.y);
    }
}

}  // namespace lr
