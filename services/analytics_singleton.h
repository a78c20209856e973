#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/component.h"

namespace lr {

class AnalyticsSdk;

/// Starts the analytics service and logs the game's events to it: app-open once the service
/// is ready, the three ad events for the ad manager, and events with a table of parameters.
/// Events logged before the service is ready are dropped with a warning line. Lives for the
/// whole process (its object survives loads); a second one destroys its object at once.
///
/// The player's switch ("Analyticson" in the store, on until turned off in the settings)
/// stops everything: while it is off nothing is logged, written or sent.
class AnalyticsSingleton : public Component {
public:
    /// The live instance, set in awake() and cleared when it goes; null when there is none.
    static AnalyticsSingleton* instance;

    /// A value of a custom event's table. Texts, 32- and 64-bit integers and floats become
    /// parameters; a flag or an entry with no value is skipped with a warning.
    using CustomValue =
        std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;
    struct CustomEntry {
        std::string key;
        CustomValue value;
    };

    void awake() override;
    void onDestroy() override;
    std::string typeName() const override { return "AnalyticsSingleton"; }

    /// Whether the service said it is ready; every log call before that is dropped.
    bool isInitialized() const { return isInitialized_.load(); }

    /// "onStart", "onShow", "onClick", each with "item_name" = "ad_event".
    void logAdStart();
    void logAdShow();
    void logAdClick();
    /// `eventName` with the one parameter "item_name" = `itemName`, and a debug line.
    void logItemEvent(std::string_view itemName, std::string_view eventName);
    /// The service's predefined "app_open", without parameters.
    void logAppOpen();
    /// `name` with the table's entries as parameters, in the table's order; with no table
    /// (null), without parameters.
    void logCustomEvent(std::string_view name, const std::vector<CustomEntry>* parameters);

    /// The player's switch, stored at once; read back from the store when the game starts.
    void setCollection(bool on);
    bool collection() const { return collection_; }

private:
    void onDependencies(bool available, const std::string& status);
    /// The service, when it may log now; otherwise null after a warning naming the event.
    AnalyticsSdk* ready(std::string_view event);

    std::atomic<bool> isInitialized_{false};
    bool collection_ = true;
    bool live_ = false;  ///< this is the instance (a duplicate never is)
};

}  // namespace lr
