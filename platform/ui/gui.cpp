/*
 * Turns immediate-mode widget calls into ImGui hit tests, painted shapes and GuiItem records for
 * the running interface pass. A widget gets its system from passFor() and gives up without one; it
 * then tests input if asksImGui() allows, paints if paintsThisPass() allows, and records itself.
 * The four button calls share anyButton(), where ImGui's pointer and the keyboard focus meet in
 * one result. The system's matrix is shared state: rotateAroundPivot() and resetMatrix() change it
 * for the widgets called afterwards, so call order matters.
 */
#include "platform/ui/gui.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/ui/gui_painter.h"
#include "platform/ui/gui_text_edit.h"
#include "platform/ui/gui_transform_scope.h"
#include "platform/ui/interface_system.h"

namespace lr {
namespace {

// The system running the pass, or null after saying (once) why the call does nothing.
InterfaceSystem* passFor(const char* call, const GuiRect* rect) {
    InterfaceSystem* s = InterfaceSystem::active();
    if (!s) {
        if (InterfaceSystem* any = InterfaceSystem::latest()) {
            any->reject(std::string(call) + " called outside onGui(); call it from onGui()", true);
        }
        return nullptr;
    }
    if (rect && !rect->hasArea()) {
        s->reject(std::string(call) + ": a rectangle without area (NaN or size <= 0) is skipped");
        return nullptr;
    }
    return s;
}

// Screen questions are fine outside a pass (a component sizing itself in start()).
const InterfaceSystem* screenOwner() {
    return InterfaceSystem::active() ? InterfaceSystem::active() : InterfaceSystem::latest();
}

enum class Repeat { No, Yes };

// One behaviour for the four button calls.
bool anyButton(const char* call, const GuiRect& rect, std::string_view text, const Texture* image,
               const GuiStyle& style, Repeat repeat) {
    InterfaceSystem* s = passFor(call, &rect);
    if (!s) return false;
    const GuiItemKind kind =
        repeat == Repeat::Yes ? GuiItemKind::RepeatButton : GuiItemKind::Button;
    // Caption-less buttons (a panel of piece icons) are told apart by their picture, which
    // may be the style's background.
    const Texture* picture = image || !text.empty() ? image : style.normal.background.get();
    const unsigned id = s->widgetId(kind, text, picture);
    // Repeat buttons stay out of keyboard focus here, matching takesFocus(), which accepts only
    // plain buttons.
    const bool focused = repeat == Repeat::No && id == s->focus().focused();
    bool clicked = false;
    bool hovered = false;
    bool held = false;
    // Spans the painting too: the scope turns the vertices the button added as it ends.
    std::optional<GuiTransformScope> transform;
    if (s->asksImGui()) {
        transform.emplace(s->matrix());
        // The label below is the same for every button, so the pushed id is what keeps their ImGui
        // press states apart.
        ImGui::PushID(static_cast<int>(id));
        ImGui::SetCursorScreenPos(ImVec2(rect.x, rect.y));
        clicked = ImGui::InvisibleButton("##button", ImVec2(rect.width, rect.height));
        hovered = ImGui::IsItemHovered();
        held = ImGui::IsItemActive();
        ImGui::PopID();
    }
    if (s->paintsThisPass()) {
        const GuiStyleState& state = style.state(hovered, held);
        GuiPainter paint(*s);
        paint.panel(rect, state);
        if (image) paint.imageFitted(rect, *image);
        paint.text(rect, text, style, state);
        if (focused) paint.focusRing(rect);
    }

    const bool firstPass = s->passIndex() == 0;
    // ImGui reports a click in a single pass, but held and the focus's pressed() can stay true for
    // a whole frame, so they count only in pass 0. With two passes, a held repeat button returns
    // true, then false.
    const bool fired = repeat == Repeat::Yes
                           ? held && hovered && firstPass
                           : clicked || (focused && s->focus().pressed() && firstPass);
    GuiItem& item = s->record(kind, rect, text);
    // Without ImGui's answers the item keeps the flags record() returned it with, and the texture
    // below is chosen from those.
    if (s->asksImGui()) {
        item.hovered = hovered;
        item.held = held;
    }
    item.id = id;
    item.texture = image ? image : style.state(item.hovered, item.held).background.get();
    // Or-ing leaves a true already in the item standing when this pass returns false.
    item.fired |= fired;
    return fired;
}

// ImGui edits a fixed buffer: room for the limit in any UTF-8 (4 bytes a character), or for
// what is there and a paste when there is no limit (or a limit no one-line field needs).
std::vector<char>& fieldBuffer(const std::string& text, int maxLength) {
    constexpr int kRoomyLimit = 1024;
    // One buffer per thread is reused, so the returned reference is good only until the next call
    // on that thread.
    static thread_local std::vector<char> buffer;
    const std::size_t room = maxLength > 0 && maxLength <= kRoomyLimit
                                 ? static_cast<std::size_t>(maxLength) * 4 + 1
                                 : text.size() + kRoomyLimit;
    // A limit of 12 gives 49 bytes; no limit with 5 bytes of text gives 1029. The max() covers
    // text already past its limit: 20 bytes under a limit of 2 need 21, not 9, or the copy would
    // overrun.
    buffer.assign(std::max(room, text.size() + 1), '\0');
    std::copy(text.begin(), text.end(), buffer.begin());
    return buffer;
}

// Our own panel goes under ImGui's field, whose frame is made invisible; the panel's state
// is known only after the field ran, so it is drawn into a lower channel.
struct FieldLook {
    FieldLook(const GuiRect& rect, const GuiStyle& style, ImFont* font) {
        const float size = static_cast<float>(style.pixelSize());
        ImGui::PushFont(font);
        // ImGui draws at the font's own size times this scale: 24 px text from a 32 px font needs
        // 0.75.
        ImGui::SetWindowFontScale(size / font->FontSize);
        // ImGui makes a field as tall as its text plus twice this padding, so 24 px text in a 40
        // px rectangle needs 8. Text taller than the rectangle gets 0, not a negative padding.
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                            ImVec2(4.0f, std::max((rect.height - size) * 0.5f, 0.0f)));
        for (const ImGuiCol c :
             {ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive}) {
            ImGui::PushStyleColor(c, IM_COL32(0, 0, 0, 0));
        }
        const glm::vec4& t = style.normal.textColor;
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(t.r, t.g, t.b, t.a));
    }
    ~FieldLook() {
        // Four pops match the three frame colours and the text colour pushed above; change both
        // sides together. The scale returns to 1, not to a saved value.
        ImGui::PopStyleColor(4);
        ImGui::PopStyleVar();
        ImGui::SetWindowFontScale(1.0f);
        ImGui::PopFont();
    }
    FieldLook(const FieldLook&) = delete;
    FieldLook& operator=(const FieldLook&) = delete;
};

}  // namespace

bool Gui::button(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    return anyButton("Gui::button", rect, text, nullptr, style, Repeat::No);
}

bool Gui::button(const GuiRect& rect, const Texture* image, const GuiStyle& style) {
    return anyButton("Gui::button", rect, {}, image, style, Repeat::No);
}

bool Gui::repeatButton(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    return anyButton("Gui::repeatButton", rect, text, nullptr, style, Repeat::Yes);
}

bool Gui::repeatButton(const GuiRect& rect, const Texture* image, const GuiStyle& style) {
    return anyButton("Gui::repeatButton", rect, {}, image, style, Repeat::Yes);
}

void Gui::label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    InterfaceSystem* s = passFor("Gui::label", &rect);
    if (!s) return;
    // A label takes no input: unseen, it is only its record.
    if (s->paintsThisPass()) {
        GuiTransformScope transform(s->matrix());
        GuiPainter paint(*s);
        paint.panel(rect, style.normal);
        paint.text(rect, text, style, style.normal);
    }
    s->record(GuiItemKind::Label, rect, text).texture = style.normal.background.get();
}

bool Gui::textField(const GuiRect& rect, std::string& text, int maxLength, const GuiStyle& style,
                    const std::function<void(std::string&)>& onEdit) {
    InterfaceSystem* s = passFor("Gui::textField", &rect);
    if (!s) return false;
    ImFont* font = s->fonts().pick(static_cast<float>(style.pixelSize()));
    if (!font) return false;
    // The id leaves out the text, which changes with typing: an id that followed it would make
    // ImGui see a new field after each edit and drop the focus.
    const unsigned id = s->widgetId(GuiItemKind::TextField, {}, nullptr);
    if (!s->asksImGui()) {
        // Not active (or the pass would ask ImGui): nothing is typed or focused here.
        GuiItem& item = s->record(GuiItemKind::TextField, rect, text);
        item.texture = style.state(item.hovered, false).background.get();
        return false;
    }
    std::vector<char>& buffer = fieldBuffer(text, maxLength);

    GuiTransformScope transform(s->matrix());
    GuiPainter paint(*s);
    ImGui::PushID(static_cast<int>(id));
    ImGui::SetCursorScreenPos(ImVec2(rect.x, rect.y));
    ImGui::SetNextItemWidth(rect.width);
    // The split must come before InputText() so that the field's glyphs and cursor land in channel
    // 1, leaving channel 0 for the panel.
    paint.list().ChannelsSplit(2);
    paint.list().ChannelsSetCurrent(1);
    GuiTextEdit edit(maxLength, &onEdit);
    bool changed = false;
    bool hovered = false;
    bool focused = false;
    {
        FieldLook look(rect, style, font);
        changed = ImGui::InputText("##field", buffer.data(), buffer.size(),
                                   ImGuiInputTextFlags_CallbackEdit, GuiTextEdit::callback, &edit);
        hovered = ImGui::IsItemHovered();
        focused = ImGui::IsItemActive();
    }
    paint.list().ChannelsSetCurrent(0);
    const GuiStyleState& state = style.state(hovered, focused);
    paint.panel(rect, state);
    // Merging puts channel 0 first, so the panel ends up beneath the text although it was drawn
    // later.
    paint.list().ChannelsMerge();
    ImGui::PopID();

    // The caller's string is written only on a change, and the copy stops at the terminator, not
    // at the buffer's padded end.
    if (changed) text.assign(buffer.data());
    GuiItem& item = s->record(GuiItemKind::TextField, rect, text);
    item.texture = state.background.get();
    item.hovered = hovered;
    item.held = focused;
    item.fired |= changed;
    return changed;
}

void Gui::drawTexture(const GuiRect& rect, const Texture* texture, float alpha) {
    InterfaceSystem* s = passFor("Gui::drawTexture", &rect);
    if (!s) return;
    if (texture && s->paintsThisPass()) {
        GuiTransformScope transform(s->matrix());
        GuiPainter(*s).image(rect, *texture, alpha);
    }
    s->record(GuiItemKind::Texture, rect, {}).texture = texture;
}

void Gui::rotateAroundPivot(float degrees, float pivotX, float pivotY) {
    InterfaceSystem* s = passFor("Gui::rotateAroundPivot", nullptr);
    if (!s) return;
    if (!std::isfinite(degrees) || !std::isfinite(pivotX) || !std::isfinite(pivotY)) {
        s->reject("Gui::rotateAroundPivot: a non-finite angle or pivot is ignored");
        return;
    }
    // The new turn applies after those already in the matrix, so earlier turns do not move its
    // pivot. From the identity, 90 degrees about (100, 100) takes (150, 100) to (100, 150).
    s->setMatrix(s->matrix().then(GuiMatrix::rotation(degrees, pivotX, pivotY)));
}

void Gui::focusRing(const GuiRect& rect) {
    InterfaceSystem* s = passFor("Gui::focusRing", &rect);
    if (!s || !s->paintsThisPass()) return;
    GuiTransformScope transform(s->matrix());
    GuiPainter(*s).focusRing(rect);
}

void Gui::resetMatrix() {
    // A default GuiMatrix is the identity, so this undoes all rotations at once, not just the
    // last.
    if (InterfaceSystem* s = passFor("Gui::resetMatrix", nullptr)) s->setMatrix(GuiMatrix{});
}

int Gui::screenWidth() {
    const InterfaceSystem* s = screenOwner();
    return s ? s->screenSize().x : 0;
}

int Gui::screenHeight() {
    const InterfaceSystem* s = screenOwner();
    return s ? s->screenSize().y : 0;
}

}  // namespace lr
