#include "platform/ui/gui_text_edit.h"

#include <imgui.h>

#include <algorithm>

namespace lr {
namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::size_t GuiTextEdit::codePoints(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return !isContinuationByte(c); }));
}

int GuiTextEdit::callback(ImGuiInputTextCallbackData* data) {
    const auto* edit = static_cast<const GuiTextEdit*>(data->UserData);
    edit->limitLength(*data);
    edit->runCallback(*data);
    return 0;
}

void GuiTextEdit::limitLength(ImGuiInputTextCallbackData& data) const {
    if (maxLength_ <= 0) return;
    const std::size_t length = codePoints({data.Buf, static_cast<std::size_t>(data.BufTextLen)});
    std::size_t excess = length > static_cast<std::size_t>(maxLength_)
                             ? length - static_cast<std::size_t>(maxLength_)
                             : 0;
    // What was just typed or pasted ends at the cursor, so the excess is taken from there:
    // the text already in the field stays as it was.
    while (excess > 0 && data.CursorPos > 0) {
        int start = data.CursorPos - 1;
        while (start > 0 && isContinuationByte(data.Buf[start])) --start;
        data.DeleteChars(start, data.CursorPos - start);
        --excess;
    }
}

void GuiTextEdit::runCallback(ImGuiInputTextCallbackData& data) const {
    if (!onEdit_ || !*onEdit_) return;
    const std::string_view before(data.Buf, static_cast<std::size_t>(data.BufTextLen));
    std::string text(before);
    (*onEdit_)(text);
    if (text == before) return;
    // The buffer is sized for the limit; a callback that lengthens the text is cut to it,
    // never in the middle of a character.
    std::size_t keep = std::min(text.size(), static_cast<std::size_t>(data.BufSize - 1));
    while (keep > 0 && keep < text.size() && isContinuationByte(text[keep])) --keep;
    data.DeleteChars(0, data.BufTextLen);
    data.InsertChars(0, text.data(), text.data() + keep);
}

}  // namespace lr
