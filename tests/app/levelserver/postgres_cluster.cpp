#include "tests/app/levelserver/postgres_cluster.h"

#include <fcntl.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace lr::levelserver::test {

namespace {

constexpr const char* kUser = "lr";
// Every wait is bounded so a broken PostgreSQL fails the tests instead of hanging them.
constexpr int kInitdbSeconds = 120;
constexpr int kStartSeconds = 60;
// How long a cluster nobody uses stays up for the next test process.
constexpr int kLingerSeconds = 3;
constexpr auto kSetupLockWait = std::chrono::seconds(kInitdbSeconds + kStartSeconds + 30);

std::filesystem::path findBinDir() {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
        if (std::filesystem::exists(entry.path() / "bin/initdb"))
            found.push_back(entry.path() / "bin");
    }
    if (found.empty()) return {};
    std::sort(found.begin(), found.end());
    return found.back();
}

std::string socketUri(const std::filesystem::path& dir, const std::string& db) {
    return "postgresql://" + std::string(kUser) + "@/" + db + "?host=" + dir.string() +
           "&connect_timeout=5";
}

std::string tailOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    constexpr std::size_t kTail = 600;
    if (all.size() > kTail) all = "..." + all.substr(all.size() - kTail);
    return all.empty() ? "(empty)" : all;
}

bool lockWithin(int fd, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

struct ConnDeleter {
    void operator()(PGconn* c) const { PQfinish(c); }
};
using Conn = std::unique_ptr<PGconn, ConnDeleter>;

/// Runs one statement on the cluster's maintenance database; the error text, empty on success.
std::string runOnMaintenance(const std::filesystem::path& dir, const std::string& sql) {
    Conn conn(PQconnectdb(socketUri(dir, "postgres").c_str()));
    if (PQstatus(conn.get()) != CONNECTION_OK) return PQerrorMessage(conn.get());
    PGresult* r = PQexec(conn.get(), sql.c_str());
    std::string error = PQresultStatus(r) == PGRES_COMMAND_OK ? "" : PQresultErrorMessage(r);
    PQclear(r);
    return error;
}

std::string whyNotText;

std::string shellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

}  // namespace

PostgresCluster* PostgresCluster::shared() {
    static std::unique_ptr<PostgresCluster> cluster = [] {
        std::unique_ptr<PostgresCluster> c(new PostgresCluster());
        if (!c->join(whyNotText)) c.reset();
        return c;
    }();
    return cluster.get();
}

const std::string& PostgresCluster::whyNot() {
    return whyNotText;
}

std::string PostgresCluster::pgCommand(const std::string& program, const std::string& args) const {
    return "timeout " + std::to_string(kInitdbSeconds) + " " + runAs_ + (bin_ / program).string() +
           " " + args;
}

bool PostgresCluster::join(std::string& error) {
    bin_ = findBinDir();
    if (bin_.empty()) {
        error = "no PostgreSQL server under /usr/lib/postgresql; scripts/install-deps installs it";
        return false;
    }
    if (geteuid() == 0) {
        if (!getpwnam("postgres")) {
            error = "running as root, and there is no postgres user to run PostgreSQL as";
            return false;
        }
        runAs_ = "runuser -u postgres -- ";
    }

    home_ =
        std::filesystem::temp_directory_path() / ("lr-levelserver-pg-" + std::to_string(geteuid()));
    ::mkdir(home_.c_str(), 0755);
    struct stat st {};
    if (lstat(home_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
        error = home_.string() + " is not a folder of this user; remove it";
        return false;
    }
    // The server's user must reach its folder inside, whatever the umask made of this one.
    ::chmod(home_.c_str(), 0755);
    cluster_ = home_ / "cluster";

    setupLock_ = ::open((home_ / "setup.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    usersLock_ = ::open((home_ / "users.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (setupLock_ < 0 || usersLock_ < 0) {
        error = "cannot open the lock files in " + home_.string();
        return false;
    }
    if (!lockWithin(setupLock_, kSetupLockWait)) {
        error = "another test process has been setting up PostgreSQL in " + home_.string() +
                " for minutes; is one stuck?";
        return false;
    }
    // Only a process holding the setup lock takes the users lock exclusively, so this
    // cannot wait.
    bool ok = flock(usersLock_, LOCK_SH | LOCK_NB) == 0;
    if (!ok) error = "cannot take the users lock in " + home_.string();
    if (ok && !runOnMaintenance(cluster_, "SELECT 1").empty()) {
        // Not running (first use, or left over from a reboot or a crash): start afresh.
        stopCluster();
        ok = startCluster(error);
    }
    flock(setupLock_, LOCK_UN);
    return ok;
}

bool PostgresCluster::startCluster(std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(cluster_, ec);
    if (!runAs_.empty()) {
        const passwd* pg = getpwnam("postgres");
        if (!pg || chown(cluster_.c_str(), pg->pw_uid, pg->pw_gid) != 0) {
            error = "cannot hand " + cluster_.string() + " to the postgres user";
            return false;
        }
    }
    ::chmod(cluster_.c_str(), 0700);
    const std::filesystem::path data = cluster_ / "data";
    const std::filesystem::path initdbLog = home_ / "initdb.log";
    const std::filesystem::path serverLog = cluster_ / "server.log";
    const std::string initdb =
        pgCommand("initdb", "-D " + data.string() + " -A trust -U " + kUser +
                                " -E UTF8 --locale=C --no-sync >" + initdbLog.string() + " 2>&1");
    if (std::system(initdb.c_str()) != 0) {
        error = "initdb failed: " + tailOf(initdbLog);
        return false;
    }
    // Unix socket only, fsync off: the cluster lives for one test run. Enough connections
    // for a few test processes at once, each with its server's pool.
    const std::string start = pgCommand(
        "pg_ctl", "-D " + data.string() + " -w -t " + std::to_string(kStartSeconds) + " -l " +
                      serverLog.string() + " -o \"-k " + cluster_.string() +
                      " -c listen_addresses='' -p 5432 -F -c max_connections=300\" start " +
                      ">/dev/null 2>&1");
    if (std::system(start.c_str()) != 0) {
        error = "pg_ctl start failed: " + tailOf(serverLog);
        return false;
    }
    const std::string ping = runOnMaintenance(cluster_, "SELECT 1");
    if (!ping.empty()) {
        error = "PostgreSQL started but does not answer on " + cluster_.string() + ": " + ping;
        return false;
    }
    return true;
}

void PostgresCluster::stopCluster() {
    std::error_code ec;
    if (std::filesystem::exists(cluster_ / "data/postmaster.pid", ec)) {
        const std::string stop =
            pgCommand("pg_ctl", "-D " + (cluster_ / "data").string() +
                                    " -w -t 30 -m immediate stop >/dev/null 2>&1");
        (void)std::system(stop.c_str());
    }
    std::filesystem::remove_all(cluster_, ec);
}

void PostgresCluster::stopLater() {
    // CTest starts the next case's process a few milliseconds after this one ends, so the
    // cluster is stopped a moment later by a detached shell, and only if nobody has joined
    // it meanwhile; the joiner then stops it when it leaves. Stopping it here would cost
    // every case an initdb.
    const std::string stop = pgCommand("pg_ctl", "-D " + shellQuote((cluster_ / "data").string()) +
                                                     " -w -t 30 -m immediate stop") +
                             " >/dev/null 2>&1; rm -rf " + shellQuote(cluster_.string());
    const std::string script = "sleep " + std::to_string(kLingerSeconds) + "; exec flock " +
                               shellQuote((home_ / "setup.lock").string()) + " flock -xn " +
                               shellQuote((home_ / "users.lock").string()) + " sh -c " +
                               shellQuote(stop);
    // Released before the shell starts: it must find the users lock free unless someone
    // else took it.
    flock(usersLock_, LOCK_UN);
    std::string sh = "/bin/sh", dashC = "-c", body = script;
    char* argv[] = {sh.data(), dashC.data(), body.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // CTest waits for its pipes to close; the shell must not hold them.
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = -1;
    if (posix_spawn(&pid, "/bin/sh", &actions, &attributes, argv, environ) != 0) stopCluster();
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

PostgresCluster::~PostgresCluster() {
    for (const std::string& name : databases_)
        (void)runOnMaintenance(cluster_, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    if (setupLock_ >= 0 && usersLock_ >= 0 && lockWithin(setupLock_, kSetupLockWait)) {
        // Holding the setup lock, nobody can join meanwhile: if no other process holds the
        // users lock, this one is the last.
        if (flock(usersLock_, LOCK_EX | LOCK_NB) == 0) stopLater();
    }
    if (usersLock_ >= 0) ::close(usersLock_);
    if (setupLock_ >= 0) ::close(setupLock_);
}

std::string PostgresCluster::freshDatabase() {
    const std::string name =
        "levels_" + std::to_string(getpid()) + "_" + std::to_string(databases_.size() + 1);
    const std::string error = runOnMaintenance(cluster_, "CREATE DATABASE " + name);
    if (!error.empty()) throw std::runtime_error("cannot create a test database: " + error);
    databases_.push_back(name);
    return socketUri(cluster_, name);
}

}  // namespace lr::levelserver::test
