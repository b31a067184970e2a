#include "cli/Interrupt.h"

#include <csignal>

namespace cli {

namespace {

// A signal handler can reach nothing but a lock-free flag with static storage.
std::atomic<bool> gInterrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

struct sigaction gOldInt;
struct sigaction gOldTerm;

extern "C" void OnInterrupt(int) {
    gInterrupted.store(true);
}

} // namespace

InterruptScope::InterruptScope() {
    gInterrupted.store(false);
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // The handler is taken down after the first signal: a second Ctrl-C ends the program.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, &gOldInt);
    sigaction(SIGTERM, &action, &gOldTerm);
}

InterruptScope::~InterruptScope() {
    sigaction(SIGINT, &gOldInt, nullptr);
    sigaction(SIGTERM, &gOldTerm, nullptr);
}

const std::atomic<bool>* InterruptScope::flag() const {
    return &gInterrupted;
}

} // namespace cli
