#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/levelserver/embedded_level_server.h"
#include "platform/net/http_response.h"
#include "tests/levels/level_fixture.h"

namespace lr {

/// The level fixture with the HTTP client, and our real level server on loopback when a test
/// asks for it. Requests go over real sockets, so a wait for an answer steps frames of the
/// virtual clock until it is in; the bound on that wait only keeps a broken test from hanging.
class ServerFixture : public LevelFixture {
protected:
    ServerFixture();
    ~ServerFixture() override;
    void SetUp() override;

    /// Starts the level server on a fresh database and points the game at it.
    void startLevelServer();
    /// Points the game at another server ("http://127.0.0.1:<port>").
    void useServer(const std::string& root);
    /// Runs frames until `done` holds; false if it never did.
    bool pumpUntil(const std::function<bool()>& done);
    /// Places the three stand-ins, saves them to the server as the editor's Publish does, and
    /// waits for the outcome; gives the level's name.
    std::string publishThreePieces();

    /// The limits the client runs under; a test fixture may shorten them before SetUp.
    HttpLimits httpLimits;
    std::unique_ptr<levelserver::EmbeddedLevelServer> server;
    std::filesystem::path serverDir;
};

}  // namespace lr
