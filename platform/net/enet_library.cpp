/*
 * Counts holders under one mutex, so ENet starts and stops once per group of overlapping holders.
 */
#include "platform/net/enet_library.h"

#include <enet/enet.h>

#include <mutex>

namespace lr {
namespace {

std::mutex gMutex;
int gHolders = 0;
bool gStarted = false;

}  // namespace

EnetLibrary::EnetLibrary() {
    std::lock_guard lock(gMutex);
    // After a failed start, later holders don't retry until the count returns to zero.
    if (gHolders++ == 0) gStarted = enet_initialize() == 0;
    ready_ = gStarted;
}

EnetLibrary::~EnetLibrary() {
    std::lock_guard lock(gMutex);
    if (--gHolders == 0 && gStarted) {
        enet_deinitialize();
        gStarted = false;
    }
}

}  // namespace lr
