/*
 * Mounts a tmpfs of the asked size on a fresh temporary folder and takes both away when the object
 * goes. The constructor works in stages and stops at the first that fails, leaving the reason in
 * whyNot_, and mounted_ turns true after the mount has succeeded. The size option is kept because
 * setReadOnly passes it again.
 */
#include "tests/platform/store/small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace lr::test {

namespace fs = std::filesystem;

SmallDisk::SmallDisk(std::size_t bytes) : options_("size=" + std::to_string(bytes)) {
    std::string pattern = (fs::temp_directory_path() / "lr-small-disk-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        whyNot_ = std::string("cannot make a temporary folder: ") + std::strerror(errno);
        return;
    }
    root_ = pattern;
    if (geteuid() != 0) {
        whyNot_ =
            "mounting a small tmpfs needs root; run the tests as root to check full and "
            "read-only disks";
        return;
    }
    if (mount("tmpfs", root_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options_.c_str()) != 0) {
        whyNot_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH lets the mount go at once even while a file on it is open, where a plain unmount
    // would fail as busy.
    if (mounted_) umount2(root_.c_str(), MNT_DETACH);
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
}

void SmallDisk::fill() {
    const int fd = ::open((root_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    const std::vector<char> block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // The last part-block, so not even one byte more fits.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

void SmallDisk::makeRoom() {
    std::error_code ec;
    fs::remove(root_ / "filler", ec);
}

bool SmallDisk::setReadOnly(bool readOnly) {
    // A remount sets the flags anew, so the first mount's restrictions are repeated or they would
    // be dropped.
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    return mount("tmpfs", root_.c_str(), "tmpfs", flags, options_.c_str()) == 0;
}

}  // namespace lr::test
