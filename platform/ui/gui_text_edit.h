#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

struct ImGuiInputTextCallbackData;

namespace lr {

/// The rules a one-line field applies after every edit, inside ImGui while the field has the
/// focus (so they change the text being edited, not only the copy handed back): characters
/// past the length limit go, then the game's own edit callback may rewrite the text.
class GuiTextEdit {
public:
    using EditCallback = std::function<void(std::string&)>;

    /// `maxLength` in characters (UTF-8 code points); 0 or less: no limit.
    GuiTextEdit(int maxLength, const EditCallback* onEdit)
        : maxLength_(maxLength), onEdit_(onEdit) {}

    /// For ImGui's InputText with ImGuiInputTextFlags_CallbackEdit; user data is a GuiTextEdit.
    static int callback(ImGuiInputTextCallbackData* data);

    /// Characters, not bytes: a name of eight letters may take sixteen bytes.
    static std::size_t codePoints(std::string_view utf8);

private:
    void limitLength(ImGuiInputTextCallbackData& data) const;
    void runCallback(ImGuiInputTextCallbackData& data) const;

    int maxLength_;
    const EditCallback* onEdit_;
};

}  // namespace lr
