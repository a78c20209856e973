#pragma once

#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/engine_system.h"
#include "platform/net/http_client.h"

namespace lr {

/// Makes the HTTP client reachable from every component through the engine
/// (`httpClient(engine())`). The system owns the client; tearing the engine down ends the
/// transfers still running.
class HttpSystem : public EngineSystem {
public:
    explicit HttpSystem(HttpLimits limits = {}) : client_(std::make_unique<HttpClient>(limits)) {}
    HttpClient& client() { return *client_; }

private:
    std::unique_ptr<HttpClient> client_;
};

/// The engine's HTTP client. An engine without one is a wiring fault of the program or the
/// test fixture, so it fails loudly.
inline HttpClient& httpClient(Engine& engine) {
    HttpSystem* system = engine.system<HttpSystem>();
    if (!system) {
        engine.log().contractError("httpClient: no HttpSystem on this engine; add one first");
        std::abort();
    }
    return system->client();
}

}  // namespace lr
