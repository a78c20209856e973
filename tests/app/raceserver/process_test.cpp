// The program itself: flags, SIGTERM, and what clients notice when it dies.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "tests/app/raceserver/server_runner.h"
#include "tests/app/raceserver/test_client.h"

namespace lr::raceserver {
namespace {

// A UDP port nobody holds right now (the kernel picks it; the child takes it next).
int freeUdpPort() {
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    // The zeroed address has port 0, which asks the kernel to pick one; getsockname then reads
    // back the choice. Closing the socket frees the port for the child.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

std::string runForOutput(const std::string& args, int& status) {
    std::string out;
    // Error output is merged into the pipe so that messages about bad flags can be checked as
    // well. The shell splits args into separate arguments.
    FILE* p = ::popen((std::string(RACESERVER_BINARY) + " " + args + " 2>&1").c_str(), "r");
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    // pclose gives a raw wait status, and the macro takes the exit code out of it: 512 becomes 2.
    status = WEXITSTATUS(::pclose(p));
    return out;
}

class ChildServer {
public:
    // The port is chosen before the fork, so parent and child both know it without having to talk
    // to each other.
    ChildServer() : port_(freeUdpPort()) {
        pid_ = ::fork();
        // execl returns only if it failed. _exit then ends the child without running the exit
        // handlers or flushing the output buffers it inherited from the test.
        if (pid_ == 0) {
            const std::string listen = "127.0.0.1:" + std::to_string(port_);
            ::execl(RACESERVER_BINARY, RACESERVER_BINARY, "--listen", listen.c_str(), nullptr);
            ::_exit(127);
        }
    }
    ~ChildServer() {
        // After wait() pid_ is -1, and kill() with -1 would signal every process it is permitted
        // to, so the check is needed.
        if (pid_ > 0) signal(SIGKILL);
        wait();
    }
    int port() const { return port_; }
    void signal(int sig) { ::kill(pid_, sig); }
    // Returns the raw status of the first call. Later calls have nothing left to reap and return
    // 0, so the destructor can call it again.
    int wait() {
        int status = 0;
        if (pid_ > 0) ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

private:
    int port_;
    pid_t pid_ = -1;
};

TEST(RaceServerProgram, HelpVersionAndABadFlag) {
    int status = -1;
    EXPECT_NE(runForOutput("--help", status).find("--max-peers N"), std::string::npos);
    EXPECT_EQ(status, 0);
    EXPECT_NE(runForOutput("--version", status).find("lanerider-raceserver"), std::string::npos);
    EXPECT_EQ(status, 0);
    EXPECT_NE(runForOutput("--max-rooms zero", status).find("bad value for --max-rooms"),
              std::string::npos);
    EXPECT_EQ(status, 2);
}

TEST(RaceServerProgram, SigtermClosesTheRoomsAndTellsThePlayers) {
    ChildServer child;
    // The child may still be opening its socket; a client that came too early tries again.
    std::unique_ptr<TestClient> ana;
    ASSERT_TRUE(eventually([&] {
        ana = std::make_unique<TestClient>(child.port(), "Ana");
        return !ana->id.empty();
    }));
    ana->automatch(2, 2, 0, 0);
    // One player in a match for two keeps the room waiting, so the signal reaches a server that
    // has an open room.
    ASSERT_FALSE(ana->waitRoom([](const auto&) { return true; }).is_null());
    child.signal(SIGTERM);
    ASSERT_TRUE(ana->waitFailed());
    EXPECT_EQ(ana->events.back().reason, CloseReason::ServerClosing);
    const int status = child.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(RaceServerProgram, AServerThatDiesIsNoticedWithinFiveSeconds) {
    ChildServer child;
    std::unique_ptr<TestClient> ana;
    ASSERT_TRUE(eventually([&] {
        ana = std::make_unique<TestClient>(child.port(), "Ana");
        return !ana->id.empty();
    }));
    child.signal(SIGKILL);
    // Reaping the child first makes sure it is dead before the timing starts.
    child.wait();
    const auto died = std::chrono::steady_clock::now();
    ASSERT_TRUE(ana->waitFailed());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - died).count();
    // The connection's give-up time, set to notice a dead server within 5 s.
    EXPECT_LT(seconds, 5.5);
    // A killed server cannot send a reason; ServerClosing in the test above comes from an orderly
    // shutdown.
    EXPECT_EQ(ana->events.back().reason, CloseReason::None);
}

}  // namespace
}  // namespace lr::raceserver
