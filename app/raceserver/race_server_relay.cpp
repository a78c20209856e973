/*
 * Passes messages between members of one room and serves achievement and leaderboard requests.
 * onSendToOne and onSendToAll choose the recipients, then relay wraps the payload in a Relayed
 * frame and hands it to ENet, reliably or not according to the channel it arrived on. Record
 * handlers that take an id check it before touching records_, and what a player earns is kept
 * under its display name.
 */
#include <enet/enet.h>

#include "app/raceserver/display_name.h"
#include "app/raceserver/race_server.h"

namespace lr::raceserver {

void RaceServer::onSendToOne(Player& p, const Frame& f, std::uint8_t channel) {
    Player* target = playerById(f.text);
    // Only a member of the sender's own room hears it; a guessed id of any other player is
    // as good as a wrong one.
    if (p.room.empty() || !target || target == &p || target->room != p.room) {
        ++counters_.refused;
        log("race server: a message from " + p.id + " to \"" + printable(f.text) +
            "\" dropped: not another member of its room");
        return;
    }
    relay(p, {target}, f.tail, channel);
}

void RaceServer::onSendToAll(Player& p, const Frame& f, std::uint8_t channel) {
    if (p.room.empty()) {
        ++counters_.refused;
        log("race server: a message from " + p.id + " to all dropped: it is in no room");
        return;
    }
    // For a player alone in its room this list stays empty and relay does nothing.
    std::vector<Player*> to;
    for (const std::string& member : rooms_.at(p.room).members) {
        Player* other = playerById(member);
        if (other && other != &p) to.push_back(other);
    }
    relay(p, to, f.tail, channel);
}

void RaceServer::relay(Player& from, const std::vector<Player*>& to, const std::string& payload,
                       std::uint8_t channel) {
    if (to.empty()) return;
    // The sender is the connection's own id; nothing the client wrote names it.
    Frame out = textFrame(FrameKind::Relayed, from.id);
    out.tail = payload;
    const auto bytes = encodeFrame(out);
    // Traffic from any other channel goes out without the reliable flag, so ENet does not resend
    // it when it is lost.
    const bool reliable = channel == kReliableChannel;
    // ENet copies the bytes here, so the local buffer may go when this method returns.
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // One packet, shared by every recipient: ENet counts its references.
    for (Player* p : to)
        enet_peer_send(p->peer, reliable ? kReliableChannel : kUnreliableChannel, packet);
    // A send that fails takes no reference. If none succeeded, ENet will not free the packet, so
    // it is freed here.
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
    // Counts recipients, not messages: one message to three roommates adds 3.
    counters_.relayed += to.size();
}

void RaceServer::onUnlock(Player& p, const Frame& f, std::uint8_t) {
    if (!isValidServiceId(f.text)) return notice(p, "not an achievement id: " + printable(f.text));
    records_.unlock(p.name, f.text);
}

void RaceServer::onIncrement(Player& p, const Frame& f, std::uint8_t) {
    if (!isValidServiceId(f.text)) return notice(p, "not an achievement id: " + printable(f.text));
    records_.increment(p.name, f.text, f.number);
}

void RaceServer::onSubmitScore(Player& p, const Frame& f, std::uint8_t) {
    if (!isValidServiceId(f.text)) return notice(p, "not a leaderboard id: " + printable(f.text));
    records_.submitScore(p.name, f.text, f.number);
}

void RaceServer::onAskAchievements(Player& p, const Frame&, std::uint8_t) {
    Frame out;
    out.kind = FrameKind::Achievements;
    // The name comes from the connection, not from the frame, so a player gets its own
    // achievements.
    out.tail = records_.achievementsJson(p.name);
    send(p, out);
}

void RaceServer::onAskLeaderboard(Player& p, const Frame& f, std::uint8_t) {
    if (!isValidServiceId(f.text)) return notice(p, "not a leaderboard id: " + printable(f.text));
    Frame out;
    out.kind = FrameKind::Leaderboard;
    out.tail = records_.leaderboardJson(f.text);
    send(p, out);
}

}  // namespace lr::raceserver
