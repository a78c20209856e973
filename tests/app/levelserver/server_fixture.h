#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/levelserver/level_server.h"

namespace lr::levelserver::test {

enum class Backend { Sqlite, Postgres };

std::string backendName(const testing::TestParamInfo<Backend>& info);

/// A temporary folder removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// A small valid level text with `pieces` pieces; `tag` goes into the first piece's x so
/// different revisions have different texts.
std::string levelText(int pieces = 2, int tag = 0);

/// One level server running in this process on a free loopback port, on the backend the
/// test is instantiated with, with a clock the test turns by hand. Talks to it over real HTTP.
class ServerTest : public testing::TestWithParam<Backend> {
protected:
    static constexpr std::int64_t kMonday = 1798416000;  // 2026-12-28 00:00 UTC

    void SetUp() override;
    void TearDown() override;

    /// Called with the storage's config before the first start, for a test that writes what
    /// an older server left there.
    virtual void beforeStart(const ServerConfig&) {}

    /// Starts (or restarts) the server with `config` on the fixture's storage.
    void startServer(ServerConfig config);
    void stopServer();
    ServerConfig defaultConfig() const;

    /// A POST of the game's upload form, with `owner` as the extra field when given.
    httplib::Result upload(const std::string& fileName, const std::string& text,
                           const std::optional<std::string>& owner = kOwnerA);
    httplib::Result get(const std::string& path);
    /// The game's registration, with `owner` as the token when given (the one the upload
    /// brought, for a level uploaded with one).
    httplib::Result registerLevel(const std::string& uname, const std::string& levelname,
                                  const std::optional<std::string>& owner = kOwnerA);
    /// A client of the running server of its own. Its timeouts are short, so a server that
    /// stops answering fails the test instead of hanging it.
    std::unique_ptr<httplib::Client> newClient() const;

    /// Upload plus registration, asserting both worked.
    void publish(const std::string& name, const std::string& uname = "rider",
                 const std::string& owner = kOwnerA);

    LevelStore& store() { return server_->store(); }
    int port() const { return server_->port(); }
    std::string base() const { return "/apps/glidoras/"; }

    static inline const std::string kOwnerA = "owner-token-a-0123456789abcdef";
    static inline const std::string kOwnerB = "owner-token-b-0123456789abcdef";

    std::atomic<std::int64_t> now_{kMonday + 3600};
    std::atomic<std::int64_t> steadyMs_{1000};

private:
    TempDir dir_;
    std::string db_;
    std::unique_ptr<LevelServer> server_;
    std::thread thread_;
    std::atomic<bool> serverDone_ = false;
    std::unique_ptr<httplib::Client> client_;
};

}  // namespace lr::levelserver::test
