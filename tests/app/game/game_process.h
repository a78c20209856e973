#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace lr::test {

/// The built game program run as a child process, its stdout and stderr each going to a file
/// in `outputDir`: for what only a separate process shows (exit codes, two copies at once).
class GameProcess {
public:
    /// Starts build/lanerider with `args`; `name` tells its output files apart.
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& outputDir,
                const std::string& name);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return pid_; }
    /// Waits for the exit, at most `seconds` of real time (then kills it and returns -1); the
    /// exit code otherwise (128 + the signal when one ended it).
    int wait(double seconds = 120);
    std::string out() const;
    std::string err() const;

    /// Runs the program to its end and gives its exit code (see wait()).
    static int run(const std::vector<std::string>& args, const std::filesystem::path& outputDir,
                   const std::string& name, std::string* err = nullptr);

private:
    pid_t pid_ = -1;
    std::filesystem::path outFile_;
    std::filesystem::path errFile_;
};

}  // namespace lr::test
