#pragma once
// Ctrl-C (SIGINT) and SIGTERM during a long run: the first one asks the run to stop, so the figures of the
// rounds played can still be printed; a second one ends the program at once, as usual.

#include <atomic>

namespace cli {

class InterruptScope {
public:
    InterruptScope();
    ~InterruptScope();
    InterruptScope(const InterruptScope&) = delete;
    InterruptScope& operator=(const InterruptScope&) = delete;

    // Set once a signal has come; a run looks at it between chunks of rounds.
    const std::atomic<bool>* flag() const;
    bool interrupted() const { return flag()->load(); }
};

} // namespace cli
