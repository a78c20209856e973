// The attacks that once took the server down, each run against the real program while an
// honest client on another address probes /healthz: the server's memory stays under 200 MB
// and the probes keep being answered promptly. Then SIGTERM must end it quickly whatever the
// attackers still hold open.

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "tests/app/levelserver/child_server.h"
#include "tests/app/levelserver/raw_connection.h"
#include "tests/app/levelserver/server_fixture.h"

namespace lr::levelserver::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kMemoryBudget = 200LL << 20;
// The budget is the server's own memory. A sanitized server's resident set is mostly the
// sanitizer's: shadow bytes for all it touches and a quarantine that holds freed blocks
// back (256 MB by default), so there the figure is printed and not held to the budget.
// A starved server answers /healthz in seconds or not at all; a healthy one in milliseconds.
// Sanitized code runs several times slower, and with the whole suite beside it a healthy
// sanitized server reached 107 ms at p90 under 64 keep-alive clients, so it gets more room.
#ifdef LANERIDER_SANITIZED
constexpr bool kMemoryIsOurs = false;
constexpr double kHealthBudgetMs = 400;
#else
constexpr bool kMemoryIsOurs = true;
constexpr double kHealthBudgetMs = 100;
#endif

std::string request(const std::string& path, const std::string& headers = "") {
    return "GET " + path + " HTTP/1.1\r\nHost: levels\r\n" + headers + "\r\n";
}

// The attacker's address number n: 127.0.1.n, so the probe on 127.0.0.1 has its own budget.
std::string attacker(int n) {
    return "127.0.1." + std::to_string(1 + n % 250);
}

/// What one attack does until `stop` is set; it may keep connections open until it returns.
using Attack = std::function<void(int port, const std::atomic<bool>& stop)>;

void idleConnections(int port, const std::atomic<bool>& stop) {
    std::vector<RawConnection> open;
    for (int i = 0; i < 400; ++i) open.emplace_back(port, attacker(i / 50));
    while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

void slowloris(int port, const std::atomic<bool>& stop) {
    std::vector<RawConnection> open;
    for (int i = 0; i < 70; ++i) {
        open.emplace_back(port, attacker(10));
        open.back().send("GET /healthz HTTP/1.1\r\nHost: x\r\n");
    }
    while (!stop) {
        for (RawConnection& c : open) c.send("X");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void keepAliveFlood(int port, const std::atomic<bool>& stop) {
    std::vector<std::thread> clients;
    for (int t = 0; t < 64; ++t) {
        clients.emplace_back([&, t] {
            RawConnection c(port, attacker(20 + t / 32));
            while (!stop && c.send(request("/totalplayed.php?levelname=123456")))
                c.readAnswers(1, 2000);
        });
    }
    for (std::thread& c : clients) c.join();
}

void headerFlood(int port, const std::atomic<bool>& stop) {
    std::string headers;
    for (int i = 0; i < 20000; ++i) headers += "X-Flood-" + std::to_string(i) + ": 1\r\n";
    while (!stop) {
        RawConnection c(port, attacker(30));
        c.send(request("/healthz", headers));
        c.readUntilClosed(2000);
    }
}

void endlessChunkedUpload(int port, const std::atomic<bool>& stop) {
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    std::vector<std::thread> clients;
    for (int t = 0; t < 8; ++t) {
        clients.emplace_back([&] {
            while (!stop) {
                RawConnection c(port, attacker(40));
                c.send(
                    "POST /apps/glidoras/uploadxml.php HTTP/1.1\r\nHost: x\r\n"
                    "Transfer-Encoding: chunked\r\nContent-Type: multipart/form-data; "
                    "boundary=b\r\n\r\n");
                // Up to 1.5 GB, as the attack that once did; the server cuts it off far sooner.
                for (int i = 0; i < 24000 && !stop && c.send(chunk); ++i) {
                }
            }
        });
    }
    for (std::thread& c : clients) c.join();
}

void compressedUpload(int port, const std::atomic<bool>& stop) {
    const std::string body(1 << 20, '\0');
    while (!stop) {
        RawConnection c(port, attacker(50));
        c.send(
            "POST /apps/glidoras/uploadxml.php HTTP/1.1\r\nHost: x\r\nContent-Encoding: gzip\r\n"
            "Content-Length: " +
            std::to_string(body.size()) + "\r\n\r\n" + body);
        c.readUntilClosed(2000);
    }
}

void codeScan(int port, const std::atomic<bool>& stop) {
    RawConnection c(port, attacker(60));
    for (int code = 100000; !stop && c.ok(); ++code) {
        if (!c.send(request("/apps/glidoras/" + std::to_string(code) + ".xml"))) break;
        c.readAnswers(1, 2000);
    }
}

struct HealthFigures {
    int answered = 0;
    int probes = 0;
    double p90Ms = 0;
};

// Probes /healthz from the honest address for a while, each on a fresh connection as a
// load balancer's check would be.
HealthFigures probeHealth(int port) {
    HealthFigures figures;
    std::vector<double> ms;
    for (int i = 0; i < 30; ++i) {
        httplib::Client http("127.0.0.1", port);
        http.set_connection_timeout(2);
        http.set_read_timeout(2);
        const auto start = Clock::now();
        const auto res = http.Get("/healthz");
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        ++figures.probes;
        if (res && res->status == 200) ++figures.answered;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    std::sort(ms.begin(), ms.end());
    figures.p90Ms = ms[ms.size() * 9 / 10];
    return figures;
}

TEST(Attacks, TheServerStaysSmallAndHealthyThroughEachAndStopsQuickly) {
    TempDir dir;
    ChildServer server(
        {"--data-dir", dir.path().string(), "--request-timeout", "2", "--no-access-log"},
        dir.path() / "server.log");
    {
        httplib::Client http("127.0.0.1", server.port());
        httplib::MultipartFormDataItems form = {
            {"action", "Upload Data", "", ""},
            {"fileUpload", levelText(), "123456.xml", "text/xml"}};
        ASSERT_EQ(http.Post("/apps/glidoras/uploadxml.php", form)->status, 200);
    }
    const struct {
        const char* what;
        Attack attack;
    } attacks[] = {
        {"400 idle connections", idleConnections},
        {"70 slowloris connections", slowloris},
        {"64 keep-alive clients on the play counter", keepAliveFlood},
        {"20,000 headers a request", headerFlood},
        {"endless chunked uploads", endlessChunkedUpload},
        {"1 MiB gzip bodies", compressedUpload},
        {"a scan of level codes", codeScan},
    };
    for (const auto& a : attacks) {
        std::atomic<bool> stop = false;
        std::thread attack([&] { a.attack(server.port(), stop); });
        // Give the attack time to take hold before probing.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const HealthFigures health = probeHealth(server.port());
        stop = true;
        attack.join();
        const std::int64_t peak = server.peakRssBytes();
        std::printf("%-45s peak %5.1f MB, /healthz %d of %d answered, p90 %.1f ms\n", a.what,
                    static_cast<double>(peak) / (1 << 20), health.answered, health.probes,
                    health.p90Ms);
        if (kMemoryIsOurs) {
            EXPECT_LT(peak, kMemoryBudget) << a.what;
        }
        EXPECT_EQ(health.answered, health.probes) << a.what;
        EXPECT_LT(health.p90Ms, kHealthBudgetMs) << a.what;
    }

    // Stopping with every kind of client still holding on: idle, trickling, mid-body.
    std::atomic<bool> stop = false;
    std::thread idle([&] { idleConnections(server.port(), stop); });
    std::thread trickle([&] { slowloris(server.port(), stop); });
    std::thread upload([&] { endlessChunkedUpload(server.port(), stop); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = Clock::now();
    server.signal(SIGTERM);
    const int status = server.wait();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    stop = true;
    idle.join();
    trickle.join();
    upload.join();
    std::printf("SIGTERM with attackers connected: exited in %.2f s\n", seconds);
    ASSERT_TRUE(WIFEXITED(status)) << "killed after the wait's bound instead of exiting";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_LT(seconds, 4.0) << "the server stops within 2 s; this bound is generous";
}

}  // namespace
}  // namespace lr::levelserver::test
