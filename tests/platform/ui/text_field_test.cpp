/*
 * Drives one GUI text field through the fixture's script hook and checks what text it takes, when
 * it reports a change and when it holds the focus. The field edits the fixture's string in place
 * during a GUI pass, so a test sets the string, limit and callback, taps the field, injects text
 * and runs a frame before it reads the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/gui.h"
#include "tests/platform/ui/gui_fixture.h"

namespace lr {
namespace {

constexpr GuiRect kNameField{100, 200, 300, 60};

// Letters, digits and blanks only: what a player name may hold.
void keepNameCharacters(std::string& s) {
    // Bytes above ASCII fail the three ranges too, so an accented letter is removed whole, both
    // bytes of it.
    std::erase_if(s, [](char c) {
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == ' ');
    });
}

struct TextFields : GuiFixture {
    std::string name;
    int maxLength = 8;
    std::function<void(std::string&)> onEdit;
    int edits = 0;

    TextFields() {
        script.onGuiCall = [this] {
            // True means this pass changed the text, so the counter holds passes with a change,
            // not characters typed.
            if (Gui::textField(kNameField, name, maxLength, GuiStyle::textField(), onEdit)) {
                ++edits;
            }
        };
    }
    void focus() { tapAt(150, 230); }
    void type(std::string_view text) {
        ui.injectText(text);
        frame();
    }
};

TEST_F(TextFields, TypingHonoursTheLimitAndTheEditCallback) {
    struct Case {
        const char* name;
        std::string before;
        int limit;
        bool filter;
        std::string typed;
        std::string after;
    };
    // The last row fixes the order: "ab-cdef" is first cut to "ab-c", then loses its dash and ends
    // as "abc". Filtering first would leave "abcd".
    const Case cases[] = {
        {"within the limit", "", 8, false, "Rider", "Rider"},
        {"cut at the limit", "", 8, false, "abcdefghijkl", "abcdefgh"},
        {"limit counts characters, not bytes", "", 3, false, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"full field takes no more", "12345678", 8, false, "9", "12345678"},
        {"no limit", "", 0, false, "a rather long name for a rider",
         "a rather long name for a rider"},
        {"callback drops what a name may not hold", "", 8, true, "a-b c!d", "ab cd"},
        {"limit applies before the callback", "", 4, true, "ab-cdef", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        name = c.before;
        maxLength = c.limit;
        onEdit = c.filter ? keepNameCharacters : std::function<void(std::string&)>{};
        frame();
        focus();
        ASSERT_TRUE(ui.wantsTextInput());
        // Cleared after the tap, so that what follows counts the typing alone.
        edits = 0;
        type(c.typed);
        EXPECT_EQ(name, c.after);
        EXPECT_EQ(edits, c.after == c.before ? 0 : 1) << "one change, seen in one pass";
        EXPECT_EQ(ui.lastPass()[0].text, c.after) << "the field shows what the rules left";
        tapAt(800, 600);  // let go of the field before the next case
        ASSERT_FALSE(ui.wantsTextInput());
    }
}

TEST_F(TextFields, TextGoesOnlyToAFocusedField) {
    type("ignored");
    EXPECT_EQ(name, "");
    focus();
    type("Ann");
    input.injectKey(Key::Backspace, true);
    frame();
    input.injectKey(Key::Backspace, false);
    frame();
    EXPECT_EQ(name, "An");
    tapAt(800, 600);
    type("x");
    EXPECT_EQ(name, "An") << "a tap elsewhere takes the focus away";
}

}  // namespace
}  // namespace lr
