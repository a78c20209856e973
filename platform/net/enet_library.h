#pragma once

namespace lr {

/// Keeps ENet initialised while any holder lives: the first holder initialises it, the last
/// one to go deinitialises it. Clients and servers in one process (tests, a game hosting a
/// race) each hold one. Safe from any thread.
class EnetLibrary {
public:
    EnetLibrary();
    ~EnetLibrary();
    EnetLibrary(const EnetLibrary&) = delete;
    EnetLibrary& operator=(const EnetLibrary&) = delete;

    /// False when ENet could not start (the holder then opens no host).
    bool ready() const { return ready_; }

private:
    bool ready_ = false;
};

}  // namespace lr
