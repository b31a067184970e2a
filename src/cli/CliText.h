#pragma once
// Small pieces the simulating commands share: numbers as people type them, numbers as they read them,
// the error line, and the progress line of a long run.

#include <QString>
#include <chrono>

namespace cli {

// "10000000", "10M", "500k", "1.5G": a whole number within [low, high]. 1.4 is refused, not cut to 1.
bool ParseNumber(const QString& text, long long low, long long high, long long& into);
// "12 345 678".
QString Grouped(double v);
// "+0.123" / "-0.123".
QString Signed(double v, int decimals);
// Prints "feltmore-sim: message" on the error output; returns status.
int Fail(const QString& message, int status);

// The progress line on a terminal: share done, rate, time left. Silent when the error output is not a
// terminal or when quiet.
class ProgressLine {
public:
    ProgressLine(bool quiet, double total, const char* what);
    ~ProgressLine(); // clears the line
    void show(double done, const QString& extra = QString());

private:
    bool on_;
    double total_;
    const char* what_;
    std::chrono::steady_clock::time_point started_;
};

} // namespace cli
