#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"

namespace lr::test {

/// A headless engine on the virtual clock with input and the progress store in a fresh folder,
/// for the course's components on hand-made objects.
class CourseTest : public ::testing::Test {
public:
    CourseTest();
    ~CourseTest() override;

    void frames(int n);
    KeyValueStore& store();

    std::unique_ptr<Engine> engine;

private:
    std::filesystem::path dataDir_;
};

}  // namespace lr::test
