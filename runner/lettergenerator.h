#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;
class Texture;

/// The word goal's letter pick-up. It shows one letter still needed at a time; touching it
/// takes that letter from the word, drops the word display into view with the letter fading
/// in, and two seconds later the pick-up shows the next letter still needed. When no letter
/// is left the word is complete: the result page's score gains `kWordBonus`, and the shown
/// mission hears of the word (Missiontarget::CheckWord).
///
/// The letters still needed are a multiset: a letter that occurs twice is taken once per
/// touch (see TakeLetter). The pick-up cycles through them but never shows the last one
/// while two or more remain.
class Lettergenerator : public Component {
public:
    static constexpr int kWordBonus = 1000;
    /// Word displays are named with this many characters of prefix before their word.
    static constexpr std::size_t kDisplayPrefix = 6;
    /// Where the word display rests while it shows a taken letter, and where it goes after
    /// (its local y, in its parent's units).
    static constexpr float kDisplayShownY = -0.48f;
    static constexpr float kDisplayGoneY = -1.5f;
    /// Seconds from a touch until the pick-up shows the next letter.
    static constexpr float kNextLetterSeconds = 2.0f;

    /// The live one, for the result page and the mission flow; null when the scene has none.
    static inline Lettergenerator* Mee = nullptr;

    /// One letter picture: its name is "char" + the letter, so the letter is its fifth
    /// character.
    struct Picture {
        std::string name;
        std::shared_ptr<const Texture> texture;
    };

    // Scene configuration.
    /// The word displays, one per word: each named with kDisplayPrefix characters followed by
    /// its word, with one child per letter named "Char" + the letter.
    std::vector<Ref<GameObject>> Targetobjects;
    std::vector<std::string> Targetnames;  ///< not used by this component
    /// The pictures of "Charactercollection/char" + letter, given by the scene.
    std::vector<Picture> Charactercollection;

    // State.
    std::string Remainingletters;
    std::string Targetword;
    Ref<GameObject> Wordboard;
    int Wordboardindex = -1;
    int Nextletter = 0;
    int Bonusscore = 0;
    bool Isfinished = false;
    std::string Collectedcharname;

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "Lettergenerator"; }
    void awake() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

    /// Makes `word` the goal: its display is shown with every letter hidden, the others are
    /// hidden. A word with no display still becomes the goal (a log line says so).
    void SetWord(std::string_view word);
    /// Takes one `letter` from the letters still needed: a letter that occurs once goes; one
    /// that occurs n > 1 times goes and n − 1 copies move to the end. One not there changes
    /// nothing.
    void TakeLetter(char letter);
    /// Shows the pick-up again with the next letter still needed, or completes the word.
    void Makevisible();

    /// A word is set and letters are still to be taken.
    bool collecting() const { return !Targetword.empty() && !Isfinished; }
    /// True while the pick-up shows (between a touch and Makevisible it is hidden).
    bool pickupShown() const;
    /// The letter the pick-up shows now, or 0 when its picture is none of ours.
    char shownLetter() const;
    /// Puts the picture of `letter` on the pick-up; false when there is none.
    bool showLetter(char letter);
    /// Where a falling pick-up starts again (solid, moved by physics until it lands).
    void drop();

private:
    void touch();
    void showBoard(GameObject& board);
    void fadeInLetter(char letter);
    const Picture* pictureOf(char letter) const;
};

}  // namespace lr
