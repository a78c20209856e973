/*
 * Builds and tears down the engine the course tests run on, with its store in a temporary folder
 * of its own.
 */
#include "tests/course/course_fixture.h"

#include <cstdlib>
#include <string>

#include "platform/input/input.h"
#include "platform/store/store_system.h"

namespace lr::test {

namespace fs = std::filesystem;

CourseTest::CourseTest() {
    std::string pattern = (fs::temp_directory_path() / "lr-course-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern holds the real folder name only after it
    // succeeds.
    if (mkdtemp(pattern.data())) dataDir_ = pattern;
    engine = std::make_unique<Engine>(11);
    engine->addSystem(std::make_unique<Input>());
    engine->addSystem(std::make_unique<StoreSystem>(
        std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dataDir_), engine->log())));
}

CourseTest::~CourseTest() {
    // The engine goes first because its store is tied to a file in the folder removed next.
    engine.reset();
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
}

void CourseTest::frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame(Engine::kVirtualFrame);
}

KeyValueStore& CourseTest::store() {
    return progressStore(*engine);
}

}  // namespace lr::test
