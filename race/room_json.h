#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lr {

/// One player of a room as the race service describes it.
struct Participant {
    std::string participantId;
    std::string displayName;
    std::string status;  ///< "joined"
};

/// A room as the race service describes it (its JSON is documented on RaceServer).
struct RoomInfo {
    std::string roomId;
    std::string code;    ///< friends rooms; empty for automatch
    std::string kind;    ///< "automatch" or "friends"
    std::string status;  ///< "waiting" until minToStart have joined, then "active"
    int minToStart = 2;
    int maxPlayers = 8;
    std::uint32_t variant = 0;
    std::string creatorId;
    std::vector<Participant> participants;

    bool active() const { return status == "active"; }
};

/// An invitation waiting in this player's inbox.
struct InvitationInfo {
    std::string invitationId;
    std::string inviterName;
};

/// A score line of a leaderboard.
struct ScoreInfo {
    std::string name;
    std::int64_t score = 0;
};

/// An achievement as the service keeps it for this player.
struct AchievementInfo {
    std::string id;
    bool unlocked = false;
    std::int64_t steps = 0;
};

/// Decoders of the service's JSON texts. Each gives nothing and a one-line reason in `error`
/// for text that is not JSON, lacks a field, or has a field of the wrong type; never throws.
std::optional<RoomInfo> decodeRoomJson(std::string_view json, std::string& error);
std::optional<std::vector<InvitationInfo>> decodeInboxJson(std::string_view json,
                                                           std::string& error);
std::optional<std::vector<ScoreInfo>> decodeLeaderboardJson(std::string_view json,
                                                            std::string& error);
std::optional<std::vector<AchievementInfo>> decodeAchievementsJson(std::string_view json,
                                                                   std::string& error);

}  // namespace lr
