// Prints the level server's throughput on loopback, beside nginx in the same run:
//  - level fetches: wrk at 64 connections against the built lanerider-levelserver and against
//    nginx serving the same level text from a file; requests per second, p99 latency and the
//    ratio of the two rates;
//  - uploads plus registrations at 16 connections (16 keep-alive clients, each uploading a
//    new level and registering it, again and again), per second; afterwards the store is
//    opened and its rows are counted against the 200 answers, which must match exactly.
//
//  - list pages: wrk on the first and the last of 200 full pages of the newest and the top
//    list, with the ratio of the first page's rate to the last's; and the same two pages read
//    straight from the store on one thread (no HTTP, no kept pages), which is what a page
//    costs the database however deep it is, with the walk that finds where the top list's
//    pages begin.
//
// Usage: bench_levelserver [--seconds N] [--db postgresql://...] [--fetch-connections N]
//                          [--upload-connections N] [--wrk-threads N] [--listed-levels N]
// The server runs on SQLite in a fresh folder unless --db is given. wrk and nginx come from
// scripts/install-deps; without them the fetch part says so and is skipped.

#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/levelserver/level_server.h"
#include "app/levelserver/server_log.h"

// POSIX leaves this declaration to the program; spawn() passes it on so children get this
// process's environment, PATH included.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Sent with the upload and again with the registration, so both requests name the same owner.
constexpr const char* kOwner = "bench-owner-token-0123456789abcdef";
// Both servers are asked for this one path: main() uploads bench01 to the level server, and
// benchFetch() writes the same text under nginx's root.
constexpr const char* kLevelPath = "/apps/glidoras/bench01.xml";

// parseOptions() keeps the numbers at 1 or more, except listedLevels, which may be 0. The default
// of 20000 listed levels makes 200 pages of 100.
struct Options {
    int seconds = 10;
    std::string db;
    int fetchConnections = 64;
    int uploadConnections = 16;
    int wrkThreads = 2;
    int listedLevels = 20000;
};

/// A level of the size players build: 60 pieces of the editor's kinds.
std::string levelText(int pieces, int tag) {
    static const char* kNames[] = {"Ramp",       "Curve90",   "BoxSmallThin",
                                   "HalfCircle", "savePoint", "Booster"};
    std::string text = "<levels skyno='1_0'>";
    for (int i = 0; i < pieces; ++i) {
        // The tag shifts every x, so uploads with different tags differ in content. With tag 5,
        // piece 2 is a BoxSmallThin at xx 11.25 (2 * 3 + 5), yy 2 and rotz 180.
        text += "<el name='" + std::string(kNames[i % 6]) + "' xx='" + std::to_string(i * 3 + tag) +
                ".25' yy='" + std::to_string(i % 4) + "' rotz='" + std::to_string((i * 90) % 360) +
                "' />";
    }
    return text + "</levels>";
}

// A file that cannot be opened gives an empty string, which lets the caller poll a log that may
// not be there yet.
std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts a program found through PATH and returns its pid, or -1 when it could not be started.
// Standard output is dropped and standard error goes to logFile, emptied first. The caller owns
// the child and must reap it, here through stopProcess().
pid_t spawn(const std::vector<std::string>& args, const fs::path& logFile) {
    // argv needs writable char pointers, so they point into this copy, which must stay alive and
    // unchanged until posix_spawnp returns.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // posix_spawnp reports failure through its return value and not through errno, hence the test
    // on rc.
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

/// Sends `sig` and waits at most 10 s before killing. The wait status.
int stopProcess(pid_t pid, int sig) {
    ::kill(pid, sig);
    const auto until = Clock::now() + std::chrono::seconds(10);
    int status = 0;
    // With WNOHANG, 0 means the child still runs. Its pid means it has been reaped and status is
    // filled in; -1 is an error and also ends the loop, leaving status at 0.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > until) {
            ::kill(pid, SIGKILL);
            // A killed child still has to be reaped, so this wait blocks. The status then tells of
            // a signal and not of an exit, which stop() reads as failure.
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
}

// Binding to port 0 makes the kernel pick an unused port, and getsockname tells which. The socket
// is closed again so that nginx can bind the port itself. The level server does without this: it
// listens on port 0 and logs its choice.
int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t length = sizeof addr;
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &length);
    ::close(s);
    return ntohs(addr.sin_port);
}

// Each call makes a new connection, so a server that is not up yet is simply tried afresh. A
// transport error leaves res empty and counts as no answer.
bool answers(int port, const std::string& path) {
    httplib::Client http("127.0.0.1", port);
    http.set_connection_timeout(1);
    http.set_read_timeout(2);
    const auto res = http.Get(path.c_str());
    return res && res->status == 200;
}

// Sleeps 10 ms after each of up to 500 failed tries, so about 5 s when connections are refused at
// once, and longer when tries run into their timeouts.
bool waitUntilAnswers(int port, const std::string& path) {
    for (int i = 0; i < 500; ++i) {
        if (answers(port, path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The shell's own command -v does the lookup along PATH; the exit status 0 means found.
bool have(const std::string& program) {
    const std::string check = "command -v " + program + " >/dev/null 2>&1";
    return std::system(check.c_str()) == 0;
}

// ok depends on the request rate alone. The other figures stay 0 when wrk's output has no line for
// them, so a missing error line reads as no errors.
struct WrkFigures {
    double requestsPerSecond = 0;
    double p99Ms = 0;
    long bad = 0;  ///< non-2xx answers and socket errors
    bool ok = false;
};

// wrk picks the unit by size: 850us becomes 0.85, 1.5s becomes 1500. The pattern in runWrk() lets
// through just the four units handled here, so the last return is a fallback.
double toMs(double value, const std::string& unit) {
    if (unit == "us") return value / 1000.0;
    if (unit == "ms") return value;
    if (unit == "s") return value * 1000.0;
    if (unit == "m") return value * 60000.0;
    return value;
}

WrkFigures runWrk(const Options& options, int port, int seconds,
                  const std::string& path = kLevelPath) {
    // The address is quoted because the list paths hold a question mark, which the shell could
    // take as a file pattern. Joining standard error to the output puts wrk's complaints into the
    // text printed on failure.
    const std::string command =
        "wrk -t" + std::to_string(options.wrkThreads) + " -c" +
        std::to_string(options.fetchConnections) + " -d" + std::to_string(seconds) +
        "s --latency 'http://127.0.0.1:" + std::to_string(port) + path + "' 2>&1";
    WrkFigures figures;
    // pclose as the deleter closes the pipe and waits for wrk on every way out of the function,
    // the early return included.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return figures;
    std::string out;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    std::smatch m;
    // This line of wrk's summary decides whether the run counts; without it the caller reports
    // that there are no figures.
    if (std::regex_search(out, m, std::regex("Requests/sec:\\s+([0-9.]+)"))) {
        figures.requestsPerSecond = std::stod(m[1]);
        figures.ok = true;
    }
    // The units are tried in the order written, so ms has to stand before m: otherwise 1.20ms
    // would match as 1.20 minutes and become 72000 ms.
    if (std::regex_search(out, m, std::regex("\\s99%\\s+([0-9.]+)(us|ms|s|m)")))
        figures.p99Ms = toMs(std::stod(m[1]), m[2]);
    if (std::regex_search(out, m, std::regex("Non-2xx or 3xx responses: ([0-9]+)")))
        figures.bad += std::stol(m[1]);
    // The four kinds of socket error are added to the bad answers: connect 0, read 3, write 0,
    // timeout 2 adds 5.
    if (std::regex_search(out, m,
                          std::regex("connect ([0-9]+), read ([0-9]+), write ([0-9]+), timeout "
                                     "([0-9]+)"))) {
        for (int i = 1; i <= 4; ++i) figures.bad += std::stol(m[i]);
    }
    if (!figures.ok) std::fprintf(stderr, "wrk said:\n%s", out.c_str());
    return figures;
}

/// nginx serving `root` on `port`, as a child that stays in the foreground.
class Nginx {
public:
    // With the daemon off, the spawned process stays nginx's master, so pid_ is the one to signal
    // and reap. The pid file, error log and body folder all go under dir, which keeps the run
    // apart from an nginx installed on the machine.
    Nginx(const fs::path& dir, const fs::path& root, int port) {
        const fs::path conf = dir / "nginx.conf";
        std::ofstream out(conf);
        out << "daemon off;\n"
               "worker_processes auto;\n"
               "pid "
            << (dir / "nginx.pid").string()
            << ";\n"
               "error_log "
            << (dir / "nginx-error.log").string()
            << ";\n"
               "events { worker_connections 1024; }\n"
               "http {\n"
               "  access_log off;\n"
               "  sendfile on;\n"
               "  tcp_nopush on;\n"
               "  tcp_nodelay on;\n"
               "  keepalive_requests 1000;\n"
               "  types { text/xml xml; }\n"
               "  client_body_temp_path "
            << (dir / "nginx-body").string()
            << ";\n"
               "  server { listen 127.0.0.1:"
            << port << "; root " << root.string() << "; }\n"
            << "}\n";
        // Flushes the configuration to disk before nginx is started to read it.
        out.close();
        // The -e option sets the error log for the time before the configuration has been read,
        // when nginx would otherwise try its built-in path.
        pid_ = spawn({"nginx", "-p", dir.string(), "-e", (dir / "nginx-error.log").string(), "-c",
                      conf.string()},
                     dir / "nginx-stderr.log");
    }
    // SIGQUIT asks nginx for a graceful end, in which the master also stops its workers;
    // stopProcess() kills the master if that takes over 10 s.
    ~Nginx() {
        if (pid_ > 0) stopProcess(pid_, SIGQUIT);
    }
    // The object owns a process: with a copy, two destructors would signal the same pid.
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;
    // Tells that the process was spawned, not that it serves; benchFetch() also waits for an
    // answer.
    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

/// The built level server as a child on a free loopback port.
class LevelServerProcess {
public:
    // Starts the server on port 0 and learns the real port from its log, so the constructor
    // returns once the port is known, the start has failed or about 10 s have passed. A port() of
    // 0 afterwards means it did not start.
    LevelServerProcess(const Options& options, const fs::path& dir) : log_(dir / "server.log") {
        std::vector<std::string> args = {LEVELSERVER_BINARY,     "--listen",
                                         "127.0.0.1:0",          "--data-dir",
                                         dir.string(),           "--no-access-log",
                                         "--uploads-per-minute", "1e12",
                                         "--upload-burst",       "1e12"};
        // One address plays every client here, so the per-address limits are lifted.
        args.insert(args.end(),
                    {"--fetches-per-minute", "1e12", "--fetch-burst", "1e12", "--misses-per-minute",
                     "1e12", "--miss-burst", "1e12", "--max-connections-per-address", "100000"});
        if (!options.db.empty()) args.insert(args.end(), {"--db", options.db});
        pid_ = spawn(args, log_);
        // The closing slash matters: the log may be read while the line is half written, and
        // without the slash a port of 43210 could be taken as 43.
        const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)/");
        // Rereads the whole log each time, 10 ms apart. A pid of -1 skips the loop, since no log
        // line can come from a process that was not started.
        for (int i = 0; i < 1000 && pid_ > 0 && port_ == 0; ++i) {
            std::smatch m;
            const std::string text = readFile(log_);
            if (std::regex_search(text, m, listening)) port_ = std::stoi(m[1]);
            if (port_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // Reached with a live pid when stop() was not called, as after a failed start or first upload.
    // Nothing is measured then, so it kills without waiting for an orderly end.
    ~LevelServerProcess() {
        if (pid_ > 0) stopProcess(pid_, SIGKILL);
    }
    LevelServerProcess(const LevelServerProcess&) = delete;
    LevelServerProcess& operator=(const LevelServerProcess&) = delete;

    int port() const { return port_; }
    std::string log() const { return readFile(log_); }
    /// SIGTERM, then the wait; true when it exited with status 0.
    bool stop() {
        const int status = stopProcess(pid_, SIGTERM);
        // The child is reaped and its pid may be given to another process, so the destructor must
        // not signal it.
        pid_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    fs::path log_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// Keep-alive lets the requests of one client share a connection, so benchWrites() does not measure
// connection set-up for each upload. The timeouts are in seconds.
std::unique_ptr<httplib::Client> client(int port) {
    auto http = std::make_unique<httplib::Client>("127.0.0.1", port);
    http->set_keep_alive(true);
    http->set_connection_timeout(2);
    http->set_read_timeout(10);
    http->set_write_timeout(10);
    return http;
}

// Posts the same kind of form for every level: the action, the text as a file called name.xml, and
// the owner. A transport failure gives an empty result, so callers test it before reading the
// status.
httplib::Result upload(httplib::Client& http, const std::string& name, const std::string& text) {
    const httplib::MultipartFormDataItems form = {{"action", "Upload Data", "", ""},
                                                  {"fileUpload", text, name + ".xml", "text/xml"},
                                                  {"owner", kOwner, "", ""}};
    return http.Post("/apps/glidoras/uploadxml.php", form);
}

// Measures both servers one after the other, so that they do not compete for the processor. A skip
// is printed and does not change the program's exit status. Once nginx is started, its destructor
// stops it on each return.
void benchFetch(const Options& options, const fs::path& dir, int serverPort,
                const std::string& text) {
    std::printf(
        "level fetch of a %zu-byte level, %d connections, %d s each (wrk -t%d -c%d -d%ds "
        "--latency):\n",
        text.size(), options.fetchConnections, options.seconds, options.wrkThreads,
        options.fetchConnections, options.seconds);
    if (!have("wrk") || !have("nginx")) {
        std::printf("  skipped: wrk and nginx are needed (scripts/install-deps installs them)\n");
        return;
    }
    const fs::path root = dir / "www";
    fs::create_directories(root / "apps/glidoras");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // nginx starts. Binary mode keeps the bytes equal to those uploaded.
    std::ofstream(root / "apps/glidoras/bench01.xml", std::ios::binary) << text;
    // nginx's workers drop to an unprivileged user when started as root; they must read it.
    for (const fs::path& p : {dir, root, root / "apps", root / "apps/glidoras"})
        fs::permissions(p, fs::perms(0755));
    const int nginxPort = freePort();
    Nginx nginx(dir, root, nginxPort);
    if (!nginx.started() || !waitUntilAnswers(nginxPort, kLevelPath)) {
        std::printf("  skipped: nginx did not start; see %s\n",
                    (dir / "nginx-error.log").string().c_str());
        return;
    }
    const auto fromServer = client(serverPort)->Get(kLevelPath);
    const auto fromNginx = client(nginxPort)->Get(kLevelPath);
    // The ratio means something just when both answer with the same body, so the texts are
    // compared before any load is put on.
    if (!fromServer || !fromNginx || fromServer->body != text || fromNginx->body != text) {
        std::printf("  skipped: the two servers do not serve the same bytes\n");
        return;
    }

    // A short warm-up each (connections, page cache, the server's pooled connections).
    runWrk(options, serverPort, 1);
    runWrk(options, nginxPort, 1);
    // Both runs use the same threads, connections and duration; the port alone differs.
    const WrkFigures ours = runWrk(options, serverPort, options.seconds);
    const WrkFigures theirs = runWrk(options, nginxPort, options.seconds);
    if (!ours.ok || !theirs.ok) {
        std::printf("  wrk gave no figures\n");
        return;
    }
    std::printf("  lanerider-levelserver  %10.0f requests/s  p99 %7.2f ms  errors %ld\n",
                ours.requestsPerSecond, ours.p99Ms, ours.bad);
    std::printf("  nginx, same file       %10.0f requests/s  p99 %7.2f ms  errors %ld\n",
                theirs.requestsPerSecond, theirs.p99Ms, theirs.bad);
    // Above 1 the level server is the faster: 30000 against 40000 requests/s prints 0.75.
    std::printf("  ratio of rates (level server / nginx): %.2f\n",
                ours.requestsPerSecond / theirs.requestsPerSecond);
}

/// Registers `count` levels straight into the store, so the list pages have 100 pages of
/// levels to page through before the server takes the store.
void seedListedLevels(const lr::levelserver::ServerConfig& config, const std::string& runTag,
                      int count) {
    // The store is released on return, as the server process must be able to open the same
    // database later.
    const auto store = lr::levelserver::openStore(config);
    const std::string text = levelText(10, 0);
    for (int i = 0; i < count; ++i) {
        // The letter l keeps these names apart from those of benchWrites(), which have a c after
        // the same tag: b123l7 against b123c7n0.
        const std::string name = runTag + "l" + std::to_string(i);
        store->upload(name, "bench-list-owner", text, 0);
        store->registerLevel(name, "bench", "temail", 0, "bench-list-owner");
        // A spread of plays, so the top list's order is not the newest list's.
        for (int p = 0; p < i % 3; ++p) store->countPlay(name);
    }
}

/// Reads of `read` for about a second; reads per second.
template <typename Read>
double readsPerSecond(Read&& read) {
    // The clock is read between reads, so the last one may end after the second is up. Dividing by
    // the time really taken corrects for that: 500 reads in 1.25 s give 400 per second.
    const auto start = Clock::now();
    const auto until = start + std::chrono::seconds(1);
    long reads = 0;
    while (Clock::now() < until) {
        read();
        ++reads;
    }
    return static_cast<double>(reads) / std::chrono::duration<double>(Clock::now() - start).count();
}

void benchStorePages(const lr::levelserver::ServerConfig& config, int listedLevels) {
    using lr::levelserver::ListOrder;
    constexpr int kPage = 100;
    // Counts full pages from 0: 20000 levels give page 199, and 250 give page 1, leaving out the
    // half-filled one. Fewer than 100 would give -1, so it is held at 0.
    const int lastPage = std::max(0, listedLevels / kPage - 1);
    std::printf("list pages read from the store over %d levels, one thread, 1 s each:\n",
                listedLevels);
    const auto store = lr::levelserver::openStore(config);
    const auto walkStart = Clock::now();
    // One walk yields a key for the start of each top-list page; the deep read below jumps to its
    // page with such a key.
    const std::vector<lr::levelserver::TopListKey> starts = store->topPageStarts(kPage);
    const double walkMs =
        std::chrono::duration<double, std::milli>(Clock::now() - walkStart).count();
    std::printf("  where the top list's %zu pages begin: one walk of %.1f ms\n", starts.size(),
                walkMs);
    // Guards the index into starts below: with no levels or fewer pages than expected there is no
    // last page to read.
    if (starts.size() <= static_cast<std::size_t>(lastPage)) return;
    for (const ListOrder order : {ListOrder::Newest, ListOrder::Top}) {
        const char* name = order == ListOrder::Newest ? "newest" : "top";
        const double first =
            readsPerSecond([&] { return store->listPage(0, kPage, order).size(); });
        const double last = readsPerSecond([&] {
            // The newest list finds its deep page by number, the top list by the key from the
            // walk, whose cost is printed apart and is not part of this rate.
            return order == ListOrder::Newest ? store->listPage(lastPage, kPage, order).size()
                                              : store->topListFrom(starts[lastPage], kPage).size();
        });
        // A ratio near 1 means that depth costs nothing; 2.00 means the last page is read at half
        // the rate of the first.
        std::printf("  %-6s page 0 %8.0f reads/s, page %d %8.0f reads/s  (page 0 is %.2fx this)\n",
                    name, first, lastPage, last, first / last);
    }
}

void benchLists(const Options& options, int port) {
    std::printf("list pages over %d registered levels, %d connections, %d s each:\n",
                options.listedLevels, options.fetchConnections, options.seconds);
    if (!have("wrk")) {
        std::printf("  skipped: wrk is needed (scripts/install-deps installs it)\n");
        return;
    }
    const int lastPage = std::max(0, options.listedLevels / 100 - 1);
    for (const char* list : {"list_new.php", "list_top.php"}) {
        double first = 0;
        // Page 0 comes first because its rate is the base of the ratio printed with the last page.
        // With fewer than 200 levels both entries are 0, and page 0 is measured twice without a
        // ratio.
        for (int page : {0, lastPage}) {
            const std::string path =
                std::string("/apps/glidoras/") + list + "?need=" + std::to_string(page);
            // A one-second warm-up on the same path, its figures dropped.
            runWrk(options, port, 1, path);
            const WrkFigures figures = runWrk(options, port, options.seconds, path);
            if (!figures.ok) {
                std::printf("  %s: wrk gave no figures\n", path.c_str());
                continue;
            }
            if (page == 0) first = figures.requestsPerSecond;
            std::printf("  %-40s %8.0f requests/s  p99 %7.2f ms  errors %ld", path.c_str(),
                        figures.requestsPerSecond, figures.p99Ms, figures.bad);
            // first stays 0 when page 0 gave no figures, and the ratio is then left out.
            if (page != 0 && first > 0)
                std::printf("  (page 0 is %.2fx this)", first / figures.requestsPerSecond);
            std::printf("\n");
        }
    }
}

// The first two are held against the rows in the store afterwards, so they must count confirmed
// answers and nothing else.
struct WriteCounts {
    long uploads = 0;        ///< uploads answered 200
    long registrations = 0;  ///< registrations answered "success"
    long refused = 0;        ///< any other answer or a transport error
    double seconds = 0;
};

// Each thread plays one client with its own connection and sends its next request when the last is
// answered, so uploadConnections is also the number of requests under way at most.
WriteCounts benchWrites(const Options& options, int port, const std::string& runTag) {
    std::atomic<long> uploads = 0;
    std::atomic<long> registrations = 0;
    std::atomic<long> refused = 0;
    const auto start = Clock::now();
    const auto until = start + std::chrono::seconds(options.seconds);
    std::vector<std::thread> clients;
    for (int t = 0; t < options.uploadConnections; ++t) {
        // t is captured by value because the loop goes on changing it while the threads start; the
        // rest is shared by reference and outlives them thanks to the joins below.
        clients.emplace_back([&, t] {
            const auto http = client(port);
            // The deadline is tested before each upload, so a pair already begun is finished and
            // counted. That is why the real duration is measured after the joins.
            for (int i = 0; Clock::now() < until; ++i) {
                // Thread and round make the name unique within the run: b123c4n7 is the eighth
                // level of the fifth client.
                const std::string name = runTag + "c" + std::to_string(t) + "n" + std::to_string(i);
                const auto up = upload(*http, name, levelText(60, i));
                if (!up || up->status != 200) {
                    ++refused;
                    // A level whose upload was refused is not registered, so a round adds at most
                    // one to refused.
                    continue;
                }
                ++uploads;
                const auto reg =
                    http->Get(("/apps/glidoras/register.php?uname=bench&levelname=" + name +
                               "&emailid=temail&owner=" + kOwner)
                                  .c_str());
                // The status alone is not enough here: the body must say success for the
                // registration to count as stored.
                if (reg && reg->status == 200 && reg->body == "success") {
                    ++registrations;
                } else {
                    ++refused;
                }
            }
        });
    }
    // The joins must come before the counters are read, and before the variables the threads refer
    // to go out of scope.
    for (std::thread& c : clients) c.join();
    WriteCounts counts;
    counts.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    counts.uploads = uploads;
    counts.registrations = registrations;
    counts.refused = refused;
    return counts;
}

// Flags and values come in pairs. A flag without a value or an unknown one gives nullopt, and
// main() prints the usage and returns 2.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        if (flag == "--seconds") {
            // atoi turns text that is no number into 0, which the lower bound raises to 1.
            options.seconds = std::max(1, std::atoi(value.c_str()));
        } else if (flag == "--db") {
            options.db = value;
        } else if (flag == "--fetch-connections") {
            options.fetchConnections = std::max(1, std::atoi(value.c_str()));
        } else if (flag == "--upload-connections") {
            options.uploadConnections = std::max(1, std::atoi(value.c_str()));
        } else if (flag == "--wrk-threads") {
            options.wrkThreads = std::max(1, std::atoi(value.c_str()));
        } else if (flag == "--listed-levels") {
            options.listedLevels = std::max(0, std::atoi(value.c_str()));
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: bench_levelserver [--seconds N] [--db postgresql://...] "
                     "[--fetch-connections N] [--upload-connections N] [--wrk-threads N] "
                     "[--listed-levels N]\n");
        return 2;
    }
    // Writing to a connection the server has closed then fails with an error that can be counted,
    // where the signal would end the program.
    signal(SIGPIPE, SIG_IGN);
    std::string tmpl = (fs::temp_directory_path() / "lr-bench-levelserver-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 1;
    const fs::path dir = tmpl;
    lr::levelserver::ServerLog::setQuiet(true);

    // The rows already there, counted before the server takes the store (a SQLite file is
    // held by one process at a time).
    lr::levelserver::ServerConfig config;
    // The same folder goes to the server as its data directory, so both open the same SQLite
    // database.
    config.dataDir = dir;
    config.db = options->db;
    // A tag per run keeps names apart when --db points at a database used before.
    const std::string runTag = "b" + std::to_string(::getpid() % 100000);
    // Seeding comes before the counts below, so the listed levels are part of the starting figures
    // and not taken for answers of the write test.
    seedListedLevels(config, runTag, options->listedLevels);
    benchStorePages(config, options->listedLevels);
    std::int64_t revisionsBefore = 0;
    std::int64_t registrationsBefore = 0;
    {
        // This block ends the store's life before the server process is started.
        const auto store = lr::levelserver::openStore(config);
        revisionsBefore = store->revisionCount("");
        registrationsBefore = store->registrationCount();
    }

    int status = 0;
    {
        LevelServerProcess server(*options, dir);
        if (server.port() == 0) {
            std::fprintf(stderr, "the level server did not start:\n%s", server.log().c_str());
            // The log was read and printed just above; it lies in this folder and goes with it.
            fs::remove_all(dir);
            return 1;
        }
        std::printf("storage: %s\n", options->db.empty() ? ("SQLite in " + dir.string()).c_str()
                                                         : "PostgreSQL (--db)");
        const std::string text = levelText(60, 0);
        // Has to come before benchFetch(), which asks for this level. A 409 is accepted as well as
        // a 200, and the byte comparison there still decides whether the fetch part runs.
        const auto first = upload(*client(server.port()), "bench01", text);
        if (!first || (first->status != 200 && first->status != 409)) {
            std::fprintf(stderr, "the first upload failed\n");
            status = 1;
        } else {
            // This upload is not among those benchWrites() counts, so the starting figure grows by
            // one. With 20000 revisions before and 25000 counted uploads, the store must hold
            // 45001 at the end. bench01 is not registered, so the other figure stays.
            if (first->status == 200) ++revisionsBefore;
            benchFetch(*options, dir, server.port(), text);
            benchLists(*options, server.port());
            std::printf("uploads plus registrations, %d connections, %d s:\n",
                        options->uploadConnections, options->seconds);
            const WriteCounts counts = benchWrites(*options, server.port(), runTag);
            // The server must have ended before the store is opened here. Counting after its exit
            // also shows whether the answered writes outlived the shutdown.
            const bool clean = server.stop();
            const auto store = lr::levelserver::openStore(config);
            const std::int64_t revisions = store->revisionCount("") - revisionsBefore;
            const std::int64_t registrations = store->registrationCount() - registrationsBefore;
            // The first rate counts both requests of a pair, the second registrations alone, since
            // each of those completes one published level: 1000 uploads and 1000 registrations in
            // 10 s print 200 and 100.
            std::printf(
                "  %ld uploads and %ld registrations answered 200 in %.1f s: %.0f per "
                "second (%.0f level publications per second); %ld other answers\n",
                counts.uploads, counts.registrations, counts.seconds,
                static_cast<double>(counts.uploads + counts.registrations) / counts.seconds,
                static_cast<double>(counts.registrations) / counts.seconds, counts.refused);
            // Equality is asked for, not a minimum: extra rows fail the check just as lost ones
            // do.
            const bool same = revisions == counts.uploads && registrations == counts.registrations;
            std::printf(
                "  stored after SIGTERM: %lld revisions, %lld registrations: %s\n",
                static_cast<long long>(revisions), static_cast<long long>(registrations),
                same ? "equal to the 200 answers, nothing lost" : "NOT equal to the 200 answers");
            if (!clean) std::printf("  the server did not exit cleanly on SIGTERM\n");
            if (!same || !clean) status = 1;
        }
    }
    std::error_code ec;
    // The error_code form does not throw, so a failed clean-up leaves the exit status as it is.
    fs::remove_all(dir, ec);
    return status;
}
