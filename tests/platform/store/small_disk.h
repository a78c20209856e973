#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace lr::test {

/// A real, small filesystem of its own (tmpfs) mounted on a fresh temporary folder, so a test
/// can fill it to the last byte or make it read-only and see what the code under test does
/// with the real errors. Mounting needs root; without it `available()` is false and
/// `whyNot()` says so, for a GTEST_SKIP. Unmounted and removed when the object goes.
class SmallDisk {
public:
    /// Mounts `bytes` of tmpfs (rounded up to pages).
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool available() const { return mounted_; }
    const std::string& whyNot() const { return whyNot_; }
    const std::filesystem::path& root() const { return root_; }

    /// Writes a filler file until the disk refuses another byte.
    void fill();
    /// Removes the filler, giving back all the room it took.
    void makeRoom();
    /// Remounts the disk read-only (true) or writable again (false); false when refused.
    bool setReadOnly(bool readOnly);

private:
    std::filesystem::path root_;
    std::string options_;
    bool mounted_ = false;
    std::string whyNot_;
};

}  // namespace lr::test
