#pragma once

#include <filesystem>
#include <string>

namespace lr {

/// Keeps a data folder for one game process: an operating-system lock (flock) on the file
/// `lanerider.lock` inside it, held for as long as the object lives. Two games writing one
/// progress store would each overwrite the other's counts, so the second must not start.
///
/// The kernel drops the lock when its process ends, however it ends, so a lock file left
/// behind by a killed game never blocks the next one. The holder writes its process id into
/// the file so the one turned away can say who holds the folder.
class DataFolderLock {
public:
    /// The lock file's name inside the data folder.
    static constexpr const char* kFileName = "lanerider.lock";

    enum class State {
        Held,           ///< this process holds the folder
        HeldElsewhere,  ///< another process holds it: do not open its store
        Unavailable,    ///< no lock file can be made (a read-only folder): nothing to guard
    };

    /// Tries to take the lock on the folder `dir`, which must exist. Never blocks.
    explicit DataFolderLock(const std::filesystem::path& dir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    /// The process id the holder wrote (HeldElsewhere), 0 when it could not be read.
    long holder() const { return holder_; }
    /// Why the lock file could not be used (Unavailable); empty otherwise.
    const std::string& why() const { return why_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    long holder_ = 0;
    std::string why_;
};

}  // namespace lr
