#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ad_event_queue.h"
#include "platform/services/ad_sdks.h"

namespace lr {

/// Both ad networks for tests: every call is recorded in order ("primary.load unit",
/// "secondary.show p", "secondary.testScreen" ...), loads and shows succeed unless told to
/// fail, and events arrive at the start of the next frame, as a real network's would.
class ScriptedAdNetwork : public AdSdks {
public:
    ScriptedAdNetwork();
    ~ScriptedAdNetwork() override;

    PrimaryAdSdk& primary() override;
    SecondaryAdSdk& secondary() override;
    bool showing() const override { return !up_.empty(); }
    void beginFrame() override { events_.deliver(); }

    /// The next `count` loads (primary) or requests (secondary) fail.
    void failLoads(int count) { failLoads_ = count; }
    /// The next `count` shows fail to display.
    void failShows(int count) { failShows_ = count; }
    /// Whether the primary side reports itself initialised when asked to initialise.
    bool initializes = true;

    /// The ad up now is clicked, or closed; its events follow in the next frame.
    void clickShown();
    void closeShown();

    const std::vector<std::string>& calls() const { return calls_; }
    /// How many recorded calls begin with `prefix`.
    int count(const std::string& prefix) const;
    void clearCalls() { calls_.clear(); }

    class Primary;
    class Secondary;

private:
    void record(std::string call) { calls_.push_back(std::move(call)); }
    bool takeFailure(int& counter);

    AdEventQueue events_;
    std::unique_ptr<Primary> primary_;
    std::unique_ptr<Secondary> secondary_;
    std::vector<std::string> calls_;
    int failLoads_ = 0;
    int failShows_ = 0;
    std::string up_;  ///< "primary:<unit>", "secondary:<placement>" or "test"; empty: none
};

}  // namespace lr
