#include "tests/services/services_fixture.h"

namespace lr::test {

ServicesFixture::ServicesFixture() {
    build();
}

ServicesFixture::~ServicesFixture() {
    engine.reset();
}

void ServicesFixture::build() {
    engine = std::make_unique<Engine>(11);
    ads = &engine->addSystem(std::make_unique<ScriptedAdNetwork>());
    engine->addSystem(std::make_unique<StoreSystem>(
        std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dir.path()), engine->log())));
}

void ServicesFixture::restart() {
    engine.reset();
    build();
}

}  // namespace lr::test
