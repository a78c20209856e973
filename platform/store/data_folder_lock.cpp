#include "platform/store/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace lr {

namespace {

long readHolder(int fd) {
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    return std::strtol(text, nullptr, 10);
}

void writeHolder(int fd) {
    const std::string text = std::to_string(static_cast<long>(getpid())) + "\n";
    // Only a hint for the message of a second copy: a failed write changes nothing else.
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t n = pwrite(fd, text.data(), text.size(), 0);
    }
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / kFileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file that exists in a folder we may not write is still good for flock.
    if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        why_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        writeHolder(fd_);
        return;
    }
    if (errno == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
        holder_ = readHolder(fd_);
    } else {
        why_ = "cannot lock " + file.string() + ": " + std::strerror(errno);
    }
    ::close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace lr
