/*
 * Feeds JSON texts to the decoders for rooms, invitations, scores and achievements, and checks
 * both the decoded values and the refusals. A decoder returns an empty result when it refuses a
 * text, so success is asserted before the result is dereferenced. Types are strict: a number where
 * a string belongs, or the reverse, refuses the whole text.
 */
#include "race/room_json.h"

#include <gtest/gtest.h>

namespace lr {
namespace {

TEST(RoomJson, DecodesWhatTheServerSends) {
    std::string error;
    const auto room = decodeRoomJson(
        R"({"roomId":"r3","code":"K7XQM","kind":"friends","status":"active","minToStart":2,
            "maxPlayers":4,"variant":1,"creatorId":"p1","participants":[
            {"participantId":"p1","displayName":"Ana","status":"joined"},
            {"participantId":"p2","displayName":"Rio 2","status":"joined"}]})",
        error);
    ASSERT_TRUE(room) << error;
    EXPECT_TRUE(room->active());
    EXPECT_EQ(room->code, "K7XQM");
    // Fatal on a mismatch, because the next line indexes the second participant.
    ASSERT_EQ(room->participants.size(), 2u);
    EXPECT_EQ(room->participants[1].displayName, "Rio 2");
}

TEST(RoomJson, RefusesWhatIsNotARoomWithAReason) {
    // The room's fields without the outer braces and without participants, so that cases below can
    // complete them with a chosen fault.
    const std::string good =
        R"("roomId":"r3","code":"","kind":"automatch","status":"waiting","minToStart":2,"maxPlayers":4,"variant":1,"creatorId":"p1")";
    // The last case replaces the 14 characters of "minToStart":2 with a value of -1. It edits a
    // copy, so good stays whole and the position found in it fits the copy too.
    const std::vector<std::string> bad{
        "",
        "not json",
        "[1,2]",
        "{" + good + "}",                       // no participants
        "{" + good + R"(,"participants":{}})",  // not a list
        "{" + good +
            R"(,"participants":[{"participantId":1,"displayName":"A","status":"joined"}]})",
        "{" + good + R"(,"participants":["p1"]})",
        R"({"roomId":3,"participants":[]})",
        "{" + std::string(good).replace(good.find("\"minToStart\":2"), 14, "\"minToStart\":-1") +
            R"(,"participants":[]})",
    };
    for (const std::string& text : bad) {
        // Declared inside the loop so that each refusal has to supply its own reason.
        std::string error;
        EXPECT_FALSE(decodeRoomJson(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(RoomJson, InboxAndLeaderboard) {
    // Shared by the calls below and not inspected, so this test fixes only which texts are
    // accepted and what they decode to.
    std::string error;
    const auto inbox = decodeInboxJson(
        R"({"invitations":[{"invitationId":"i4","inviterName":"Ana","roomId":"r2","variant":0}]})",
        error);
    ASSERT_TRUE(inbox);
    EXPECT_EQ((*inbox)[0].invitationId, "i4");
    // An invitation with nothing but its id is refused, not filled with defaults.
    EXPECT_FALSE(decodeInboxJson(R"({"invitations":[{"invitationId":"i4"}]})", error));
    const auto board = decodeLeaderboardJson(R"({"scores":[{"name":"Bob","score":12}]})", error);
    ASSERT_TRUE(board);
    EXPECT_EQ((*board)[0].score, 12);
    // A quoted "12" is not converted to a number.
    EXPECT_FALSE(decodeLeaderboardJson(R"({"scores":[{"name":"Bob","score":"12"}]})", error));
    const auto achievements = decodeAchievementsJson(
        R"({"achievements":[{"id":"races_won","unlocked":false,"steps":3}]})", error);
    ASSERT_TRUE(achievements);
    EXPECT_EQ((*achievements)[0].steps, 3);
    // Nor does 1 stand in for true.
    EXPECT_FALSE(decodeAchievementsJson(
        R"({"achievements":[{"id":"races_won","unlocked":1,"steps":3}]})", error));
}

}  // namespace
}  // namespace lr
