#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/enet_library.h"
#include "platform/net/realtime_frame.h"

namespace lr {

/// What the connection to a race server reports, in the order it happened.
struct RealtimeEvent {
    enum class Kind {
        Connected,         ///< the server took the display name; a Welcome frame follows
        ConnectionFailed,  ///< never connected, lost, or closed by the server (see reason)
        Received,          ///< a frame from the server
        Garbled,           ///< the server sent bytes that do not parse; `detail` says how many
    };
    Kind kind = Kind::Received;
    Frame frame;
    CloseReason reason = CloseReason::None;
    std::string detail;
};

/// Timings of the connection, in milliseconds of real time.
struct RealtimeTiming {
    /// A ping goes this often, even while a message waits for its acknowledgement (see
    /// KeepAlive): 16 tries in the give-up time keep a link that loses 5 % each way at a
    /// 600 ms round trip, where ENet's own resends alone lost about one race in three.
    std::uint32_t pingInterval = 250;
    /// A peer is given up once a reliable packet waits this long for its acknowledgement,
    /// so a vanished server is noticed within 5 s (the give-up time after the first ping it
    /// left unanswered). Both are the same: with a shorter minimum a fast link's quick
    /// resends reach ENet's limit on tries within it, and a 3 s cut ended the connection.
    std::uint32_t timeoutMinimum = 4000;
    std::uint32_t timeoutMaximum = 4000;
};

/// The client end of a race server connection over ENet. A worker thread owns the ENet host
/// and services it every millisecond, so the connection stays alive while the game is busy
/// (loading a scene); what arrives waits in a queue until the owner calls poll() on its own
/// thread. Sending is safe from any thread.
class RealtimeClient {
public:
    explicit RealtimeClient(RealtimeTiming timing = {});
    /// Closes the connection (the server hears of it) and joins the worker.
    ~RealtimeClient();
    RealtimeClient(const RealtimeClient&) = delete;
    RealtimeClient& operator=(const RealtimeClient&) = delete;

    /// Starts connecting to host:port and, once connected, says `displayName`. Returns false
    /// (and reports nothing) when the host does not resolve or a connection is already open;
    /// otherwise Connected or ConnectionFailed follows on poll().
    bool connect(const std::string& host, std::uint16_t port, const std::string& displayName);
    /// Closes the connection; no ConnectionFailed follows. Safe to call twice.
    void disconnect();

    /// Queues `frame` for the server, on the ordered reliable channel or the sequenced
    /// unreliable one. Frames queued before the connection is up go once it is.
    void send(const Frame& frame, bool reliable = true);
    /// Queues raw bytes (tests send frames a well-behaved client never would).
    void sendBytes(std::vector<std::uint8_t> bytes, bool reliable = true);

    /// Everything that happened since the last call, oldest first. Owner's thread.
    std::vector<RealtimeEvent> poll();
    /// Connected now (between Connected and ConnectionFailed or disconnect()).
    bool connected() const { return connected_; }
    /// The link's smoothed round trip to the server, in milliseconds (0 before connecting).
    std::uint32_t roundTripMillis() const { return roundTrip_; }

private:
    struct Outgoing {
        std::vector<std::uint8_t> bytes;
        bool reliable;
    };

    void work(std::string host, std::uint16_t port, std::string displayName);
    void sendQueued(void* peer);
    void push(RealtimeEvent event);

    RealtimeTiming timing_;
    EnetLibrary enet_;
    std::mutex mutex_;
    std::deque<Outgoing> outbox_;
    std::vector<RealtimeEvent> inbox_;
    std::thread worker_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> connected_ = false;
    std::atomic<std::uint32_t> roundTrip_ = 0;
};

}  // namespace lr
