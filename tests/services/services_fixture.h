#pragma once

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/services/scripted_ad_network.h"
#include "platform/store/store_system.h"
#include "tests/services/loopback_collector.h"

namespace lr::test {

/// An engine on the virtual clock with a real store in a scratch folder and the scripted ad
/// networks; the service objects are made by each test.
class ServicesFixture {
public:
    ServicesFixture();
    ~ServicesFixture();

    KeyValueStore& store() { return progressStore(*engine); }
    void seconds(double s) { engine->runFor(s); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(Engine::kVirtualFrame);
    }
    /// A fresh engine on the same folder: the game started again.
    void restart();

    ScratchDir dir;
    std::unique_ptr<Engine> engine;
    ScriptedAdNetwork* ads = nullptr;

private:
    void build();
};

}  // namespace lr::test
