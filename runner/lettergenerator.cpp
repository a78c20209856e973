/*
 * Runs a spell-the-word goal. SetWord picks a display and fills the letters still needed; a touch
 * takes one of them, and a delayed Makevisible shows the next or finishes the word. The letter
 * taken is read from the name of the material on show, so picture and name must change together.
 * The drawable's enabled flag is also the state between touches: while it is off, touches are
 * ignored. Falling is separate: drop makes the collider solid, and landing makes it a trigger
 * again.
 */
#include "runner/lettergenerator.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/render/drawable.h"
#include "platform/tween/tween.h"
#include "runner/missiontarget.h"
#include "runner/pickup_motion.h"

namespace lr {

const HandlerTableBase* Lettergenerator::handlers() const {
    static const HandlerTable<Lettergenerator> table({
        {"Makevisible", &Lettergenerator::Makevisible},
    });
    return &table;
}

void Lettergenerator::awake() {
    Mee = this;
    // Room for the longest word up front: taking letters mid-run never grows them.
    Remainingletters.reserve(32);
    Targetword.reserve(32);
}

void Lettergenerator::onDestroy() {
    // Another instance may have set Mee since; it stays registered.
    if (Mee == this) Mee = nullptr;
}

void Lettergenerator::SetWord(std::string_view word) {
    Wordboard.reset();
    Wordboardindex = -1;
    for (std::size_t i = 0; i < Targetobjects.size(); ++i) {
        GameObject* board = Targetobjects[i].get();
        if (!board) continue;
        const std::string& name = board->name();
        // With a six-character prefix, "Board_CAT" matches "CAT". The length test comes first
        // because substr throws when it starts past the end of a name.
        const bool match =
            name.size() >= kDisplayPrefix && std::string_view(name).substr(kDisplayPrefix) == word;
        if (!match) {
            board->setActive(false);
            continue;
        }
        Wordboard = *board;
        Wordboardindex = static_cast<int>(i);
        showBoard(*board);
    }
    Remainingletters.assign(word);
    Targetword.assign(word);
    Isfinished = false;
    Bonusscore = 0;
    Nextletter = 0;
    // An empty word leaves no goal, and no log line is due.
    if (!Wordboard && !word.empty()) {
        log().write("Lettergenerator: no word display is named for \"" + std::string(word) +
                    "\"; the letters are counted but not shown");
    }
}

// Every letter hidden again, including those a previous word of the same display faded in
// (renamed "Fade" + letter, they get their "Char" name back).
void Lettergenerator::showBoard(GameObject& board) {
    board.setActive(true);
    for (Transform* child : board.transform().children()) {
        GameObject& letter = child->gameObject();
        const std::string& old = letter.name();
        std::string fresh = "Char";
        // "FadeA" becomes "CharA": whatever follows the first four characters is kept.
        if (old.size() > 4) fresh.append(old, 4);
        letter.setName(std::move(fresh));
        // Longer names are not single letters and keep their opacity.
        if (letter.name().size() > 5) continue;
        if (Drawable* d = letter.getComponent<Drawable>()) d->setAlpha(0);
    }
}

void Lettergenerator::TakeLetter(char letter) {
    const auto count = std::count(Remainingletters.begin(), Remainingletters.end(), letter);
    if (count == 0) return;
    if (count == 1) {
        Remainingletters.erase(Remainingletters.find(letter), 1);
        return;
    }
    // Taking 'A' from "ABA" leaves "B", then "BA": the spare copy goes behind the other letters.
    std::erase(Remainingletters, letter);
    Remainingletters.append(static_cast<std::size_t>(count - 1), letter);
}

void Lettergenerator::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player") || !pickupShown()) return;
    // Before a word is set (the mission flow sets it) a letter stands for nothing.
    if (Targetword.empty()) return;
    touch();
}

void Lettergenerator::touch() {
    if (Drawable* d = gameObject().getComponent<Drawable>()) d->setEnabled(false);
    const Drawable* d = gameObject().getComponent<Drawable>();
    const Material* m = d ? d->drawMaterial() : nullptr;
    Collectedcharname.assign(m ? m->name : std::string());
    // "charA" gives 'A'. A shorter name gives 0, which takes nothing from an ordinary word, but
    // Makevisible is still scheduled.
    const char letter = Collectedcharname.size() > 4 ? Collectedcharname[4] : '\0';
    TakeLetter(letter);
    if (GameObject* board = Wordboard.get()) {
        // Timed from the touch, the display moves in from 0.5 to 1 s, the letter fades in from 1.5
        // to 2 s, and the display leaves from 2.5 to 3 s.
        Tween::moveTo(*board, {.y = kDisplayShownY,
                               .time = 0.5f,
                               .delay = 0.5f,
                               .ease = "easeOutExpo",
                               .isLocal = true});
        Tween::moveTo(*board, {.y = kDisplayGoneY,
                               .time = 0.5f,
                               .delay = 2.5f,
                               .ease = "easeInExpo",
                               .isLocal = true});
        fadeInLetter(letter);
    }
    invoke("Makevisible", kNextLetterSeconds);
}

// The child takes the name "Fade" + letter, so a second copy of the letter fades in the next
// child still called "Char" + letter.
void Lettergenerator::fadeInLetter(char letter) {
    for (Transform* child : Wordboard->transform().children()) {
        GameObject& o = child->gameObject();
        const std::string& name = o.name();
        // Children already renamed to "Fade" fail this test, so each one is used once per word.
        if (name.size() != 5 || name.compare(0, 4, "Char") != 0 || name[4] != letter) continue;
        Tween::fadeTo(o, {.alpha = 1, .time = 0.5f, .delay = 1.5f, .ease = "easeInExpo"});
        std::string renamed = "Fade";
        renamed.push_back(letter);
        o.setName(std::move(renamed));
        return;
    }
}

void Lettergenerator::Makevisible() {
    if (Drawable* d = gameObject().getComponent<Drawable>()) d->setEnabled(true);
    if (Remainingletters.empty()) {
        // The pick-up can still be touched after the word is complete, which leads here again; the
        // mission is told only the first time, and the bonus is set rather than added.
        const bool fresh = !Isfinished;
        Isfinished = true;
        Bonusscore = kWordBonus;
        if (fresh && Missiontarget::Mee) Missiontarget::Mee->CheckWord(Targetword);
        return;
    }
    const int remaining = static_cast<int>(Remainingletters.size());
    // With three letters left the index goes 0, 1, 0; with one left it is always 0. The test also
    // brings back an index left too high after letters were taken.
    if (Nextletter >= remaining - 1) Nextletter = 0;
    showLetter(Remainingletters[static_cast<std::size_t>(Nextletter)]);
    ++Nextletter;
}

bool Lettergenerator::pickupShown() const {
    const Drawable* d = gameObject().getComponent<Drawable>();
    return d && d->enabled();
}

char Lettergenerator::shownLetter() const {
    const Drawable* d = gameObject().getComponent<Drawable>();
    const Material* m = d ? d->drawMaterial() : nullptr;
    // Zero also stands for a missing drawable or material.
    return m && m->name.size() == 5 ? m->name[4] : '\0';
}

const Lettergenerator::Picture* Lettergenerator::pictureOf(char letter) const {
    for (const Picture& p : Charactercollection) {
        if (p.name.size() == 5 && p.name[4] == letter) return &p;
    }
    return nullptr;
}

bool Lettergenerator::showLetter(char letter) {
    const Picture* picture = pictureOf(letter);
    Drawable* d = gameObject().getComponent<Drawable>();
    // Checked before anything is changed, so on failure the old picture stays, and a touch would
    // take that old letter.
    if (!picture || !d) {
        log().write(std::string("Lettergenerator: no picture for the letter '") + letter +
                    "'; give the scene \"Charactercollection/char" + letter + "\"");
        return false;
    }
    d->material().mainTexture = picture->texture;
    // touch and shownLetter read the letter from this name, not from the texture.
    d->material().name = picture->name;
    return true;
}

void Lettergenerator::drop() {
    // A trigger would pass through the ground; a solid collider can land and report to
    // onCollisionEnter.
    if (Collider* c = gameObject().getComponent<Collider>()) c->setIsTrigger(false);
    letPhysicsMove(gameObject());
}

// Landed: held where it stands, and only its trigger volume is left to meet the rider.
void Lettergenerator::onCollisionEnter(const Collision& collision) {
    GameObject& other = collision.gameObject();
    // Hits on anything else leave the pick-up solid and falling.
    if (!other.compareTag("Ground") && other.name() != "Roadground") return;
    holdStill(gameObject());
    if (Collider* c = gameObject().getComponent<Collider>()) c->setIsTrigger(true);
}

}  // namespace lr
