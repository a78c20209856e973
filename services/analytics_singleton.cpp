/*
 * Sends the game's events to the analytics service, subject to the player's switch. awake() claims
 * the single instance, reads the switch and asks the service to check its dependencies; the answer
 * arrives in onDependencies(), which opens logging and sends app-open. The log methods go through
 * ready(), which returns the service only when the switch is on, the check has succeeded and the
 * service exists. setCollection() changes the switch in memory, in the store and in the service.
 */
#include "services/analytics_singleton.h"

#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/services/analytics_sdk.h"
#include "platform/store/store_system.h"

namespace lr {
namespace {

constexpr std::string_view kAdItem = "ad_event";

// Two names suffice, since logCustomEvent() converts the other types itself and asks here just for
// a flag or an empty value.
const char* typeOf(const AnalyticsSingleton::CustomValue& value) {
    if (std::holds_alternative<bool>(value)) return "flag";
    return "no value";
}

}  // namespace

AnalyticsSingleton* AnalyticsSingleton::instance = nullptr;

void AnalyticsSingleton::awake() {
    if (instance) {
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    live_ = true;
    engine().dontDestroyOnLoad(gameObject());
    // A missing key reads as 1, so a new player starts with collection on.
    collection_ = progressStore(engine()).getInt(SavedKeys::AnalyticsOnKey, 1) != 0;
    AnalyticsSdk* sdk = engine().system<AnalyticsSdk>();
    if (!sdk) {
        log().write("AnalyticsSingleton: no analytics service in this program; events are dropped");
        return;
    }
    sdk->setCollectionEnabled(collection_);
    // The answer comes back through the service, after this component may have gone: it
    // holds a checked reference, not this pointer.
    Ref<Component> self(this);
    sdk->checkAndFixDependencies([self](bool available, const std::string& status) {
        if (auto* me = static_cast<AnalyticsSingleton*>(self.get())) {
            me->onDependencies(available, status);
        }
    });
}

void AnalyticsSingleton::onDestroy() {
    // A duplicate must not clear the pointer to the live instance when its own object goes.
    if (live_ && instance == this) instance = nullptr;
}

void AnalyticsSingleton::onDependencies(bool available, const std::string& status) {
    if (!available) {
        log().write("AnalyticsSingleton: could not resolve all analytics dependencies: " + status);
        return;
    }
    log().write("AnalyticsSingleton: analytics ready (" + status + ")");
    // Set before logAppOpen(), which goes through ready() and would otherwise be dropped. It is
    // set with the switch off too, so turning collection on later lets events through at once.
    isInitialized_ = true;
    logAppOpen();
}

AnalyticsSdk* AnalyticsSingleton::ready(std::string_view event) {
    // The player turned it off: not even a warning per event.
    if (!collection_) return nullptr;
    AnalyticsSdk* sdk = engine().system<AnalyticsSdk>();
    if (!isInitialized_ || !sdk) {
        log().write("AnalyticsSingleton: analytics not ready; \"" + std::string(event) +
                    "\" not logged");
        return nullptr;
    }
    return sdk;
}

void AnalyticsSingleton::logAdStart() {
    logItemEvent(kAdItem, "onStart");
}
void AnalyticsSingleton::logAdShow() {
    logItemEvent(kAdItem, "onShow");
}
void AnalyticsSingleton::logAdClick() {
    logItemEvent(kAdItem, "onClick");
}

void AnalyticsSingleton::logItemEvent(std::string_view itemName, std::string_view eventName) {
    AnalyticsSdk* sdk = ready(eventName);
    if (!sdk) return;
    sdk->logEvent(eventName, {{std::string(AnalyticsSdk::kItemNameParam), std::string(itemName)}});
    log().write("AnalyticsSingleton: logged \"" + std::string(eventName) + "\" for item \"" +
                std::string(itemName) + "\"");
}

void AnalyticsSingleton::logAppOpen() {
    if (AnalyticsSdk* sdk = ready(AnalyticsSdk::kAppOpenEvent)) {
        sdk->logEvent(AnalyticsSdk::kAppOpenEvent, {});
    }
}

void AnalyticsSingleton::logCustomEvent(std::string_view name,
                                        const std::vector<CustomEntry>* parameters) {
    AnalyticsSdk* sdk = ready(name);
    if (!sdk) return;
    std::vector<AnalyticsParam> params;
    // A null table becomes an empty temporary that lives as long as the loop; a given table is
    // copied, because both branches must yield one value.
    for (const CustomEntry& entry : parameters ? *parameters : std::vector<CustomEntry>{}) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Integers are widened to 64 bits and floats to double. With level = 3 and won =
                // true, the flag gets a log line and is skipped, and the event still goes out with
                // level alone.
                if constexpr (std::is_same_v<V, std::string>) {
                    params.push_back({entry.key, v});
                } else if constexpr (std::is_same_v<V, std::int32_t> ||
                                     std::is_same_v<V, std::int64_t>) {
                    params.push_back({entry.key, static_cast<std::int64_t>(v)});
                } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
                    params.push_back({entry.key, static_cast<double>(v)});
                } else {
                    log().write("AnalyticsSingleton: \"" + std::string(name) + "\": parameter \"" +
                                entry.key + "\" of type " + typeOf(entry.value) +
                                " cannot be logged; skipped");
                }
            },
            entry.value);
    }
    sdk->logEvent(name, std::move(params));
}

void AnalyticsSingleton::setCollection(bool on) {
    // Changed first, so ready() follows the new choice from here on. Without a service the choice
    // is still stored for the next start.
    collection_ = on;
    progressStore(engine()).setInt(SavedKeys::AnalyticsOnKey, on ? 1 : 0);
    if (AnalyticsSdk* sdk = engine().system<AnalyticsSdk>()) sdk->setCollectionEnabled(on);
    log().write(std::string("AnalyticsSingleton: analytics ") + (on ? "on" : "off"));
}

}  // namespace lr
