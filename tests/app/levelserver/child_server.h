#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lr::levelserver::test {

/// The built lanerider-levelserver run as a child process on a free loopback port, its
/// stderr going to a file. For what only a separate process shows: signals and exit codes.
class ChildServer {
public:
    /// Starts the program with `args` (plus --listen 127.0.0.1:0) and waits until it reports
    /// its port. `logFile` receives its stderr.
    ChildServer(const std::vector<std::string>& args, const std::filesystem::path& logFile);
    ~ChildServer();
    ChildServer(const ChildServer&) = delete;
    ChildServer& operator=(const ChildServer&) = delete;

    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    /// The process's peak resident memory so far (VmHWM), in bytes; 0 once it has gone.
    std::int64_t peakRssBytes() const;
    void signal(int sig);
    /// Waits for the exit, at most 10 s (then kills it); the wait status as waitpid gives it.
    int wait();
    std::string log() const;

    /// Runs the program to its end with `args` (killed after 10 s) and gives its exit code,
    /// -1 when it did not exit by itself.
    static int runToEnd(const std::vector<std::string>& args);

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::filesystem::path logFile_;
};

}  // namespace lr::levelserver::test
