#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"

namespace lr {

class Input;

/// The game's real content on a headless engine: a real store in a fresh temporary folder,
/// Input, sound without a device and the interface pass, on the virtual clock. Taps go where
/// a finger would: at the screen point of the named object, or of the interface button.
class MenuFixture : public ::testing::Test {
protected:
    MenuFixture();
    ~MenuFixture() override;

    /// A new engine on the same folder, as if the game were started again (with `--autoplay`
    /// when asked).
    void restart(bool autoplay = false);
    void load(const std::string& scene);
    void seconds(double s);
    /// Frames until `scene` is running, at most `limit` seconds; false when it never was.
    bool waitForScene(const std::string& scene, double limit = 20);
    /// Presses and releases the pointer over the named scene object; fails the test when the
    /// object is missing or off screen.
    void tap(const std::string& name);
    /// The same on the interface button with that caption; false when none shows.
    bool pressButton(const std::string& caption);
    KeyValueStore& store();
    Input& input();
    template <class T>
    T& the() {
        T* t = engine->findObjectOfType<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }

    std::unique_ptr<Engine> engine;
    /// What the configuration file gave for MORE GAMES (read at the next restart()).
    std::string moreGamesAddress = "https://example.org/games";

private:
    void boot(bool autoplay);
    std::filesystem::path dataDir_;
};

}  // namespace lr
