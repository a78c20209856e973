/*
 * Sorts SQLite result codes into the few kinds of trouble the store acts on, and words each kind
 * as the end of a sentence for the player.
 */
#include "platform/store/store_fault.h"

#include <sqlite3.h>

namespace lr {

StoreFault StoreFault::fromSqlite(int code, std::string detail) {
    // The low byte of an extended code is its primary code, so every variant lands in its family:
    // 778 (a failed write) & 0xff is 10, SQLITE_IOERR.
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            // Success drops the detail text, so a fault that is ok() carries no message.
            return {};
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return {Kind::Corrupt, std::move(detail)};
        case SQLITE_FULL:
            return {Kind::Full, std::move(detail)};
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return {Kind::ReadOnly, std::move(detail)};
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {Kind::Busy, std::move(detail)};
        case SQLITE_IOERR:
            return {Kind::Io, std::move(detail)};
        default:
            return {Kind::Other, std::move(detail)};
    }
}

std::string_view StoreFault::playerReason() const {
    switch (kind_) {
        case Kind::None:
            return "";
        case Kind::Corrupt:
            return "the progress file is damaged";
        case Kind::Newer:
            return "it was saved by a newer version of the game";
        case Kind::Full:
            return "the disk is full";
        case Kind::ReadOnly:
            return "the data folder is read-only";
        case Kind::Busy:
            return "another program is using the progress file";
        case Kind::Io:
            return "the disk reports an error";
        case Kind::Other:
            // Leaves the switch for the general sentence below, which says nothing of the cause.
            break;
    }
    return "the progress file cannot be opened";
}

}  // namespace lr
