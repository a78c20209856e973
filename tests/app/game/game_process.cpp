/*
 * Starts the game with posix_spawn(), sends its output to two files and polls for its exit. pid_
 * carries the state: positive while there is a child to collect, -1 when the start failed or the
 * child has been collected. out() and err() read the files as they are at that moment, so call
 * them after wait() to get everything.
 */
#include "tests/app/game/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

extern char** environ;

namespace lr::test {

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& args, const fs::path& outputDir,
                         const std::string& name)
    : outFile_(outputDir / (name + ".out")), errFile_(outputDir / (name + ".err")) {
    std::vector<std::string> all{GAME_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of `all`, which must stay unchanged until the spawn;
    // the list has to end with a null.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2 are the child's stdout and stderr; opening with O_TRUNC drops what an
    // earlier run left under the same name.
    posix_spawn_file_actions_addopen(&actions, 1, outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess() {
    // With a deadline of zero, a child that is still running is killed at once, and one that has
    // ended is just collected, so neither outlives the test or stays a zombie.
    if (pid_ > 0) wait(0);
}

int GameProcess::wait(double seconds) {
    if (pid_ <= 0) return -1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    // Bounded polling: the child's speed decides when it ends, the deadline only stops a hang.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= until) {
            kill(pid_, SIGKILL);
            // Blocks until the killed child is gone, which also frees its process entry.
            waitpid(pid_, &status, 0);
            pid_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    // An exit code of 2 comes back as 2; a child ended by signal 9 gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string GameProcess::out() const {
    return readAll(outFile_);
}

std::string GameProcess::err() const {
    return readAll(errFile_);
}

int GameProcess::run(const std::vector<std::string>& args, const fs::path& outputDir,
                     const std::string& name, std::string* err) {
    GameProcess game(args, outputDir, name);
    const int code = game.wait();
    // Read after wait(), when the child can write no more.
    if (err) *err = game.err();
    return code;
}

}  // namespace lr::test
