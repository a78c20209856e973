/*
 * Runs one background thread that holds its own database connection, issues LISTEN and hands
 * uploads announced by other processes to onUpload_. run() keeps reconnecting until the destructor
 * stops it, and listenUntilBroken() serves a single connection. Both callbacks run on that thread,
 * so whatever they touch must stay alive until the destructor has joined it.
 */
#include "app/levelserver/postgres_upload_listener.h"

#include <fcntl.h>
#include <libpq-fe.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <stdexcept>

#include "app/levelserver/server_log.h"

namespace lr::levelserver {

namespace {

// How long a broken listener waits before connecting again.
constexpr int kReconnectMs = 1000;

struct ConnectionCloser {
    void operator()(PGconn* c) const { PQfinish(c); }
};
struct ResultClearer {
    void operator()(PGresult* r) const { PQclear(r); }
};

// Two 32-bit draws fill 16 hex digits, zero-padded, plus the terminator. The id holds no space,
// which the split of a payload at its first space relies on.
std::string randomId() {
    std::random_device device;
    const std::uint64_t id = (static_cast<std::uint64_t>(device()) << 32) | device();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(id));
    return text;
}

}  // namespace

PostgresUploadListener::PostgresUploadListener(std::string conninfo,
                                               std::function<void(std::string_view)> onUpload,
                                               std::function<void()> onGap)
    : conninfo_(std::move(conninfo)),
      onUpload_(std::move(onUpload)),
      onGap_(std::move(onGap)),
      senderId_(randomId()) {
    if (::pipe2(wakePipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("postgresql: cannot make the listener's wake-up pipe");
    // Started last, since run() uses the pipe and senderId_ at once.
    thread_ = std::thread([this] { run(); });
}

PostgresUploadListener::~PostgresUploadListener() {
    // Set before the byte is written, so a thread woken by the pipe finds the flag up. The byte is
    // never read, so the pipe stays readable and any later poll returns at once too.
    stopping_ = true;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(wakePipe_[1], &byte, 1);
    thread_.join();
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
}

void PostgresUploadListener::run() {
    while (!stopping_) {
        listenUntilBroken();
        // Lowered before the cache is dropped, and also reached when connecting failed.
        listening_ = false;
        onGap_();
        if (stopping_) break;
        // Waiting on the pipe instead of sleeping lets the destructor cut the delay short.
        pollfd wake{wakePipe_[0], POLLIN, 0};
        ::poll(&wake, 1, kReconnectMs);
    }
}

void PostgresUploadListener::listenUntilBroken() {
    std::unique_ptr<PGconn, ConnectionCloser> conn(PQconnectdb(conninfo_.c_str()));
    if (!conn || PQstatus(conn.get()) != CONNECTION_OK) return;
    const std::string listen = std::string("LISTEN ") + kChannel;
    std::unique_ptr<PGresult, ResultClearer> r(PQexec(conn.get(), listen.c_str()));
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) return;
    // Uploads made before LISTEN took effect were not heard: start from an empty cache.
    onGap_();
    listening_ = true;
    ServerLog::line("listening for other servers' uploads on the shared database");
    while (!stopping_) {
        pollfd fds[2] = {{PQsocket(conn.get()), POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        // A failed poll, such as one interrupted by a signal, leaves nothing usable in revents, so
        // wait again.
        if (::poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents) return;
        if (!PQconsumeInput(conn.get())) {
            ServerLog::line(
                "the shared database's upload notifications stopped; texts are "
                "read from the database until they are back");
            return;
        }
        // One read can bring several notifications, and poll does not report those libpq has
        // already buffered, so take them all.
        while (PGnotify* note = PQnotifies(conn.get())) {
            const std::string_view payload = note->extra ? note->extra : "";
            const std::size_t space = payload.find(' ');
            // Only the first space splits: "ab12 my level" gives sender "ab12" and name "my
            // level". The name points into note, so it is valid only until PQfreemem.
            if (space != std::string_view::npos && payload.substr(0, space) != senderId_)
                onUpload_(payload.substr(space + 1));
            PQfreemem(note);
        }
    }
}

}  // namespace lr::levelserver
