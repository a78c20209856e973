#pragma once

#include <string>
#include <string_view>

namespace lr {

/// Why the progress file could not be read or written, sorted by what the store does about it.
/// Only `Corrupt` (SQLite reports the file damaged or not a database, or it is another
/// program's database) lets the store set the file aside; every other kind is trouble that may
/// pass (a full disk, a lock, a read-only folder), and the file is kept as it is.
class StoreFault {
public:
    enum class Kind {
        None,      ///< no fault
        Corrupt,   ///< the bytes are not a usable progress store
        Newer,     ///< a layout this build does not know: a newer game wrote it
        Full,      ///< no room left on the disk
        ReadOnly,  ///< the folder, the file or the disk refuses writes
        Busy,      ///< another program holds a lock on the file
        Io,        ///< the disk reports an input/output error
        Other,     ///< anything else SQLite reports (cannot open, out of memory ...)
    };

    StoreFault() = default;
    StoreFault(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {}

    /// The kind an SQLite result code (primary or extended) stands for; SQLITE_OK and the
    /// step results SQLITE_ROW and SQLITE_DONE are no fault.
    static StoreFault fromSqlite(int code, std::string detail);

    Kind kind() const { return kind_; }
    bool ok() const { return kind_ == Kind::None; }
    bool corrupt() const { return kind_ == Kind::Corrupt; }
    /// The text for the log: what SQLite or our own check said.
    const std::string& detail() const { return detail_; }
    /// The end of a sentence for the player ("the disk is full"), empty for no fault.
    std::string_view playerReason() const;

private:
    Kind kind_ = Kind::None;
    std::string detail_;
};

}  // namespace lr
