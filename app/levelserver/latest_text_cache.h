#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lr::levelserver {

/// The newest text of recently fetched levels, kept in memory so the fetch path (by far the
/// most frequent request) skips the database. Correct while every upload of the store goes
/// through this process (the SQLite store holds its file exclusively for that reason), or
/// while every upload made elsewhere is reported here through forget() (PostgreSQL's
/// notifications do that for servers sharing one database).
///
/// A reader that missed takes a ticket before reading the database and offers what it read
/// with that ticket; the offer is dropped when an upload came in between, so a text read just
/// before a newer upload can never be kept over it. Safe from any thread.
class LatestTextCache {
public:
    explicit LatestTextCache(std::size_t maxBytes) : maxBytes_(maxBytes) {}

    std::optional<std::string> find(std::string_view name) const;

    /// Taken before the database read whose result will be offered.
    std::uint64_t ticket() const;
    /// Keeps `text` as the newest of `name` unless an upload was stored since `ticket`.
    void offer(std::string_view name, std::string_view text, std::uint64_t ticket);

    /// Called once an upload of `name` has been committed.
    void stored(std::string_view name, std::string_view text);
    /// Drops `name`, as when another process uploaded it.
    void forget(std::string_view name);
    /// Drops everything, as when reports of other processes' uploads may have been missed.
    void clear();

private:
    void put(std::string_view name, std::string_view text);

    const std::size_t maxBytes_;
    mutable std::shared_mutex mutex_;
    std::unordered_map<std::string, std::string> texts_;
    std::size_t bytes_ = 0;
    std::uint64_t uploads_ = 0;
};

}  // namespace lr::levelserver
