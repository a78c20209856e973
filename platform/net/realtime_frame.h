#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lr {

/// What one packet between a race client and the race server says. Every packet is one
/// frame: a kind byte, then the kind's fields in order. A text field is a length byte and
/// that many bytes; a tail field is every byte left. Clients' frames name no sender: the
/// server knows who sent a packet from the connection it came on.
enum class FrameKind : std::uint8_t {
    // Client to server.
    Hello = 'H',                 ///< text display name
    Automatch = 'A',             ///< u8 min, u8 max, u64 exclusive mask, u32 variant
    CreateFriendsRoom = 'F',     ///< u8 min, u8 max, u32 variant
    JoinByCode = 'C',            ///< text room code
    Invite = 'V',                ///< text display name of an online player
    Accept = 'Y',                ///< text invitation id
    Decline = 'N',               ///< text invitation id
    ListInvitations = 'Q',       ///< nothing
    Leave = 'L',                 ///< nothing
    SendToOne = 'T',             ///< text participant id, tail payload
    SendToAll = 'S',             ///< tail payload
    UnlockAchievement = 'U',     ///< text achievement id
    IncrementAchievement = 'I',  ///< text achievement id, u32 steps
    SubmitScore = 'K',           ///< text leaderboard id, i64 score
    AskAchievements = 'a',       ///< nothing
    AskLeaderboard = 'l',        ///< text leaderboard id
    // Server to client.
    Welcome = 'w',             ///< text own participant id
    RoomState = 'o',           ///< tail room JSON (see RaceServer)
    InvitationReceived = 'v',  ///< text invitation id, text inviter's name
    InvitationRemoved = 'x',   ///< text invitation id
    Inbox = 'q',               ///< tail JSON list of invitations
    Relayed = 'm',             ///< text sender participant id, tail payload
    PeerLeft = 'p',            ///< text participant id
    Notice = 'e',              ///< tail text: why a request was refused
    Achievements = 'h',        ///< tail JSON
    Leaderboard = 'b',         ///< tail JSON
};

/// One decoded frame. Only the fields of its kind are filled; the others stay empty or 0.
struct Frame {
    FrameKind kind = FrameKind::Notice;
    std::string text;   ///< first text field (name, code, ids)
    std::string text2;  ///< second text field
    std::uint8_t minPlayers = 0;
    std::uint8_t maxPlayers = 0;
    std::uint64_t mask = 0;
    std::uint32_t variant = 0;
    std::int64_t number = 0;  ///< steps or score
    std::string tail;         ///< payload or JSON, as bytes
};

/// Why the server closed a connection; sent as the ENet disconnect data.
enum class CloseReason : std::uint32_t {
    None = 0,
    Malformed = 1,  ///< a frame that does not parse, or one over kMaxFrameBytes
    Flood = 2,      ///< more than the allowed messages a second
    BadName = 3,    ///< not 1-16 letters, digits and blanks
    NameInUse = 4,  ///< another connection is online under that name
    ServerFull = 5,
    ServerClosing = 6,
    NoHello = 7,  ///< a request before the display name
};

/// The largest frame a client may send, kind byte included.
inline constexpr std::size_t kMaxFrameBytes = 512;

/// ENet channels: ordered and reliable, then sequenced and unreliable (a late packet is
/// dropped, so the newest always wins).
inline constexpr std::uint8_t kReliableChannel = 0;
inline constexpr std::uint8_t kUnreliableChannel = 1;
inline constexpr std::size_t kChannelCount = 2;

/// Decodes one frame; nothing when it is empty, of an unknown kind, short, has bytes past
/// its last field (except where the last field is a tail) or is longer than `maxBytes`.
std::optional<Frame> parseFrame(std::span<const std::uint8_t> bytes,
                                std::size_t maxBytes = kMaxFrameBytes);

/// Encodes `frame` by its kind's layout. A text field longer than 255 bytes is cut at 255;
/// callers check lengths first where it matters.
std::vector<std::uint8_t> encodeFrame(const Frame& frame);

/// Short builders for the common frames.
Frame textFrame(FrameKind kind, std::string_view text);
Frame payloadFrame(FrameKind kind, std::string_view text, std::span<const std::uint8_t> tail);

/// Human name of a close reason for log lines.
const char* closeReasonText(CloseReason reason);

}  // namespace lr
