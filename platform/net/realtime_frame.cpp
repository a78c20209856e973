/*
 * Turns a Frame into bytes and back, both driven by one table that gives each kind its fields in
 * order. A message is the kind byte followed by those fields, with integers in little-endian
 * order, texts behind a one-byte length and a tail that runs to the end. parseFrame() looks up the
 * layout from the first byte and lets a Reader walk the rest, while encodeFrame() walks the same
 * layout to write. Parsing is strict: an unknown kind, a short field or a leftover byte gives no
 * frame.
 */
#include "platform/net/realtime_frame.h"

#include <array>

namespace lr {
namespace {

// Each kind's fields as letters, read left to right: t first text, u second text, n min
// players, x max players, m mask (u64), v variant (u32), s steps (u32), i score (i64), * tail.
struct Layout {
    FrameKind kind;
    std::string_view fields;
};

// The order of letters is the order on the wire, so changing a row changes the message for both
// ends. A tail must come last, since it takes every byte left. Automatch, "nxmv", takes 1 + 1 + 1
// + 8 + 4 = 15 bytes with its kind.
constexpr std::array kLayouts{
    Layout{FrameKind::Hello, "t"},
    Layout{FrameKind::Automatch, "nxmv"},
    Layout{FrameKind::CreateFriendsRoom, "nxv"},
    Layout{FrameKind::JoinByCode, "t"},
    Layout{FrameKind::Invite, "t"},
    Layout{FrameKind::Accept, "t"},
    Layout{FrameKind::Decline, "t"},
    Layout{FrameKind::ListInvitations, ""},
    Layout{FrameKind::Leave, ""},
    Layout{FrameKind::SendToOne, "t*"},
    Layout{FrameKind::SendToAll, "*"},
    Layout{FrameKind::UnlockAchievement, "t"},
    Layout{FrameKind::IncrementAchievement, "ts"},
    Layout{FrameKind::SubmitScore, "ti"},
    Layout{FrameKind::AskAchievements, ""},
    Layout{FrameKind::AskLeaderboard, "t"},
    Layout{FrameKind::Welcome, "t"},
    Layout{FrameKind::RoomState, "*"},
    Layout{FrameKind::InvitationReceived, "tu"},
    Layout{FrameKind::InvitationRemoved, "t"},
    Layout{FrameKind::Inbox, "*"},
    Layout{FrameKind::Relayed, "t*"},
    Layout{FrameKind::PeerLeft, "t"},
    Layout{FrameKind::Notice, "*"},
    Layout{FrameKind::Achievements, "*"},
    Layout{FrameKind::Leaderboard, "*"},
};

// Compares as bytes, so a value that names no kind is never turned into a FrameKind; it gives
// null.
const Layout* layoutOf(std::uint8_t kind) {
    for (const Layout& l : kLayouts) {
        if (static_cast<std::uint8_t>(l.kind) == kind) return &l;
    }
    return nullptr;
}

// Reads fields in turn from a message that must hold at least its kind byte. The position never
// passes the end, so the subtraction that gives the bytes left cannot wrap around.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool unsignedLe(int size, std::uint64_t& out) {
        if (bytes_.size() - at_ < static_cast<std::size_t>(size)) return false;
        out = 0;
        // Each byte is widened to 64 bits before the shift, as the top one of eight moves by 56.
        // The bytes 2C 01 give 0x2C + 0x01 * 256 = 300.
        for (int i = 0; i < size; ++i) out |= std::uint64_t{bytes_[at_ + i]} << (8 * i);
        at_ += size;
        return true;
    }
    bool text(std::string& out) {
        std::uint64_t length = 0;
        // The length byte is checked against what is left before anything is copied. A length of 0
        // is valid and gives an empty text.
        if (!unsignedLe(1, length) || bytes_.size() - at_ < length) return false;
        out.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return true;
    }
    void tail(std::string& out) {
        out.assign(reinterpret_cast<const char*>(bytes_.data() + at_), bytes_.size() - at_);
        at_ = bytes_.size();
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 1;  // past the kind byte
};

// Reads the field one layout letter stands for into its place in the frame; false when the bytes
// run out or the letter is unknown. It must stay in step with writeField(), letter for letter and
// size for size.
bool readField(Reader& in, char field, Frame& f) {
    std::uint64_t n = 0;
    switch (field) {
        case 't':
            return in.text(f.text);
        case 'u':
            return in.text(f.text2);
        case '*':
            in.tail(f.tail);
            return true;
        case 'n':
            // The comma makes the result true after the assignment, so a value of 0 is not taken
            // for a failed read.
            return in.unsignedLe(1, n) && (f.minPlayers = static_cast<std::uint8_t>(n), true);
        case 'x':
            return in.unsignedLe(1, n) && (f.maxPlayers = static_cast<std::uint8_t>(n), true);
        case 'm':
            return in.unsignedLe(8, f.mask);
        case 'v':
            return in.unsignedLe(4, n) && (f.variant = static_cast<std::uint32_t>(n), true);
        case 's':
            // Steps and scores share `number`, but steps travel as four unsigned bytes: -1 written
            // this way would come back as 4294967295. The eight-byte score keeps its sign.
            return in.unsignedLe(4, n) && (f.number = static_cast<std::int64_t>(n), true);
        case 'i':
            return in.unsignedLe(8, n) && (f.number = static_cast<std::int64_t>(n), true);
        default:
            return false;
    }
}

void putLe(std::vector<std::uint8_t>& out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putText(std::vector<std::uint8_t>& out, std::string_view text) {
    // One byte holds the length, so a longer text is cut to its first 255 bytes rather than
    // refused; the cut counts bytes, not characters.
    const std::size_t n = text.size() > 255 ? 255 : text.size();
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
}

void writeField(std::vector<std::uint8_t>& out, char field, const Frame& f) {
    switch (field) {
        case 't':
            putText(out, f.text);
            break;
        case 'u':
            putText(out, f.text2);
            break;
        case '*':
            out.insert(out.end(), f.tail.begin(), f.tail.end());
            break;
        case 'n':
            out.push_back(f.minPlayers);
            break;
        case 'x':
            out.push_back(f.maxPlayers);
            break;
        case 'm':
            putLe(out, f.mask, 8);
            break;
        case 'v':
            putLe(out, f.variant, 4);
            break;
        case 's':
            putLe(out, static_cast<std::uint64_t>(f.number), 4);
            break;
        case 'i':
            putLe(out, static_cast<std::uint64_t>(f.number), 8);
            break;
        default:
            break;
    }
}

}  // namespace

std::optional<Frame> parseFrame(std::span<const std::uint8_t> bytes, std::size_t maxBytes) {
    if (bytes.empty() || bytes.size() > maxBytes) return std::nullopt;
    const Layout* layout = layoutOf(bytes[0]);
    if (!layout) return std::nullopt;
    Frame frame;
    frame.kind = layout->kind;
    Reader in(bytes);
    for (char field : layout->fields) {
        if (!readField(in, field, frame)) return std::nullopt;
    }
    // Bytes past the last field refuse the whole frame: a Leave, which has no fields, must be
    // exactly one byte long.
    if (!in.atEnd()) return std::nullopt;
    return frame;
}

std::vector<std::uint8_t> encodeFrame(const Frame& frame) {
    std::vector<std::uint8_t> out;
    // The 16 covers the kind byte, the length bytes and the fixed-size fields of every layout, the
    // largest being Automatch with 15, so the buffer need not grow.
    out.reserve(16 + frame.text.size() + frame.text2.size() + frame.tail.size());
    out.push_back(static_cast<std::uint8_t>(frame.kind));
    // A kind without a layout is written as its kind byte alone, which parseFrame() then refuses.
    if (const Layout* layout = layoutOf(out[0])) {
        for (char field : layout->fields) writeField(out, field, frame);
    }
    return out;
}

Frame textFrame(FrameKind kind, std::string_view text) {
    Frame f;
    f.kind = kind;
    f.text = text;
    return f;
}

Frame payloadFrame(FrameKind kind, std::string_view text, std::span<const std::uint8_t> tail) {
    Frame f = textFrame(kind, text);
    // The bytes are copied as they are, zeros included, so `tail` need only live for the call.
    f.tail.assign(reinterpret_cast<const char*>(tail.data()), tail.size());
    return f;
}

const char* closeReasonText(CloseReason reason) {
    switch (reason) {
        case CloseReason::None:
            return "closed";
        case CloseReason::Malformed:
            return "a malformed or oversize frame";
        case CloseReason::Flood:
            return "too many messages a second";
        case CloseReason::BadName:
            return "a display name that is not 1-16 letters, digits and blanks";
        case CloseReason::NameInUse:
            return "that display name is already online";
        case CloseReason::ServerFull:
            return "the server is full";
        case CloseReason::ServerClosing:
            return "the server is closing";
        case CloseReason::NoHello:
            return "a request before the display name";
    }
    // Reached by a value outside the enum, which can happen because the client casts the number
    // that came with a disconnect straight to CloseReason.
    return "an unknown reason";
}

}  // namespace lr
