// Prints the cost of one progress-store write against a bare SQLite write made with the same
// settings (WAL, synchronous=NORMAL, a prepared upsert kept open, one transaction per write),
// and the ratio of the two. Writes alternate between the two, call by call, so drift in the
// disk's speed falls on both; the figures are medians over rounds.
//
// Usage: bench_store [folder]   (default: a fresh folder under the system's temp folder)

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/key_value_store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 21;
constexpr int kWritesPerRound = 2000;
constexpr int kKeys = 100;  // about as many keys as a game session touches

// The store's own settings, repeated here on purpose: the bare side must match them.
class BareSqlite {
public:
    explicit BareSqlite(const fs::path& file) {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(file.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        db_.reset(raw);
        sqlite3_exec(db_.get(),
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value) "
                     "WITHOUT ROWID;",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v3(db_.get(),
                           "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value=excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        put_.reset(stmt);
    }
    bool ok() const { return put_ != nullptr; }

    void setInt(const std::string& key, int value) {
        sqlite3_bind_text(put_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(put_.get(), 2, value);
        sqlite3_step(put_.get());
        sqlite3_reset(put_.get());
    }
    void setText(const std::string& key, const std::string& value) {
        sqlite3_bind_text(put_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(put_.get(), 2, value.data(), static_cast<int>(value.size()),
                          SQLITE_STATIC);
        sqlite3_step(put_.get());
        sqlite3_reset(put_.get());
    }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_{nullptr, sqlite3_close_v2};
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> put_{nullptr, sqlite3_finalize};
};

// Times `first` and `second` call by call, alternating, so both see the same disk at the same
// moment and the same share of the log's automatic checkpoints. Returns ns per call of each.
template <typename First, typename Second>
std::pair<double, double> interleaved(int calls, First&& first, Second&& second) {
    std::chrono::duration<double, std::nano> a{}, b{};
    for (int i = 0; i < calls; ++i) {
        const auto t0 = Clock::now();
        first(i);
        const auto t1 = Clock::now();
        second(i);
        const auto t2 = Clock::now();
        a += t1 - t0;
        b += t2 - t1;
    }
    return {a.count() / calls, b.count() / calls};
}

template <typename Body>
double nsPerCall(int calls, Body&& body) {
    const auto start = Clock::now();
    for (int i = 0; i < calls; ++i) body(i);
    const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
    return spent.count() / calls;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    fs::path dir;
    bool ownDir = false;
    if (argc > 1) {
        dir = argv[1];
        fs::create_directories(dir);
    } else {
        std::string pattern = (fs::temp_directory_path() / "lr-bench-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("bench_store: mkdtemp");
            return 1;
        }
        dir = pattern;
        ownDir = true;
    }

    std::vector<std::string> keys;
    for (int i = 1; i <= kKeys; ++i) keys.push_back("Mission" + std::to_string(i) + "Type");
    // Each write to a key changes its value: SQLite skips writing a page whose bytes would
    // not change, which would make an unchanged text look cheaper than any real write.
    const std::string texts[2] = {"1010110000", "1010110001"};

    lr::Log log;
    {
        lr::KeyValueStore store(dir / "store.sqlite", log);
        BareSqlite bare(dir / "bare.sqlite");
        if (!store.persistent() || !bare.ok()) {
            std::fprintf(stderr, "bench_store: cannot open the databases in %s\n", dir.c_str());
            return 1;
        }
        std::vector<double> storeInt, bareInt, storeText, bareText, reads;
        int sink = 0;
        for (int round = 0; round < kRounds; ++round) {
            const int base = round * kWritesPerRound;
            // Which side goes first alternates too, in case going second is cheaper.
            const bool storeFirst = round % 2 == 0;
            const auto key = [&](int i) -> const std::string& {
                return keys[static_cast<std::size_t>(i % kKeys)];
            };
            const auto storeSetInt = [&](int i) { store.setInt(key(i), base + i); };
            const auto bareSetInt = [&](int i) { bare.setInt(key(i), base + i); };
            const auto textFor = [&](int i) -> const std::string& {
                return texts[(i / kKeys) % 2];
            };
            const auto storeSetText = [&](int i) { store.setText(key(i), textFor(i)); };
            const auto bareSetText = [&](int i) { bare.setText(key(i), textFor(i)); };
            if (storeFirst) {
                const auto [s1, b1] = interleaved(kWritesPerRound, storeSetInt, bareSetInt);
                const auto [s2, b2] = interleaved(kWritesPerRound, storeSetText, bareSetText);
                storeInt.push_back(s1), bareInt.push_back(b1);
                storeText.push_back(s2), bareText.push_back(b2);
            } else {
                const auto [b1, s1] = interleaved(kWritesPerRound, bareSetInt, storeSetInt);
                const auto [b2, s2] = interleaved(kWritesPerRound, bareSetText, storeSetText);
                storeInt.push_back(s1), bareInt.push_back(b1);
                storeText.push_back(s2), bareText.push_back(b2);
            }
            reads.push_back(nsPerCall(kWritesPerRound, [&](int i) {
                sink += store.getInt(keys[static_cast<std::size_t>(i % kKeys)]);
            }));
        }
        const double si = median(storeInt), bi = median(bareInt);
        const double st = median(storeText), bt = median(bareText);
        std::printf("bench_store: %d rounds x %d writes over %d keys, files in %s\n", kRounds,
                    kWritesPerRound, kKeys, dir.c_str());
        std::printf(
            "store write, integer: %8.0f ns   bare SQLite: %8.0f ns   ratio %.3f"
            " (target <= 1.30)\n",
            si, bi, si / bi);
        std::printf(
            "store write, text:    %8.0f ns   bare SQLite: %8.0f ns   ratio %.3f"
            " (target <= 1.30)\n",
            st, bt, st / bt);
        std::printf("store read (memory):  %8.1f ns%s\n", median(reads), sink == 42 ? " " : "");
    }
    if (ownDir) fs::remove_all(dir);
    for (const auto& line : log.lines()) std::printf("log: %s\n", line.c_str());
    return 0;
}
