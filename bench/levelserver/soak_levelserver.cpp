// Soak: the whole attack set runs against the built lanerider-levelserver for N minutes while
// honest clients, each from an address of its own and within the default limits, upload,
// register, fetch, count plays and page the list. Prints the honest requests' latency (p50,
// p99, worst) and failures, what the attackers got, and the server's peak memory; then stops
// the server with the attackers still connected and prints how long that took.
//
// Usage: soak_levelserver [--minutes N] [--seconds N] [--honest N] [--db postgresql://...]
//                         [--no-attacks]   (the honest clients alone: the baseline to compare)
// SOAK_DEBUG=1 prints every honest request slower than 200 ms. The server's folder is under
// TMPDIR: on a shared or slow disk the syncs of every write dominate the honest p99, so run it
// once with TMPDIR=/dev/shm as well to see the server's own share.
// The server runs with its default limits on SQLite in a fresh folder unless --db is given.
// Budget: no honest request fails, honest p99 under 50 ms, peak memory under 200 MB.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A blocking TCP connection from a chosen loopback address, every read bounded in time.
class Connection {
public:
    Connection(int port, const std::string& from) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, from.c_str(), &a.sin_addr);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            closeNow();
        }
    }
    ~Connection() { closeNow(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    Connection& operator=(Connection&& o) noexcept {
        std::swap(fd_, o.fd_);
        std::swap(pending_, o.pending_);
        return *this;
    }

    bool ok() const { return fd_ >= 0; }
    void closeNow() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    bool send(const std::string& bytes) {
        for (std::size_t sent = 0; sent < bytes.size();) {
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }
    /// >0 bytes read, 0 closed, -1 nothing within the time.
    int readSome(std::string& into, int timeoutMs) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return -1;
        char buffer[65536];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) return 0;
        into.append(buffer, static_cast<std::size_t>(n));
        return static_cast<int>(n);
    }
    /// One whole answer (by Content-Length): its status, or 0 on a cut or a timeout.
    int answer(int timeoutMs, std::string* body = nullptr) {
        const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (Clock::now() < until) {
            const std::size_t end = pending_.find("\r\n\r\n");
            if (end != std::string::npos) {
                std::smatch m;
                const std::string head = pending_.substr(0, end);
                std::size_t length = 0;
                if (std::regex_search(head, m, std::regex("Content-Length: ([0-9]+)")))
                    length = std::stoul(m[1]);
                if (pending_.size() >= end + 4 + length) {
                    const int status = std::atoi(pending_.c_str() + 9);
                    if (body) *body = pending_.substr(end + 4, length);
                    pending_.erase(0, end + 4 + length);
                    return status;
                }
            }
            if (readSome(pending_, 50) == 0) return 0;
        }
        return 0;
    }

private:
    int fd_ = -1;
    std::string pending_;
};

std::string get(const std::string& path) {
    return "GET " + path + " HTTP/1.1\r\nHost: levels\r\n\r\n";
}

std::string levelText(int tag) {
    std::string text = "<levels skyno='1_0'>";
    for (int i = 0; i < 40; ++i) {
        text += "<el name='Ramp' xx='" + std::to_string(i * 3 + tag) + ".5' yy='" +
                std::to_string(i % 4) + "' rotz='90' zz='0' />";
    }
    return text + "</levels>";
}

std::string uploadRequest(const std::string& name, const std::string& owner, int tag) {
    const std::string body =
        "--b\r\nContent-Disposition: form-data; name=\"action\"\r\n\r\nUpload Data\r\n--b\r\n"
        "Content-Disposition: form-data; name=\"fileUpload\"; filename=\"" +
        name + ".xml\"\r\nContent-Type: text/xml\r\n\r\n" + levelText(tag) +
        "\r\n--b\r\nContent-Disposition: form-data; name=\"owner\"\r\n\r\n" + owner +
        "\r\n--b--\r\n";
    return "POST /apps/glidoras/uploadxml.php HTTP/1.1\r\nHost: levels\r\nContent-Type: "
           "multipart/form-data; boundary=b\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// ---- the attacks, each from addresses 127.0.1.x, until `stop` ----

std::string attacker(int n) {
    return "127.0.1." + std::to_string(1 + n % 250);
}

using Attack = std::function<void(int port, const std::atomic<bool>& stop)>;

void idle(int port, const std::atomic<bool>& stop) {
    std::vector<Connection> open;
    while (!stop) {
        open.clear();  // the server closes idle ones; come back with fresh ones
        for (int i = 0; i < 400; ++i) open.emplace_back(port, attacker(i / 50));
        for (int i = 0; i < 100 && !stop; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void slowloris(int port, const std::atomic<bool>& stop) {
    std::vector<Connection> open;
    while (!stop) {
        for (Connection& c : open) {
            if (!c.send("X")) c.closeNow();
        }
        std::erase_if(open, [](const Connection& c) { return !c.ok(); });
        while (open.size() < 70) {
            open.emplace_back(port, attacker(10));
            open.back().send("GET /healthz HTTP/1.1\r\nHost: x\r\n");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void keepAliveFlood(int port, const std::atomic<bool>& stop) {
    std::vector<std::thread> clients;
    for (int t = 0; t < 64; ++t) {
        clients.emplace_back([&, t] {
            while (!stop) {
                Connection c(port, attacker(20 + t / 32));
                while (!stop && c.send(get("/totalplayed.php?levelname=h0n0")) && c.answer(2000)) {
                }
            }
        });
    }
    for (std::thread& c : clients) c.join();
}

void headerFlood(int port, const std::atomic<bool>& stop) {
    std::string headers;
    for (int i = 0; i < 20000; ++i) headers += "X-Flood-" + std::to_string(i) + ": 1\r\n";
    while (!stop) {
        Connection c(port, attacker(30));
        c.send("GET /healthz HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n");
        c.answer(2000);
    }
}

void chunkedUploads(int port, const std::atomic<bool>& stop) {
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    std::vector<std::thread> clients;
    for (int t = 0; t < 8; ++t) {
        clients.emplace_back([&] {
            while (!stop) {
                Connection c(port, attacker(40));
                c.send(
                    "POST /apps/glidoras/uploadxml.php HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: "
                    "chunked\r\nContent-Type: multipart/form-data; boundary=b\r\n\r\n");
                for (int i = 0; i < 24000 && !stop && c.send(chunk); ++i) {
                }
            }
        });
    }
    for (std::thread& c : clients) c.join();
}

void gzipBodies(int port, const std::atomic<bool>& stop) {
    const std::string body(1 << 20, '\0');
    while (!stop) {
        Connection c(port, attacker(50));
        c.send(
            "POST /apps/glidoras/uploadxml.php HTTP/1.1\r\nHost: x\r\nContent-Encoding: gzip\r\n"
            "Content-Length: " +
            std::to_string(body.size()) + "\r\n\r\n" + body);
        c.answer(2000);
    }
}

void codeScan(int port, const std::atomic<bool>& stop) {
    for (int code = 100000; !stop;) {
        Connection c(port, attacker(60));
        while (!stop && c.send(get("/apps/glidoras/" + std::to_string(code++) + ".xml")) &&
               c.answer(2000)) {
        }
    }
}

void registrationTheft(int port, const std::atomic<bool>& stop) {
    // Tries to register the honest players' levels under its own name, without their token.
    for (int i = 0; !stop; ++i) {
        Connection c(port, attacker(70));
        while (!stop &&
               c.send(get("/apps/glidoras/register.php?uname=thief&levelname=h" +
                          std::to_string(i % 16) + "n0&emailid=x")) &&
               c.answer(2000)) {
        }
    }
}

// ---- honest clients, each from 127.0.2.x, within the default limits ----

struct Honest {
    std::mutex mutex;
    std::vector<double> ms;
    long failures = 0;
    std::vector<std::string> failureLines;

    void record(double elapsed, int status, const std::string& what) {
        std::lock_guard lock(mutex);
        ms.push_back(elapsed);
        if (elapsed > 200 && std::getenv("SOAK_DEBUG"))
            std::fprintf(stderr, "slow %s %.0f\n", what.c_str(), elapsed);
        if (status != 200) {
            ++failures;
            if (failureLines.size() < 10)
                failureLines.push_back(what + " -> " + std::to_string(status));
        }
    }
};

void honestClient(int port, int n, const std::atomic<bool>& stop, Honest& out) {
    const std::string from = "127.0.2." + std::to_string(1 + n);
    const std::string owner = "honest-owner-token-" + std::to_string(n) + "-0123456789";
    std::unique_ptr<Connection> c;
    auto call = [&](const std::string& what, const std::string& request) {
        if (!c || !c->ok()) c = std::make_unique<Connection>(port, from);
        const auto start = Clock::now();
        int status = c->send(request) ? c->answer(5000) : 0;
        if (status == 0) {  // the connection ended (keep-alive cap, idle timeout): once more
            c = std::make_unique<Connection>(port, from);
            status = c->send(request) ? c->answer(5000) : 0;
        }
        out.record(std::chrono::duration<double, std::milli>(Clock::now() - start).count(), status,
                   what);
    };
    // A cycle every 4 s keeps a player inside 30 uploads and registrations a minute; players
    // start spread over one cycle, as people do.
    std::this_thread::sleep_for(std::chrono::milliseconds(4000 * n / 16 % 4000));
    for (int i = 0; !stop; ++i) {
        const auto cycleEnd = Clock::now() + std::chrono::seconds(4);
        const std::string name = "h" + std::to_string(n) + "n" + std::to_string(i);
        call("upload", uploadRequest(name, owner, i));
        call("register", get("/apps/glidoras/register.php?uname=player" + std::to_string(n) +
                             "&levelname=" + name + "&emailid=temail&owner=" + owner));
        call("fetch", get("/apps/glidoras/" + name + ".xml"));
        call("play", get("/totalplayed.php?levelname=" + name));
        call("list", get("/apps/glidoras/list_new.php?need=0"));
        call("daily", get("/apps/glidoras/dailychanllenge.php"));
        while (!stop && Clock::now() < cycleEnd)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::int64_t peakRss(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
    }
    return 0;
}

pid_t startServer(const fs::path& dir, const std::string& db, int& port) {
    std::vector<std::string> args = {LEVELSERVER_BINARY, "--listen",   "127.0.0.1:0",
                                     "--data-dir",       dir.string(), "--no-access-log"};
    if (!db.empty()) args.insert(args.end(), {"--db", db});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (dir / "server.log").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)/");
    for (int i = 0; i < 500 && port == 0; ++i) {
        std::smatch m;
        const std::string log = readFile(dir / "server.log");
        if (std::regex_search(log, m, listening)) port = std::stoi(m[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return pid;
}

double stopServer(pid_t pid) {
    const auto start = Clock::now();
    ::kill(pid, SIGTERM);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() - start > std::chrono::seconds(10)) {
            ::kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 60;
    int honestCount = 16;
    std::string db;
    bool attacksOn = true;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--no-attacks") attacksOn = false;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--minutes") seconds = std::atoi(argv[i + 1]) * 60;
        if (flag == "--seconds") seconds = std::atoi(argv[i + 1]);
        if (flag == "--honest") honestCount = std::clamp(std::atoi(argv[i + 1]), 1, 250);
        if (flag == "--db") db = argv[i + 1];
    }
    std::string tmpl = (fs::temp_directory_path() / "lr-soak-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 1;
    const fs::path dir = tmpl;
    int port = 0;
    const pid_t server = startServer(dir, db, port);
    if (port == 0) {
        std::fprintf(stderr, "the level server did not start:\n%s",
                     readFile(dir / "server.log").c_str());
        return 1;
    }
    std::printf(
        "soak: %d s, %d honest clients, attacks: 400 idle, 70 slowloris, 64 keep-alive "
        "on the play counter, header floods, 8 endless chunked uploads, gzip bodies, a "
        "code scan, registration theft (%s)\n",
        seconds, honestCount, db.empty() ? "SQLite" : "PostgreSQL");
    std::fflush(stdout);

    std::atomic<bool> stopAttacks = false;
    std::atomic<bool> stopHonest = false;
    const Attack attacks[] = {idle,           slowloris,  keepAliveFlood, headerFlood,
                              chunkedUploads, gzipBodies, codeScan,       registrationTheft};
    std::vector<std::thread> attackers;
    if (attacksOn) {
        for (const Attack& a : attacks) attackers.emplace_back([&, a] { a(port, stopAttacks); });
    }
    Honest honest;
    std::vector<std::thread> players;
    for (int n = 0; n < honestCount; ++n)
        players.emplace_back([&, n] { honestClient(port, n, stopHonest, honest); });

    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    stopHonest = true;
    for (std::thread& p : players) p.join();
    const std::int64_t peak = peakRss(server);
    // Stopped while the attackers still hold their connections.
    const double stopSeconds = stopServer(server);
    stopAttacks = true;
    for (std::thread& a : attackers) a.join();

    std::sort(honest.ms.begin(), honest.ms.end());
    const auto at = [&](double q) {
        return honest.ms.empty() ? 0.0
                                 : honest.ms[static_cast<std::size_t>(q * (honest.ms.size() - 1))];
    };
    std::printf(
        "honest requests: %zu, failures %ld; latency p50 %.2f ms, p99 %.2f ms, worst "
        "%.2f ms\n",
        honest.ms.size(), honest.failures, at(0.5), at(0.99), at(1.0));
    for (const std::string& line : honest.failureLines) std::printf("  failed: %s\n", line.c_str());
    std::printf("server peak memory (VmHWM): %.1f MB\n", static_cast<double>(peak) / (1 << 20));
    std::printf("SIGTERM with the attackers connected: %s\n",
                stopSeconds < 0
                    ? "did not exit within 10 s"
                    : (std::to_string(stopSeconds).substr(0, 4) + " s to exit").c_str());
    std::error_code ec;
    fs::remove_all(dir, ec);
    const bool pass = honest.failures == 0 && at(0.99) < 50 && peak < (200LL << 20) &&
                      stopSeconds >= 0 && stopSeconds < 2;
    std::printf("budget (no honest failure, p99 < 50 ms, < 200 MB, stop < 2 s): %s\n",
                pass ? "met" : "NOT met");
    return 0;
}
