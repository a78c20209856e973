/*
 * Runs one level server inside the test process and gives tests helpers to talk to it over HTTP.
 * SetUp picks the storage, lets a test prepare it through beforeStart, then starts the server;
 * TearDown stops it. The server runs on its own thread and reads its clock from two atomics in the
 * fixture, so a test can move time while requests are handled. The serverDone_ flag carries the
 * end of run() back to stopServer, which joins the thread before it destroys the server.
 */
#include "tests/app/levelserver/server_fixture.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/levelserver/server_log.h"
#include "tests/app/levelserver/postgres_cluster.h"

namespace lr::levelserver::test {

std::string backendName(const testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lr-levelserver-XXXXXX").string();
    // mkdtemp replaces the X's in tmpl itself, so path_ is copied from it afterwards.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal in ec instead of throwing from a
    // destructor.
    std::filesystem::remove_all(path_, ec);
}

// With tag 3, levelText(2, 3) places its pieces at 3.5 and 1.5. Zero pieces give an empty root,
// and the tag is then not in the text.
std::string levelText(int pieces, int tag) {
    std::string text = "<levels skyno='1_0'>";
    for (int i = 0; i < pieces; ++i) {
        text +=
            "<el name='Ramp' xx='" + std::to_string(i == 0 ? tag : i) + ".5' yy='0' rotz='90' />";
    }
    return text + "</levels>";
}

void ServerTest::SetUp() {
    ServerLog::setQuiet(true);
    if (GetParam() == Backend::Postgres) {
        PostgresCluster* cluster = PostgresCluster::shared();
        // GTEST_SKIP returns from SetUp before any server exists. GoogleTest still calls TearDown,
        // so stopServer has to cope with an empty server_.
        if (!cluster) GTEST_SKIP() << "PostgreSQL tests skipped: " << PostgresCluster::whyNot();
        db_ = cluster->freshDatabase();
    }
    beforeStart(defaultConfig());
    startServer(defaultConfig());
}

void ServerTest::TearDown() {
    stopServer();
}

ServerConfig ServerTest::defaultConfig() const {
    ServerConfig config;
    // Port 0 lets the system choose a free port; newClient asks the server which one it got.
    config.port = 0;
    config.dataDir = dir_.path();
    config.db = db_;
    config.uploadsPerMinute = 1e9;
    config.uploadBurst = 1e9;
    // The limits on reads have tests of their own; the rest do not run into them.
    config.fetchesPerMinute = 1e9;
    config.fetchBurst = 1e9;
    config.playsPerMinute = 1e9;
    config.playBurst = 1e9;
    config.missesPerMinute = 1e9;
    config.missBurst = 1e9;
    config.minFreeDiskBytes = 0;
    config.threads = 4;
    config.accessLog = false;
    return config;
}

void ServerTest::startServer(ServerConfig config) {
    stopServer();
    ServerClock clock{[this] { return now_.load(); }, [this] { return steadyMs_.load(); }};
    server_ = std::make_unique<LevelServer>(config, clock);
    // A failed bind returns here with no thread and no client, so server_ is set but was never
    // run.
    ASSERT_TRUE(server_->bind());
    serverDone_ = false;
    thread_ = std::thread([this] {
        server_->run();
        serverDone_ = true;
    });
    client_ = newClient();
}

std::unique_ptr<httplib::Client> ServerTest::newClient() const {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
    client->set_connection_timeout(2);
    client->set_read_timeout(5);
    client->set_write_timeout(5);
    return client;
}

void ServerTest::stopServer() {
    client_.reset();
    if (server_) server_->stop();
    if (thread_.joinable()) {
        // A server that ignores stop() would block the join for good; fail in seconds instead.
        // (A stop that came before httplib's accept loop had started once did exactly that.)
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!serverDone_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!serverDone_) {
            std::fprintf(stderr, "the level server did not stop within 10 s of stop()\n");
            std::abort();
        }
        // The thread is still using server_ until run() returns, so the join must come before the
        // reset.
        thread_.join();
    }
    server_.reset();
}

httplib::Result ServerTest::upload(const std::string& fileName, const std::string& text,
                                   const std::optional<std::string>& owner) {
    httplib::MultipartFormDataItems items = {
        {"action", "Upload Data", "", ""},
        {"fileUpload", text, fileName, "text/xml"},
    };
    if (owner) items.push_back({"owner", *owner, "", ""});
    return client_->Post((base() + "uploadxml.php").c_str(), items);
}

httplib::Result ServerTest::get(const std::string& path) {
    return client_->Get(path.c_str());
}

httplib::Result ServerTest::registerLevel(const std::string& uname, const std::string& levelname,
                                          const std::optional<std::string>& owner) {
    // The values go into the query as they are: an '&' inside one would start another parameter.
    return get(base() + "register.php?uname=" + uname + "&levelname=" + levelname +
               "&emailid=temail" + (owner ? "&owner=" + *owner : ""));
}

void ServerTest::publish(const std::string& name, const std::string& uname,
                         const std::string& owner) {
    auto up = upload(name + ".xml", levelText(), owner);
    // A failed assertion leaves publish but not the calling test, which goes on unless it checks
    // for the failure.
    ASSERT_TRUE(up);
    ASSERT_EQ(up->status, 200) << up->body;
    auto reg = registerLevel(uname, name, owner);
    ASSERT_TRUE(reg);
    ASSERT_EQ(reg->body, "success");
}

}  // namespace lr::levelserver::test
