#pragma once
// Reading the system's font configuration (a few dozen XML files and the font caches) is the largest
// single cost of the table's first paint, and nothing of it needs the window system. A FontWarmUp does
// that reading on a thread of its own while the main thread connects to the display and builds the
// table, so the first text the table draws finds it done.

#include <thread>

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp(); // waits for the reading, which is long over by the time a session ends
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread reader_;
};
