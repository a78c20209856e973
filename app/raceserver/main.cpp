// The race server program: flags, signals, and the server's life.

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/raceserver/race_server.h"
#include "app/raceserver/race_server_config.h"

using lr::raceserver::RaceServer;

int main(int argc, char** argv) {
    std::string error;
    std::string text;
    auto config = lr::raceserver::parseRaceServerConfig(
        std::vector<std::string>(argv + 1, argv + argc), error, text);
    // No config and no error means the parser only has text to show, which counts as success.
    if (!config && error.empty()) {
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    if (!config) {
        std::fputs(("lanerider-raceserver: " + error + "\n").c_str(), stderr);
        return 2;
    }

    // The stop signals are taken by one thread with sigwait, so no handler runs in the middle
    // of the server's turn.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Blocked before the server and the signal thread exist, because new threads inherit the mask;
    // a thread with these signals unblocked could take one and end the process by default action.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    RaceServer server(*config);
    if (!server.bind()) return 1;
    std::atomic<bool> finished = false;
    std::thread signals([&] {
        // Each wait ends after 200 ms even without a signal, so the loop notices `finished` and
        // the join below cannot hang when run() has returned.
        const timespec tick{0, 200'000'000};
        while (!finished) {
            // A timeout returns -1, which matches neither signal, and the loop goes round again.
            const int sig = sigtimedwait(&stopSignals, nullptr, &tick);
            if (sig == SIGTERM || sig == SIGINT) {
                std::fputs(sig == SIGTERM ? "lanerider-raceserver: SIGTERM, closing the rooms\n"
                                          : "lanerider-raceserver: SIGINT, closing the rooms\n",
                           stderr);
                server.stop();
            }
        }
    });
    std::fprintf(stderr, "lanerider-raceserver: listening on %s:%d (UDP)\n", config->host.c_str(),
                 server.port());
    server.run();
    // Set before the join, since this flag alone ends the signal thread's loop; stop() does not.
    finished = true;
    signals.join();
    std::fputs("lanerider-raceserver: stopped\n", stderr);
    return 0;
}
