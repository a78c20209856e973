// Prints the race server's relay figures on loopback: N simulated players in rooms of four,
// each sending position syncs (unreliable, to all) and rider moves (reliable, to all) at race
// rates, against the built lanerider-raceserver in its own process:
//  - relay latency p50/p90/p99/max from a player's send to another player's receipt, per
//    channel (the clock is one process's, so the figure is end to end through the server);
//  - messages sent and delivered per second;
//  - the server's CPU (user + system over wall time) and its peak resident memory;
//  - reliable deliveries missing or out of order (must be 0), unreliable ones lost.
//
// Usage: bench_raceserver [--clients N] [--seconds N] [--sync-hz F] [--move-hz F] [--threads N]
// Defaults: 500 clients, 5 s, syncs 1/s and moves 2/s per player, 4 client threads. The
// issue's figure is --seconds 60.

#include <arpa/inet.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/enet_library.h"
#include "platform/net/realtime_frame.h"

// POSIX leaves it to the program to declare this; startServer passes it on so the server inherits
// the environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
// Ties three things together: the room size asked for in Automatch, the client counts parse
// accepts, and the three deliveries report expects for each message.
constexpr int kRoomSize = 4;

struct Options {
    int clients = 500;
    double seconds = 5;
    double syncHz = 1;
    double moveHz = 2;
    int threads = 4;
};

// A steady clock never jumps back, and sender and receiver read it in the same process, so the
// difference of two readings is a true elapsed time.
std::int64_t nowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// What a benchmark message carries ahead of its race text: who sent it, its number on its
// channel, and when it left.
struct Stamp {
    // The struct travels as its raw bytes. That works because the same program writes and reads
    // it, so layout and byte order match on both ends.
    std::uint32_t sender;
    std::uint32_t seq;
    std::int64_t sentAt;
};

// Each ENet peer points back at its Player, so a Player must not move in memory once its
// connection has been started.
struct Player {
    ENetPeer* peer = nullptr;
    std::uint32_t index = 0;
    std::string id;
    // Follows the latest room state, so it turns false again if the room is then short of four.
    bool inFullRoom = false;
    std::vector<std::string> others;  // participant ids of the room's other three
    // Counts up from 0 and doubles as the number of moves sent, which Shard::sent adds up.
    std::uint32_t moveSeq = 0;
    std::uint32_t syncSeq = 0;
    // Seconds since the shard's own start of sending, not a clock time.
    double nextMove = 0;
    double nextSync = 0;
};

struct Results {
    // Held while a shard thread adds a latency or an out-of-order count. report reads without it,
    // after the threads have been joined.
    std::mutex mutex;
    std::vector<double> reliableMs, unreliableMs;
    std::uint64_t movesSent = 0, syncsSent = 0, outOfOrder = 0;
};

// One thread's share of the players: one ENet host, one peer per player.
class Shard {
public:
    // Only starts the connections. The handshakes complete inside service(), so nobody is seated
    // until the shard's thread runs. Once that thread starts, the host and its players are touched
    // by it alone until it is joined, which is why they need no lock.
    Shard(int first, int count, int port, const Options& options, Results& results)
        : options_(options), results_(results) {
        // A null address makes a host that only connects outwards, and the two zeros leave its
        // bandwidth unlimited.
        host_ = enet_host_create(nullptr, static_cast<std::size_t>(count), lr::kChannelCount, 0, 0);
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        address.port = static_cast<enet_uint16>(port);
        // Sized once, before the addresses of its elements go into the peers; growing it later
        // would leave those pointers dangling.
        players_.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            players_[i].index = static_cast<std::uint32_t>(first + i);
            players_[i].peer = enet_host_connect(host_, &address, lr::kChannelCount, 0);
            players_[i].peer->data = &players_[i];
        }
    }
    ~Shard() { enet_host_destroy(host_); }

    bool allSeated() const {
        return std::all_of(players_.begin(), players_.end(),
                           [](const Player& p) { return p.inFullRoom; });
    }
    // Waits up to `millis` for the first event, then takes those already queued without waiting
    // again, so one call clears a burst.
    void service(int millis) {
        ENetEvent e;
        int got = enet_host_service(host_, &e, static_cast<enet_uint32>(millis));
        while (got > 0) {
            handle(e);
            got = enet_host_check_events(host_, &e);
        }
    }
    // Sends at most one move and one sync per player in a call, so the caller has to come round
    // more often than the send rates.
    void sendDue(double t, bool sending) {
        if (!sending) return;
        for (Player& p : players_) {
            if (t >= p.nextMove) {
                send(p, lr::kReliableChannel, p.moveSeq++, "2");
                // Steps from the due time, not from `t`, so a late send does not slow the rate. At
                // 2 moves a second, a move due at 0.30 and sent at 0.31 is followed by one due at
                // 0.80.
                p.nextMove += 1.0 / options_.moveHz;
            }
            if (t >= p.nextSync) {
                send(p, lr::kUnreliableChannel, p.syncSeq++, "sync_(1.00, 0.00, 840.25)_1");
                p.nextSync += 1.0 / options_.syncHz;
            }
        }
        // Puts the queued packets on the wire now; otherwise they would wait for the next
        // service() call and that wait would show up as relay latency.
        enet_host_flush(host_);
    }
    void startClock(std::mt19937& random) {
        // Spread the first sends over one period, as players never act in step.
        std::uniform_real_distribution<double> phase(0, 1);
        for (Player& p : players_) {
            // At 2 moves a second the first move falls between 0 and 0.5 s.
            p.nextMove = phase(random) / options_.moveHz;
            p.nextSync = phase(random) / options_.syncHz;
        }
    }
    // Channel 0 is the reliable one here and in sent(); any other number means the unreliable one.
    std::uint64_t received(int channel) const {
        return channel == 0 ? gotReliable_ : gotUnreliable_;
    }
    std::uint64_t sent(int channel) const {
        std::uint64_t n = 0;
        // Sequence numbers start at 0 and rise by one with each send, so the next number equals
        // the count sent.
        for (const Player& p : players_) n += channel == 0 ? p.moveSeq : p.syncSeq;
        return n;
    }

private:
    void sendFrame(Player& p, const lr::Frame& f, int channel) {
        // enet_packet_create copies the bytes without the no-allocate flag, so this buffer may go
        // when the function returns.
        const auto bytes = lr::encodeFrame(f);
        enet_peer_send(p.peer, static_cast<enet_uint8>(channel),
                       enet_packet_create(bytes.data(), bytes.size(),
                                          channel == 0 ? ENET_PACKET_FLAG_RELIABLE : 0));
    }
    void send(Player& p, int channel, std::uint32_t seq, const char* text) {
        // The time is taken before the frame is encoded and queued, so the latency covers the
        // sender's own work as well.
        Stamp s{p.index, seq, nowNanos()};
        lr::Frame f;
        f.kind = lr::FrameKind::SendToAll;
        // The stamp comes first in the tail and the race text after it; onFrame reads the stamp
        // back from the same place.
        f.tail.assign(reinterpret_cast<const char*>(&s), sizeof s);
        f.tail += text;
        sendFrame(p, f, channel);
    }
    // Drives a player from connection to seat: once connected it says Hello and asks for a room,
    // and later frames go to onFrame. Both requests use the reliable channel, which keeps their
    // order, so Hello arrives before Automatch.
    void handle(ENetEvent& e) {
        Player& p = *static_cast<Player*>(e.peer->data);
        if (e.type == ENET_EVENT_TYPE_CONNECT) {
            // As the game's client does: no thinning of unreliable messages.
            enet_peer_throttle_configure(e.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_SCALE, 0);
            sendFrame(p, lr::textFrame(lr::FrameKind::Hello, "Bench " + std::to_string(p.index)),
                      0);
            lr::Frame a;
            a.kind = lr::FrameKind::Automatch;
            a.minPlayers = a.maxPlayers = kRoomSize;
            sendFrame(p, a, 0);
        } else if (e.type == ENET_EVENT_TYPE_RECEIVE) {
            // A packet that does not parse gives no frame and is dropped without being counted.
            if (auto f = lr::parseFrame({e.packet->data, e.packet->dataLength}, 1 << 16))
                onFrame(p, *f, e.channelID);
            // A received packet belongs to the receiver. It is freed after onFrame has returned,
            // since the frame was parsed from its bytes.
            enet_packet_destroy(e.packet);
        } else if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
            // ENet also reports a connection attempt that timed out as a disconnect, so this line
            // can appear for a player who never got in.
            std::fprintf(stderr, "bench_raceserver: player %u was disconnected (reason %u)\n",
                         p.index, e.data);
        }
    }
    void onFrame(Player& p, const lr::Frame& f, int channel) {
        if (f.kind == lr::FrameKind::Welcome) p.id = f.text;
        if (f.kind == lr::FrameKind::RoomState) {
            const auto room = nlohmann::json::parse(f.tail);
            p.inFullRoom = room["participants"].size() == kRoomSize;
        }
        // Frames of other kinds end here, as do relayed ones too short to hold a stamp, which
        // keeps the copy below within the tail.
        if (f.kind != lr::FrameKind::Relayed || f.tail.size() < sizeof(Stamp)) return;
        Stamp s;
        // Copied out because the bytes in the tail need not be aligned for a Stamp.
        std::memcpy(&s, f.tail.data(), sizeof s);
        // Worked out before the lock is taken, so waiting for other threads does not add to the
        // latency. 1,500,000 ns gives 1.5 ms.
        const double ms = static_cast<double>(nowNanos() - s.sentAt) / 1e6;
        // Kept per receiver and sender pair, and a new pair starts at 0, the first number sent.
        // The map belongs to this shard, so it needs no lock.
        std::uint32_t& expected = nextSeq_[{p.index, s.sender}];
        std::lock_guard lock(results_.mutex);
        if (channel == lr::kReliableChannel) {
            if (s.seq != expected) ++results_.outOfOrder;
            // Picks up from the number that came, so one gap counts once: 0, 1, 3, 4 adds a single
            // out-of-order delivery, at 3.
            expected = s.seq + 1;
            results_.reliableMs.push_back(ms);
            ++gotReliable_;
        } else {
            results_.unreliableMs.push_back(ms);
            ++gotUnreliable_;
        }
    }

    // Both references must outlive the shard; main declares what they refer to before the shards.
    const Options& options_;
    Results& results_;
    ENetHost* host_ = nullptr;
    std::vector<Player> players_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> nextSeq_;
    // Plain integers, because only the shard's own thread changes them and report reads them after
    // the join.
    std::uint64_t gotReliable_ = 0, gotUnreliable_ = 0;
};

// Binds to port 0, which makes the kernel choose a free port, reads the choice back, then closes
// the socket so that the server can bind the same number.
int freeUdpPort() {
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

// The server's CPU seconds so far (user + system), from /proc.
double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The command name stands in parentheses and may itself hold spaces or parentheses, so fields
    // are counted from the last closing one.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::vector<std::string> fields;
    std::string field;
    // Skips the parenthesis and the space after it, so fields[0] is the process state, the third
    // field of the file. User and system time, the 14th and 15th, are then fields[11] and
    // fields[12].
    for (char c : text.substr(close + 2)) {
        if (c == ' ') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    if (fields.size() < 13) return 0;
    // Both times are in clock ticks: at 100 ticks a second, 150 user and 50 system ticks make 2 s.
    return (std::stod(fields[11]) + std::stod(fields[12])) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

// "VmHWM" (peak resident set) in MiB.
double peakMemoryMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The kernel gives the value in kB, and stod skips the blanks before the number and stops
        // at the unit: 20480 kB becomes 20 MiB.
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// Takes q from 0 to 1 and reorders the caller's vector instead of copying it, so the samples lose
// their order of arrival.
double percentile(std::vector<double>& v, double q) {
    if (v.empty()) return 0;
    // Rounds down to an index: for five values, 0.50 gives index 2, 0.99 gives 3 (from 3.96), and
    // 1.0 gives 4, the maximum.
    const auto k = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

void printLatency(const char* name, std::vector<double>& ms) {
    const double p50 = percentile(ms, 0.50), p90 = percentile(ms, 0.90), p99 = percentile(ms, 0.99),
                 max = percentile(ms, 1.0);
    std::printf("  %-22s p50 %.3f ms  p90 %.3f ms  p99 %.3f ms  max %.3f ms  (%zu deliveries)\n",
                name, p50, p90, p99, max, ms.size());
}

// Reads flags and values in pairs. atof turns text that is not a number into 0, which the range
// checks at the end reject for each of the flags.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const double v = std::atof(argv[i + 1]);
        if (flag == "--clients")
            o.clients = static_cast<int>(v);
        else if (flag == "--seconds")
            o.seconds = v;
        else if (flag == "--sync-hz")
            o.syncHz = v;
        else if (flag == "--move-hz")
            o.moveHz = v;
        else if (flag == "--threads")
            o.threads = static_cast<int>(v);
        else
            return false;
    }
    // An odd argc means that every flag has its value. The client count must fill whole rooms: 500
    // passes, while 501 would leave one player waiting for a room of four that never fills.
    return argc % 2 == 1 && o.clients >= kRoomSize && o.clients % kRoomSize == 0 && o.seconds > 0 &&
           o.syncHz > 0 && o.moveHz > 0 && o.threads >= 1;
}

struct Run {
    double seatSeconds = 0;
    double wall = 0;
    // CPU seconds used during the sending phase, not a percentage; report divides them by `wall`.
    double cpu = 0;
    double memoryMiB = 0;
};

// Returns the process id, or 0 when the server could not be started. The caller has to stop and
// reap the process.
pid_t startServer(const Options& o, int port) {
    const std::string listen = "127.0.0.1:" + std::to_string(port);
    // Leaves 16 peers above the number of players, so 500 clients give a limit of 516.
    const std::string peers = std::to_string(o.clients + 16);
    // The array holds pointers into `listen` and `peers`, so both strings must live until the
    // spawn call returns. The null entry ends the argument list.
    const char* args[] = {RACESERVER_BINARY, "--listen",    listen.c_str(),
                          "--max-peers",     peers.c_str(), nullptr};
    pid_t server = 0;
    if (posix_spawn(&server, RACESERVER_BINARY, nullptr, nullptr, const_cast<char**>(args),
                    environ) != 0)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // let it open its socket
    return server;
}

// One thread per shard: seat the players, then send at race rates while `phase` is 1.
std::vector<std::thread> startThreads(std::vector<std::unique_ptr<Shard>>& shards,
                                      std::atomic<int>& phase, std::atomic<int>& seated) {
    std::vector<std::thread> threads;
    for (auto& shard : shards) {
        threads.emplace_back([&phase, &seated, s = shard.get()] {
            // Seeded from the shard's address, so that shards get different send phases.
            std::mt19937 random(static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(s)));
            bool counted = false;
            Clock::time_point start;
            while (phase < 3) {
                // While sending it does not wait, so that due sends go out on time. In the other
                // phases it waits up to 1 ms, which spares the CPU.
                s->service(phase == 1 ? 0 : 1);
                // Each shard adds itself once, so `seated` reaches the thread count when every
                // shard has seen all its players in full rooms.
                if (!counted && s->allSeated()) {
                    counted = true;
                    ++seated;
                }
                // A default time point stands for "not started", so the clock and the send phases
                // are set once, when this thread first sees phase 1.
                if (phase == 1 && start == Clock::time_point{}) {
                    start = Clock::now();
                    s->startClock(random);
                }
                if (phase == 1)
                    s->sendDue(std::chrono::duration<double>(Clock::now() - start).count(), true);
            }
        });
    }
    return threads;
}

// Seats everyone, sends for the run's length, lets deliveries land; false when seating
// never finished.
bool runTraffic(const Options& o, pid_t server, std::vector<std::unique_ptr<Shard>>& shards,
                Run& run) {
    std::atomic<int> phase = 0;  // 0 seating, 1 sending, 2 draining, 3 done
    std::atomic<int> seated = 0;
    const auto seatStart = Clock::now();
    std::vector<std::thread> threads = startThreads(shards, phase, seated);
    // Polls until every shard is seated or 60 s have passed; there is one shard per thread, so the
    // thread count is the target.
    while (seated < o.threads && Clock::now() - seatStart < std::chrono::seconds(60))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool allSeated = seated == o.threads;
    run.seatSeconds = std::chrono::duration<double>(Clock::now() - seatStart).count();
    if (allSeated) {
        // Read after seating, so the cost of connecting and filling rooms stays out of the CPU
        // figure.
        const double cpuBefore = cpuSeconds(server);
        const auto runStart = Clock::now();
        phase = 1;
        std::this_thread::sleep_for(std::chrono::duration<double>(o.seconds));
        // Stops the sends while the threads go on servicing, so messages still under way are
        // received and counted.
        phase = 2;
        run.wall = std::chrono::duration<double>(Clock::now() - runStart).count();
        // Taken before the drain, so that CPU time and `wall` cover the same stretch.
        run.cpu = cpuSeconds(server) - cpuBefore;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // in flight lands
        // Has to be read while the server still runs, as main stops it afterwards. The peak covers
        // the whole life of the process, seating included.
        run.memoryMiB = peakMemoryMiB(server);
    }
    // Set whether or not seating succeeded, as the threads leave their loops only at 3 and the
    // joins below would otherwise wait forever.
    phase = 3;
    for (auto& t : threads) t.join();
    return allSeated;
}

// Runs after the threads are joined, so the shard counters and the latency lists are read without
// a lock.
void report(const Options& o, const Run& run, const std::vector<std::unique_ptr<Shard>>& shards,
            Results& results) {
    std::uint64_t movesSent = 0, syncsSent = 0, movesGot = 0, syncsGot = 0;
    for (const auto& s : shards) {
        movesSent += s->sent(0);
        syncsSent += s->sent(1);
        movesGot += s->received(0);
        syncsGot += s->received(1);
    }
    // Each message should reach the other three in the room, so 1000 moves mean 3000 deliveries.
    const std::uint64_t movesExpected = movesSent * (kRoomSize - 1);
    const std::uint64_t syncsExpected = syncsSent * (kRoomSize - 1);
    std::printf(
        "race server relay: %d players in %d rooms of %d, %.1f s, syncs %.1f/s and moves "
        "%.1f/s per player, %d client threads (seated in %.2f s)\n",
        o.clients, o.clients / kRoomSize, kRoomSize, run.wall, o.syncHz, o.moveHz, o.threads,
        run.seatSeconds);
    printLatency("reliable (moves)", results.reliableMs);
    printLatency("unreliable (syncs)", results.unreliableMs);
    // Pools the samples of both channels, so this row's percentiles are those of the joint list
    // and not an average of the two rows above.
    std::vector<double> all = results.reliableMs;
    all.insert(all.end(), results.unreliableMs.begin(), results.unreliableMs.end());
    printLatency("all", all);
    // Both rates divide by the sending time alone, while the delivered count includes what landed
    // during the drain.
    std::printf("  messages sent %.0f/s, delivered %.0f/s\n",
                static_cast<double>(movesSent + syncsSent) / run.wall,
                static_cast<double>(movesGot + syncsGot) / run.wall);
    std::printf("  reliable: %llu of %llu delivered, %llu missing, %llu out of order\n",
                static_cast<unsigned long long>(movesGot),
                static_cast<unsigned long long>(movesExpected),
                static_cast<unsigned long long>(movesExpected - std::min(movesGot, movesExpected)),
                static_cast<unsigned long long>(results.outOfOrder));
    // The min keeps the unsigned subtraction from wrapping, and the test avoids dividing by zero
    // when no syncs were sent.
    const double lost =
        syncsExpected ? static_cast<double>(syncsExpected - std::min(syncsGot, syncsExpected)) /
                            static_cast<double>(syncsExpected)
                      : 0.0;
    std::printf("  unreliable: %llu of %llu delivered (%.3f%% lost)\n",
                static_cast<unsigned long long>(syncsGot),
                static_cast<unsigned long long>(syncsExpected), 100.0 * lost);
    // 1.5 CPU seconds over 5 s of sending print as 30%.
    std::printf("  server: CPU %.1f%% of one core, peak resident memory %.1f MiB\n",
                100.0 * run.cpu / run.wall, run.memoryMiB);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fputs(
            "usage: bench_raceserver [--clients N (a multiple of 4)] [--seconds N] "
            "[--sync-hz F] [--move-hz F] [--threads N]\n",
            stderr);
        return 2;
    }
    const int port = freeUdpPort();
    const pid_t server = startServer(o, port);
    if (server == 0) {
        std::fputs("bench_raceserver: cannot start " RACESERVER_BINARY "\n", stderr);
        return 1;
    }
    // Declared before the shards, so it is destroyed after them and outlives their ENet hosts.
    lr::EnetLibrary enet;
    Results results;
    std::vector<std::unique_ptr<Shard>> shards;
    const int per = o.clients / o.threads;
    for (int t = 0; t < o.threads; ++t) {
        // The last shard takes the remainder: 500 clients on 3 threads split into 166, 166 and
        // 168. The server fills the rooms, so a room's players may sit in different shards.
        const int count = t == o.threads - 1 ? o.clients - per * t : per;
        shards.push_back(std::make_unique<Shard>(per * t, count, port, o, results));
    }
    Run run;
    const bool ok = runTraffic(o, server, shards, run);
    // Stops and reaps the server before the result is looked at, so a failed seating does not
    // leave it running either.
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    if (!ok) {
        std::fputs("bench_raceserver: the players were not all seated within 60 s\n", stderr);
        return 1;
    }
    report(o, run, shards, results);
    return 0;
}
