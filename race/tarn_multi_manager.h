#pragma once

#include <map>
#include <set>
#include <string>

#include "game/match_state.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "race/popup_manager.h"

namespace lr {

/// The match manager: the match state every run uses, the race tables, and the scene changes
/// between the game-mode screen, the board store and the race. One lives for the whole
/// process (the menu makes it, marked to survive loads); reach it through `mee`.
class TarnMultiManager : public Component {
public:
    // The match values under the manager's names; they live in game/ so the rider and the
    // cameras read them without this folder.
    static inline GameState& MyGameState = MatchState::MyGameState;
    static inline std::string& currentThemename = MatchState::currentThemename;
    static inline std::string& outgoingMessage = MatchState::outgoingMessage;
    static inline int& requiredPlayerstoStart = MatchState::requiredPlayerstoStart;
    static inline bool& fromInvitation = MatchState::fromInvitation;
    static inline TarnMultiManager* mee = nullptr;

    static constexpr const char* kGameModeScene = "selectYourGameMode";
    static constexpr const char* kBoardStoreScene = "Upgrade";

    /// requiredPlayerstoStart as it was when the manager was made: a quick race lowers it.
    int savedRequiredPlayers = 4;
    bool gameReady = false;
    int levelNoMulti = 0;
    std::map<std::string, bool> readyStatusDict;
    std::map<std::string, std::string> allPlayersCharNamesDict;
    std::set<std::string> finishedPlayers;
    std::map<std::string, std::string> finishPositions;
    std::map<std::string, int> allRanks;

    void awake() override {
        savedRequiredPlayers = requiredPlayerstoStart;
        mee = this;
    }
    void onDestroy() override {
        if (mee == this) mee = nullptr;
    }
    std::string typeName() const override { return "TarnMultiManager"; }

    /// Whether every rider of the race has reported ready (always true with no race).
    static bool allPlayersReady() { return MatchState::allPlayersReady(); }
    /// Stops every rider and ends the race at the finish line.
    static void finishRace() { MatchState::finishRace(); }

    /// A fresh match: the state back to SettingUp, empty tables, and on to the game-mode
    /// screen with the busy wheel turning.
    void resetMatch() {
        gameReady = false;
        fromInvitation = false;
        MyGameState = GameState::SettingUp;
        engine().loadScene(kGameModeScene);
        if (PopupManager::mee) PopupManager::mee->showBusy();
        readyStatusDict.clear();
        allPlayersCharNamesDict.clear();
        finishedPlayers.clear();
        finishPositions.clear();
        allRanks.clear();
        levelNoMulti = 0;
        currentThemename = "0";
        requiredPlayerstoStart = savedRequiredPlayers;
    }
    void goToBoardStore() {
        engine().loadScene(kBoardStoreScene);
        if (PopupManager::mee) PopupManager::mee->showBusy();
    }
    void hideBusyViaManager() {
        if (PopupManager::mee) PopupManager::mee->hideBusy();
    }
    void setOutgoingMessage(const std::string& text) { outgoingMessage = text; }
};

}  // namespace lr
