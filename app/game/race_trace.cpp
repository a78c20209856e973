#include "app/game/race_trace.h"

#include <stdexcept>
#include <string>

#include "race/aiplayer.h"
#include "race/tarn_multi_manager.h"

namespace lr {

RaceTrace::RaceTrace(const std::filesystem::path& file) : out_(std::fopen(file.c_str(), "w")) {
    if (!out_) throw std::invalid_argument("--race-trace: cannot write \"" + file.string() + "\"");
}

void RaceTrace::frame(const TarnMultiManager* manager) {
    if (!manager) return;
    const GameState state = TarnMultiManager::MyGameState;
    if (state != GameState::Playing && state != GameState::Finished) return;
    // The clock every process on the machine shares, whatever its network namespace.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const std::string me = manager->ownId();
    for (const auto& [id, rider] : manager->allPlayersDict) {
        if (!rider) continue;
        glm::vec3 at = rider->transform().position();
        // A remote rider's model trails its body after a sync: the model is what is seen.
        if (const auto* remote = dynamic_cast<const AIplayer*>(rider.get()))
            at += remote->modelLag();
        std::fprintf(out_.get(), "%.4f %s %s %.3f %.3f %.3f\n", seconds, id == me ? "own" : "drawn",
                     id.c_str(), static_cast<double>(at.x), static_cast<double>(at.y),
                     static_cast<double>(at.z));
    }
    noteCorrections(*manager, seconds);
}

void RaceTrace::noteCorrections(const TarnMultiManager& manager, double seconds) {
    // The manager keeps a count and a sum; a frame's new syncs share out what the sum grew by.
    if (manager.syncsApplied < syncsSeen_) {  // a new match began
        syncsSeen_ = 0;
        correctionSeen_ = 0;
    }
    const int fresh = manager.syncsApplied - syncsSeen_;
    if (fresh > 0) {
        const double each = static_cast<double>(manager.totalCorrection - correctionSeen_) / fresh;
        for (int i = 0; i < fresh; ++i)
            std::fprintf(out_.get(), "%.4f correction - %.3f\n", seconds, each);
    }
    syncsSeen_ = manager.syncsApplied;
    correctionSeen_ = manager.totalCorrection;
}

}  // namespace lr
