/*
 * Handles invitations from a player in a room to another who is online. onInvite stores an entry
 * in invitations_, and the invitee's accept or decline takes it out again through
 * removeInvitation. Only the participant an invitation was sent to can answer it. closeRoom
 * removes the invitations into a room before erasing that room, so looking up an invitation's room
 * with at() finds it.
 */
#include <nlohmann/json.hpp>

#include "app/raceserver/display_name.h"
#include "app/raceserver/race_server.h"

namespace lr::raceserver {

void RaceServer::onInvite(Player& p, const Frame& f, std::uint8_t) {
    auto target = online_.find(f.text);
    Room* room = p.room.empty() ? nullptr : &rooms_.at(p.room);
    if (!room || !hasSpace(*room)) {
        notice(p, room ? "your room is full" : "open a room before inviting");
        return;
    }
    // An offline name, the player's own and a roommate's all get this one answer.
    if (target == online_.end() || target->second == &p || target->second->room == room->id) {
        notice(p, "no other player called \"" + printable(f.text) + "\" is online");
        return;
    }
    Invitation inv{"i" + std::to_string(++nextId_), room->id, p.id, p.name, target->second->id};
    Frame out = textFrame(FrameKind::InvitationReceived, inv.id);
    out.text2 = p.name;
    send(*target->second, out);
    invitations_.emplace(inv.id, std::move(inv));
}

void RaceServer::onAccept(Player& p, const Frame& f, std::uint8_t) {
    auto it = invitations_.find(f.text);
    if (it == invitations_.end() || it->second.to != p.id) {
        notice(p, "no invitation " + printable(f.text) + " is waiting for you");
        return;
    }
    // Copied first, because removeInvitation erases the entry it comes from. The invitation is
    // used up even if the room proves full below.
    const std::string roomId = it->second.room;
    removeInvitation(f.text, false);
    // Joined meanwhile by its code: leaving to join again could close the very room.
    if (p.room == roomId) return;
    Room& room = rooms_.at(roomId);
    if (!hasSpace(room)) {
        notice(p, "that room is full");
        return;
    }
    // Done after the space check, so a player turned away keeps its present room.
    leaveRoom(p);
    // With no role claimed, this player blocks nobody in findAutomatchRoom's mask test.
    p.mask = 0;
    // Leaving may have closed a room, never this one: the inviter's room still has members.
    join(p, rooms_.at(roomId));
}

void RaceServer::onDecline(Player& p, const Frame& f, std::uint8_t) {
    auto it = invitations_.find(f.text);
    if (it == invitations_.end() || it->second.to != p.id) {
        notice(p, "no invitation " + printable(f.text) + " is waiting for you");
        return;
    }
    if (Player* inviter = playerById(it->second.from))
        notice(*inviter, p.name + " declined your invitation");
    removeInvitation(f.text, true);
}

void RaceServer::onListInvitations(Player& p, const Frame&, std::uint8_t) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, inv] : invitations_) {
        if (inv.to != p.id) continue;
        list.push_back({{"invitationId", id},
                        {"inviterName", inv.fromName},
                        {"roomId", inv.room},
                        {"variant", rooms_.at(inv.room).variant}});
    }
    Frame f;
    f.kind = FrameKind::Inbox;
    f.tail = nlohmann::json{{"invitations", list}}.dump();
    send(p, f);
}

void RaceServer::removeInvitation(const std::string& id, bool tellInvitee) {
    auto it = invitations_.find(id);
    if (it == invitations_.end()) return;
    // Moved out of the map so that the invitee's id outlives the erased entry.
    Invitation inv = std::move(it->second);
    invitations_.erase(it);
    if (!tellInvitee) return;
    if (Player* invitee = playerById(inv.to))
        send(*invitee, textFrame(FrameKind::InvitationRemoved, inv.id));
}

}  // namespace lr::raceserver
