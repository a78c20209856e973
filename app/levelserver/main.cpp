// The level server program: flags, signals, and the server's life.

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "app/levelserver/level_server.h"
#include "app/levelserver/server_config.h"
#include "app/levelserver/server_log.h"
#include "lanerider_version.h"

using lr::levelserver::LevelServer;
using lr::levelserver::ServerLog;

// The exit status is 0 after --version, the usage text or an orderly stop, 2 for flags that cannot
// be parsed, and 1 when the store cannot be opened or bind() fails.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Looked for before the flags are parsed, so --version answers even beside flags that would be
    // refused.
    if (std::find(args.begin(), args.end(), "--version") != args.end()) {
        std::fputs("lanerider-levelserver " LANERIDER_VERSION "\n", stdout);
        return 0;
    }
    std::string error;
    const auto config = lr::levelserver::parseServerConfig(args, error);
    // No config together with an empty error is a request for the usage text, not a failure, so it
    // goes to stdout.
    if (!config && error.empty()) {
        std::fputs(lr::levelserver::usage().c_str(), stdout);
        return 0;
    }
    if (!config) {
        std::fputs(("lanerider-levelserver: " + error + "\n").c_str(), stderr);
        return 2;
    }

    // SIGTERM and SIGINT are taken by one thread with sigwait, so no handler runs in the
    // middle of a worker; every thread started after this inherits the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A write to a connection the client has closed then fails with an error instead of killing
    // the process.
    signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<LevelServer> server;
    try {
        server = std::make_unique<LevelServer>(*config);
    } catch (const std::exception& e) {
        ServerLog::line(std::string("cannot open the level store: ") + e.what());
        return 1;
    }
    if (!server->bind()) return 1;

    std::atomic<bool> stopping = false;
    std::thread signals([&] {
        // The wait ends every 200 ms so that the loop sees stopping even when no signal comes.
        // Without the timeout, join() below would hang if run() returned by itself.
        const timespec tick{0, 200'000'000};
        while (!stopping) {
            const int sig = sigtimedwait(&stopSignals, nullptr, &tick);
            if (sig == SIGTERM || sig == SIGINT) {
                ServerLog::line(std::string("stopping on ") +
                                (sig == SIGTERM ? "SIGTERM" : "SIGINT") +
                                ": finishing the requests in progress");
                stopping = true;
                server->stop();
            }
        }
    });

    ServerLog::line("level server listening on " + config->host + ":" +
                    std::to_string(server->port()) + config->basePath + " (" +
                    (config->db.empty() ? "SQLite in " + config->dataDir.string() : "PostgreSQL") +
                    ")");
    server->run();
    // Also set here for the case that run() returned without a signal; the thread must end before
    // the server it refers to is destroyed.
    stopping = true;
    signals.join();
    // Destroyed before the last log line, so that line is written once the server's destructor has
    // finished.
    server.reset();
    ServerLog::line("level server stopped; every answered upload is committed");
    return 0;
}
