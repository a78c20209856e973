#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lr::levelserver::test {

/// A throwaway PostgreSQL for the tests, on a Unix socket in its own folder (no TCP port to
/// collide on). CTest runs every case in a process of its own, and an initdb per process
/// made the PostgreSQL cases twenty times slower than the SQLite ones, so the processes of a
/// run share one cluster: the first to need it creates and starts it, each one holds a
/// shared lock on it while it lives, and a few seconds after the last one has left, a
/// detached shell stops and removes it unless another process joined meanwhile. A process
/// that dies without leaving (a crash, a timeout) frees its lock all the same; the cluster it
/// leaves running is reused by the next run and stopped after that run.
///
/// As root the cluster runs as the "postgres" user, as PostgreSQL insists.
class PostgresCluster {
public:
    /// The cluster, started on first use. Nothing when PostgreSQL cannot be started here;
    /// `whyNot()` then says why and what to do.
    static PostgresCluster* shared();
    static const std::string& whyNot();

    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    /// Creates an empty database of this process and returns its postgresql:// URI.
    std::string freshDatabase();

private:
    PostgresCluster() = default;
    bool join(std::string& error);
    bool startCluster(std::string& error);
    void stopCluster();
    void stopLater();
    std::string pgCommand(const std::string& program, const std::string& args) const;

    std::filesystem::path home_;     ///< the locks and the cluster folder
    std::filesystem::path cluster_;  ///< data/ and the socket; owned by the server's user
    std::filesystem::path bin_;
    std::string runAs_;  ///< "runuser -u postgres -- " when root, else empty
    int setupLock_ = -1;
    int usersLock_ = -1;
    std::vector<std::string> databases_;
};

}  // namespace lr::levelserver::test
