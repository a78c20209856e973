#include "tests/app/levelserver/child_server.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace lr::levelserver::test {

namespace {

pid_t spawn(std::vector<std::string> args, const std::filesystem::path& logFile) {
    args.insert(args.begin(), LEVELSERVER_BINARY);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, LEVELSERVER_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + std::string(LEVELSERVER_BINARY));
    return pid;
}

// Waits for the child's exit, killing it when it outlives the bound: a server that ignores
// SIGTERM must fail its test, not hang it. The wait status as waitpid gives it.
int waitBounded(pid_t pid) {
    constexpr auto kBound = std::chrono::seconds(10);
    const auto until = std::chrono::steady_clock::now() + kBound;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status;
}

}  // namespace

std::int64_t ChildServer::peakRssBytes() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6)) * 1024;  // kB
    }
    return 0;
}

ChildServer::ChildServer(const std::vector<std::string>& args, const std::filesystem::path& logFile)
    : logFile_(logFile) {
    std::vector<std::string> all = args;
    all.insert(all.end(), {"--listen", "127.0.0.1:0"});
    pid_ = spawn(all, logFile);
    const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)/");
    // Start-up is a few milliseconds; the bound only keeps a broken build from hanging.
    for (int i = 0; i < 1000 && port_ == 0; ++i) {
        std::smatch m;
        const std::string text = log();
        if (std::regex_search(text, m, listening)) {
            port_ = std::stoi(m[1]);
        } else {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                throw std::runtime_error("the level server exited at start-up: " + text);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    if (port_ == 0) throw std::runtime_error("the level server never reported its port: " + log());
}

ChildServer::~ChildServer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void ChildServer::signal(int sig) {
    ::kill(pid_, sig);
}

int ChildServer::wait() {
    const int status = waitBounded(pid_);
    pid_ = -1;
    return status;
}

std::string ChildServer::log() const {
    std::ifstream in(logFile_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int ChildServer::runToEnd(const std::vector<std::string>& args) {
    const int status = waitBounded(spawn(args, "/dev/null"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace lr::levelserver::test
