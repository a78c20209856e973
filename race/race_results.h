#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "race/race_record.h"
#include "race/tarn_multi_manager.h"

namespace lr {

/// The end of a race in "TGame": once the match is Finished it waits for the finish camera,
/// settles the places (telling the others its own), banks the race's coins and shows the
/// results page, which sets the match state InRankingPage. The page lists each rider's place,
/// name, look and distance, with Race again and Home.
class RaceResults : public Component {
public:
    /// Seconds between the race's end and the page.
    float delay = 3.0f;
    /// The page waits up to this much longer for every rider's word on how its race ended
    /// (a resent message on a poor link); then it settles on what it has.
    float settleWait = TarnMultiManager::kPeerSilence;
    /// Where the course starts, for the distances the page shows.
    float startZ = 0;

    void update() override;
    void onGui() override;
    std::string typeName() const override { return "RaceResults"; }

    bool showing() const { return showing_; }
    /// Settles the places and shows the page now.
    void showResults();

private:
    void raceAgain();
    void goHome();
    std::string nameOf(const std::string& id) const;

    double endedAt_ = -1;
    bool showing_ = false;
    std::vector<RaceRecord::Rider> rows_;
};

}  // namespace lr
