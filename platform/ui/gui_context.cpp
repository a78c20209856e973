#include "platform/ui/gui_context.h"

#include <imgui.h>

namespace lr {

GuiContext::GuiContext(ImFontAtlas& fonts) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext(&fonts);
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the interface is code: no layout file to write
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    // Long lists (level pages) may pass 64k vertices in one draw list.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = ImVec2(0, 0);
    style.WindowBorderSize = 0;
    style.FrameBorderSize = 0;
    style.FrameRounding = 0;
    style.ItemSpacing = ImVec2(0, 0);
    style.AntiAliasedFill = true;
    ImGui::SetCurrentContext(previous);
}

GuiContext::~GuiContext() {
    ImGui::DestroyContext(context_);
}

GuiContext::Current::Current(const GuiContext& context) : previous_(ImGui::GetCurrentContext()) {
    ImGui::SetCurrentContext(context.context_);
}

GuiContext::Current::~Current() {
    ImGui::SetCurrentContext(previous_);
}

}  // namespace lr
