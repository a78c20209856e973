#pragma once

namespace lr {

class Engine;
struct ContentConfig;

/// The house ad network (unless the program or a test added ad networks of its own), then the
/// long-lived service objects: AdMediationManager, AnalyticsSingleton and GameConfigs2015,
/// each on an object of its own that survives loads. Whichever scene comes first makes them;
/// later scenes find them live and add nothing.
void ensureServiceObjects(Engine& engine, const ContentConfig& config);

/// The house ad network, when no ad networks are there yet.
void ensureAdNetworks(Engine& engine);

}  // namespace lr
