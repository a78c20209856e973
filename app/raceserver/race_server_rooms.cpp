/*
 * Admits players by name and runs the rooms they meet in. Automatch, a new friends room and a code
 * each take the player out of its present room and then, once there is a room to enter, call join,
 * which adds the member and broadcasts the room's state. A player's room field and the room's
 * members list must agree, so join and leaveRoom change both. When the last member leaves, the
 * room closes and its code and the invitations into it go too.
 */
#include <nlohmann/json.hpp>

#include "app/raceserver/display_name.h"
#include "app/raceserver/race_server.h"
#include "app/raceserver/room_code.h"

namespace lr::raceserver {
namespace {

// The rooms a race has: at least two riders, at most the eight starting places.
constexpr int kFewestPlayers = 2;
constexpr int kMostPlayers = 8;

}  // namespace

void RaceServer::onHello(Player& p, const Frame& f, std::uint8_t) {
    if (!p.name.empty()) {
        log("race server: " + p.id + " said its name twice; the second is ignored");
        return;
    }
    if (!isValidDisplayName(f.text)) {
        drop(p, CloseReason::BadName, "a display name that is not 1-16 letters, digits, blanks");
        return;
    }
    if (online_.count(f.text)) {
        // A valid name is plain ASCII, safe in a log line as it stands.
        drop(p, CloseReason::NameInUse, "the name \"" + f.text + "\" is already online");
        return;
    }
    p.name = f.text;
    online_[p.name] = &p;
    log("race server: " + p.id + " is " + p.name);
    send(p, textFrame(FrameKind::Welcome, p.id));
}

bool RaceServer::validCounts(Player& p, const Frame& f) {
    // The chain keeps both counts within 2 to 8: 2 to 8 passes, while 4 to 3 fails because such a
    // room could never fill enough to start.
    const bool ok = f.minPlayers >= kFewestPlayers && f.minPlayers <= f.maxPlayers &&
                    f.maxPlayers <= kMostPlayers;
    if (!ok) {
        notice(p, "a room takes 2 to 8 players, at least as many as it needs to start (asked " +
                      std::to_string(f.minPlayers) + " to " + std::to_string(f.maxPlayers) + ")");
    }
    return ok;
}

bool RaceServer::hasSpace(const Room& room) const {
    return static_cast<int>(room.members.size()) < room.maxPlayers;
}

// Looks at automatch rooms that are still waiting, have the same variant and have space. The asked
// player counts are not compared; they matter when onAutomatch has to open a new room.
RaceServer::Room* RaceServer::findAutomatchRoom(const Player& p, const Frame& f) {
    // Ties are settled by serial, not by map order, since ids sort as text: "r10" comes before
    // "r9".
    Room* best = nullptr;
    for (auto& [id, room] : rooms_) {
        if (room.friends || room.active || room.variant != f.variant || !hasSpace(room)) continue;
        bool compatible = p.room != id;
        // Exclusive masks: two players fit only when they claim no role in common.
        for (const std::string& member : room.members) {
            // Masks 1 and 2 share no bit and fit; 1 and 3 share the lowest bit and do not. A mask
            // of 0 fits with everyone.
            const Player* other = playerById(member);
            compatible = compatible && other && (other->mask & f.mask) == 0;
        }
        // The fullest room first, then the oldest: waiting players start soonest so.
        if (compatible &&
            (!best || room.members.size() > best->members.size() ||
             (room.members.size() == best->members.size() && room.serial < best->serial)))
            best = &room;
    }
    return best;
}

RaceServer::Room* RaceServer::openRoom(Player& creator, const Frame& f, bool friends) {
    if (static_cast<int>(rooms_.size()) >= config_.maxRooms) {
        notice(creator, "no room is free on this server; try again later");
        return nullptr;
    }
    Room room;
    room.serial = ++nextId_;
    room.id = "r" + std::to_string(room.serial);
    room.friends = friends;
    room.minToStart = f.minPlayers;
    room.maxPlayers = f.maxPlayers;
    room.variant = f.variant;
    room.creator = creator.id;
    if (friends) {
        do {
            room.code = RoomCode::make(random_);
        } while (codes_.count(room.code));
        codes_[room.code] = room.id;
    }
    ++counters_.rooms;
    // Map entries stay put when others come or go, so the pointer holds until this room is erased.
    // The room is still empty: the caller must join the creator, since a room is closed when its
    // last member leaves.
    return &rooms_.emplace(room.id, std::move(room)).first->second;
}

void RaceServer::onAutomatch(Player& p, const Frame& f, std::uint8_t) {
    if (!validCounts(p, f)) return;
    // Leaving first can close the old room and so free a place under maxRooms. If openRoom then
    // fails, the player ends up in no room.
    leaveRoom(p);
    p.mask = f.mask;
    Room* room = findAutomatchRoom(p, f);
    if (!room) room = openRoom(p, f, false);
    if (room) join(p, *room);
}

void RaceServer::onCreateFriendsRoom(Player& p, const Frame& f, std::uint8_t) {
    if (!validCounts(p, f)) return;
    leaveRoom(p);
    p.mask = 0;
    if (Room* room = openRoom(p, f, true)) join(p, *room);
}

void RaceServer::onJoinByCode(Player& p, const Frame& f, std::uint8_t) {
    const std::string code = RoomCode::normalise(f.text);
    auto it = codes_.find(code);
    Room* room = it == codes_.end() ? nullptr : &rooms_.at(it->second);
    if (!room || !hasSpace(*room)) {
        notice(p, room ? "that room is full" : "no open room has that code");
        return;
    }
    // Leaving a room of one would close it and leave the pointer dangling, so a code for the
    // present room changes nothing.
    if (p.room == room->id) return;
    leaveRoom(p);
    p.mask = 0;
    join(p, *room);
}

void RaceServer::onLeave(Player& p, const Frame&, std::uint8_t) {
    leaveRoom(p);
}

void RaceServer::join(Player& p, Room& room) {
    room.members.push_back(p.id);
    p.room = room.id;
    // leaveRoom does not reset active: a room that needs 2 and falls back to 1 stays closed to
    // automatch, though a code or an invitation still leads in.
    if (static_cast<int>(room.members.size()) >= room.minToStart) room.active = true;
    broadcastRoom(room);
}

void RaceServer::leaveRoom(Player& p) {
    if (p.room.empty()) return;
    const std::string roomId = std::exchange(p.room, {});
    Room& room = rooms_.at(roomId);
    std::erase(room.members, p.id);
    if (room.members.empty()) {
        closeRoom(roomId);
        return;
    }
    for (const std::string& member : room.members) {
        if (Player* other = playerById(member)) send(*other, textFrame(FrameKind::PeerLeft, p.id));
    }
    broadcastRoom(room);
}

void RaceServer::closeRoom(const std::string& roomId) {
    // The code dies with its room, and so do the invitations into it.
    if (const std::string& code = rooms_.at(roomId).code; !code.empty()) codes_.erase(code);
    for (auto it = invitations_.begin(); it != invitations_.end();) {
        // Copied, and the iterator moved on, before removeInvitation erases this entry and
        // invalidates both.
        const std::string id = it->first;
        const bool intoRoom = it->second.room == roomId;
        ++it;
        if (intoRoom) removeInvitation(id, true);
    }
    rooms_.erase(roomId);
    --counters_.rooms;
}

std::string RaceServer::roomJson(const Room& room) {
    nlohmann::json participants = nlohmann::json::array();
    for (const std::string& member : room.members) {
        const Player* p = playerById(member);
        participants.push_back(
            {{"participantId", member}, {"displayName", p ? p->name : ""}, {"status", "joined"}});
    }
    return nlohmann::json{{"roomId", room.id},
                          {"code", room.code},
                          {"kind", room.friends ? "friends" : "automatch"},
                          {"status", room.active ? "active" : "waiting"},
                          {"minToStart", room.minToStart},
                          {"maxPlayers", room.maxPlayers},
                          {"variant", room.variant},
                          {"creatorId", room.creator},
                          {"participants", participants}}
        .dump();
}

void RaceServer::broadcastRoom(const Room& room) {
    // Built once, so the members get the same state; a player who has just left is no longer in
    // members and gets nothing.
    Frame f;
    f.kind = FrameKind::RoomState;
    f.tail = roomJson(room);
    for (const std::string& member : room.members) {
        if (Player* p = playerById(member)) send(*p, f);
    }
}

}  // namespace lr::raceserver
