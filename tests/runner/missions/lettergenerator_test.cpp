/*
 * Checks the pick-up that lets the rider collect a word letter by letter. SetWord chooses the
 * word, its display and the letters still needed; taking a letter shortens Remainingletters, and
 * Makevisible picks the next one to show from that string. The first tests call these steps
 * directly, the later ones use a real touch or fall, where delays and the display's movement
 * matter. A frame is run after addMissions() so that the components have started before a word is
 * set.
 */
#include "runner/lettergenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/drawable.h"
#include "runner/player.h"
#include "tests/runner/missions/mission_fixture.h"

namespace lr::test {
namespace {

// Children stand in the order of the word, so `i` is the letter's position in it. The child must
// exist and carry a Drawable, as neither pointer is checked.
float alphaOf(GameObject& board, std::size_t i) {
    return board.transform().child(i)->gameObject().getComponent<Drawable>()->alpha();
}

struct TakeCase {
    const char* word;
    std::string taken;
    const char* left;
};

class TakeLetter : public MissionTest, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(TakeLetter, LeavesTheLettersStillNeededInOrder) {
    addMissions();
    frames(1);
    letters->SetWord(GetParam().word);
    for (char c : GetParam().taken) letters->TakeLetter(c);
    // The order counts as well as the letters, because the pick-up cycles through this string and
    // holds back its last one. After the first L of HELLO is taken the string is HEOL, so the
    // other L waits at the end.
    EXPECT_EQ(letters->Remainingletters, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Words, TakeLetter,
    ::testing::Values(TakeCase{"HELLO", "L", "HEOL"},    // the second L moves to the end
                      TakeCase{"HELLO", "LL", "HEO"},    // and goes with the next L
                      TakeCase{"HELLO", "X", "HELLO"},   // not in the word: nothing
                      TakeCase{"HELLO", "h", "HELLO"},   // letters are case-sensitive
                      TakeCase{"KOVAL", "KOVAL", ""},    // every letter once
                      TakeCase{"HELLO", "OHELL", ""}));  // any order empties it

TEST_F(MissionTest, ThePickUpCyclesButNeverShowsTheLastLetterWhileTwoOrMoreRemain) {
    addMissions();
    frames(1);
    letters->SetWord("HELLO");
    std::string shown;
    // Eight calls make two full rounds of the four letters allowed, H, E, L and L; the fifth call
    // wraps round to H.
    for (int i = 0; i < 8; ++i) {
        letters->Makevisible();
        shown.push_back(letters->shownLetter());
    }
    EXPECT_EQ(shown, "HELLHELL") << "O, the last of HELLO, never shows";
    // Cut down by hand to one letter. Holding back the last letter here would leave nothing to
    // show and the word could not be finished.
    letters->Remainingletters = "O";
    letters->Makevisible();
    EXPECT_EQ(letters->shownLetter(), 'O') << "the only letter left shows";
}

TEST_F(MissionTest, SettingAWordShowsItsDisplayWithEveryLetterHidden) {
    addMissions();
    frames(1);
    GameObject& kovale = *letters->Targetobjects[0];
    GameObject& hello = *letters->Targetobjects[1];
    letters->SetWord("HELLO");
    EXPECT_EQ(letters->Wordboard.get(), &hello);
    EXPECT_FALSE(kovale.activeSelf());
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(alphaOf(hello, i), 0);
    // The name "FadeL" stands for a letter already collected. Setting another word and then HELLO
    // again must turn it back into "CharL".
    hello.transform().child(2)->gameObject().setName("FadeL");
    letters->SetWord("KOVAL");
    letters->SetWord("HELLO");
    EXPECT_EQ(hello.transform().child(2)->gameObject().name(), "CharL")
        << "a letter faded in for an earlier word is hidden again";
}

// The rider touching the pick-up: the letter goes, the display drops in with it fading in,
// and two seconds later the next letter shows; the last letter completes the word.
TEST_F(MissionTest, TouchingLettersCollectsTheWordAndTheLastOneGivesTheBonus) {
    // Without the mission flow, the word set below and its outcome depend on the letter pick-up
    // alone.
    addMissions(false);
    frames(1);
    rider = &spawnRider();
    skipIntro();
    letters->SetWord("HELLO");
    GameObject& board = *letters->Wordboard;
    // The letter is chosen outright, so the test does not depend on where the cycle has got to.
    letters->showLetter('L');
    touchLetter();
    EXPECT_FALSE(letters->pickupShown());
    EXPECT_EQ(letters->Remainingletters, "HEOL");
    EXPECT_EQ(letters->Collectedcharname, "charL");
    runFor(1.0);
    EXPECT_LT(board.transform().localPosition().y, -0.3f) << "the display dropped into view";
    // 1.0 + 1.1 = 2.1 seconds after the touch, just beyond the two-second wait. Only the first L,
    // child 2, may be visible; child 3 is the second one.
    runFor(1.1);
    EXPECT_TRUE(letters->pickupShown()) << "shown again 2 s after the touch";
    EXPECT_FLOAT_EQ(alphaOf(board, 2), 1) << "the first L has faded in";
    EXPECT_EQ(alphaOf(board, 3), 0) << "the second L is still to come";
    EXPECT_EQ(board.transform().child(2)->gameObject().name(), "FadeL");
    runFor(1.0);
    EXPECT_NEAR(board.transform().localPosition().y, Lettergenerator::kDisplayGoneY, 0.01f);

    letters->showLetter('X');
    touchLetter();
    EXPECT_FALSE(letters->pickupShown()) << "a letter not in the word hides the pick-up too";
    runFor(2.1);
    EXPECT_TRUE(letters->pickupShown());
    EXPECT_EQ(letters->Remainingletters, "HEOL") << "and changes nothing else";

    for (char c : std::string("HEOL")) {
        letters->showLetter(c);
        touchLetter();
        runFor(1.0);
        // This holds after the last letter too: one second after the touch the word is not yet
        // complete, and it becomes so before the 2.1 seconds are up.
        EXPECT_FALSE(letters->Isfinished);
        runFor(1.1);
    }
    EXPECT_TRUE(letters->Isfinished);
    EXPECT_TRUE(letters->pickupShown()) << "the last letter shows the pick-up again 2 s later";
    EXPECT_EQ(letters->Bonusscore, Lettergenerator::kWordBonus);
}

TEST_F(MissionTest, ADroppedLetterLandsOnTheGroundAndBecomesATrigger) {
    addMissions();
    frames(1);
    letterPickup->transform().setPosition({0, 8, 30});
    letters->drop();
    // A trigger would pass through the ground, so the collider is solid during the fall and turns
    // back into a trigger for the rider once it has landed.
    EXPECT_FALSE(letterPickup->getComponent<Collider>()->isTrigger()) << "solid while it falls";
    runFor(2.0);
    EXPECT_TRUE(letterPickup->getComponent<Rigidbody>()->isKinematic()) << "held where it landed";
    EXPECT_TRUE(letterPickup->getComponent<Collider>()->isTrigger());
    EXPECT_NEAR(letterPickup->transform().position().y, 0.5f, 0.6f) << "resting on the ground";
}

}  // namespace
}  // namespace lr::test
