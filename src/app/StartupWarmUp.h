#pragma once
// Work of the start that needs no window, done on a thread of its own while the main thread connects to
// the display and builds the table. First the table's pictures are read from the artwork cache; then the
// system's font configuration (a few dozen XML files and the font caches), the largest single cost of the
// first paint; then, once the application exists, the table's fonts are looked up, which fills Qt's font
// database and its lists of fallback fonts, both shared by every thread. What stays for the main thread
// is turning the pictures into pixmaps and opening the font files for itself.

#include <QFont>
#include <QList>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class StartupWarmUp {
public:
    StartupWarmUp();
    // Once the application is made: the fonts to look up.
    void LookUp(const QList<QFont>& fonts);
    // Waits for the thread, which has long finished by the time a session ends; before the application
    // goes, as the lookups use it.
    void Finish();
    ~StartupWarmUp() { Finish(); }
    StartupWarmUp(const StartupWarmUp&) = delete;
    StartupWarmUp& operator=(const StartupWarmUp&) = delete;

private:
    void run(int (*readFontConfiguration)());

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable given_;
    std::optional<QList<QFont>> fonts_; // set by LookUp
    bool finishing_ = false;
};
