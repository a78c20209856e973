#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/engine_system.h"

namespace lr {

/// One parameter of an analytics event: a text, a whole number or a floating number.
struct AnalyticsParam {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// An analytics service as the game uses it: named events with parameters, and a predefined
/// app-open event. A component reaches it with `engine().system<AnalyticsSdk>()`.
class AnalyticsSdk : public EngineSystem {
public:
    static constexpr std::string_view kAppOpenEvent = "app_open";
    static constexpr std::string_view kItemNameParam = "item_name";

    /// Checks (and where it can, fixes) what the service needs, off the main thread.
    /// `answer(available, status)` is then called once, on the main thread, in a later frame.
    virtual void checkAndFixDependencies(
        std::function<void(bool available, const std::string& status)> answer) = 0;
    /// Records one event, in call order. Main thread; never waits on the disk or the network.
    virtual void logEvent(std::string_view name, std::vector<AnalyticsParam> params) = 0;
    /// The player's switch: while off the service keeps and sends nothing, not even what it
    /// had not yet sent.
    virtual void setCollectionEnabled(bool on) = 0;
    virtual bool collectionEnabled() const = 0;
};

}  // namespace lr
