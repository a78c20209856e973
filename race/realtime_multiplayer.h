#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "race/race_bridge.h"

namespace lr {

/// The static real-time half of the service bridge, as the race components call it. Each
/// operation goes to the newest RaceBridge; with none (a program that added no race service)
/// it does nothing and a query answers empty. The meaning of every call is on RaceBridge.
struct RealtimeMultiplayer {
    RealtimeMultiplayer() = delete;

    static void createRoomProgrammatically(int minAutomatchPlayers, int maxAutomatchPlayers,
                                           std::uint64_t exclusiveBitMask, std::uint32_t variant) {
        if (auto* b = RaceBridge::current())
            b->createRoomProgrammatically(minAutomatchPlayers, maxAutomatchPlayers,
                                          exclusiveBitMask, variant);
    }
    static void showInvitationInbox() {
        if (auto* b = RaceBridge::current()) b->showInvitationInbox();
    }
    static void showPlayerSelector(int minPlayers, int maxPlayers, std::uint32_t variant) {
        if (auto* b = RaceBridge::current()) b->showPlayerSelector(minPlayers, maxPlayers, variant);
    }
    static void showWaitingRoom(int minParticipantsToStart) {
        if (auto* b = RaceBridge::current()) b->showWaitingRoom(minParticipantsToStart);
    }
    static void joinRoomWithInvitation(const std::string& invitationId) {
        if (auto* b = RaceBridge::current()) b->joinRoomWithInvitation(invitationId);
    }
    static void leaveRoom() {
        if (auto* b = RaceBridge::current()) b->leaveRoom();
    }
    static std::vector<Participant> getParticipants() {
        auto* b = RaceBridge::current();
        return b ? b->getParticipants() : std::vector<Participant>{};
    }
    static std::optional<RoomInfo> getRoom() {
        auto* b = RaceBridge::current();
        return b ? b->getRoom() : std::nullopt;
    }
    /// "111" while computer opponents are active, with or without a service.
    static std::string getCurrentPlayerParticipantId() {
        if (RaceBridge::isAIActivated) return RaceBridge::kAIParticipantId;
        auto* b = RaceBridge::current();
        return b ? b->getCurrentPlayerParticipantId() : std::string();
    }
    static void sendReliableRealtimeMessage(const std::string& participantId,
                                            const std::vector<std::uint8_t>& message) {
        if (auto* b = RaceBridge::current()) b->sendReliableRealtimeMessage(participantId, message);
    }
    static void sendUnreliableRealtimeMessage(const std::string& participantId,
                                              const std::vector<std::uint8_t>& message) {
        if (auto* b = RaceBridge::current())
            b->sendUnreliableRealtimeMessage(participantId, message);
    }
    static void sendReliableRealtimeMessageToAll(const std::vector<std::uint8_t>& message) {
        if (auto* b = RaceBridge::current()) b->sendReliableRealtimeMessageToAll(message);
    }
    static void sendUnreliableRealtimeMessageToAll(const std::vector<std::uint8_t>& message) {
        if (auto* b = RaceBridge::current()) b->sendUnreliableRealtimeMessageToAll(message);
    }
};

}  // namespace lr
