#pragma once
// Fonts are the largest single cost of the table's first paint, and much of it needs no window. A
// FontWarmUp does that part on a thread of its own while the main thread connects to the display and
// builds the table: first it reads the system's font configuration (a few dozen XML files and the font
// caches); then, once the application exists, it looks the table's fonts up, which fills Qt's font
// database and its lists of fallback fonts, both shared by every thread. What stays for the main thread
// is the font files it opens for itself.

#include <QFont>
#include <QList>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class FontWarmUp {
public:
    FontWarmUp();
    // Once the application is made: the fonts to look up.
    void LookUp(const QList<QFont>& fonts);
    // Waits for the thread, which has long finished by the time a session ends; before the application
    // goes, as the lookups use it.
    void Finish();
    ~FontWarmUp() { Finish(); }
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    void run(int (*readConfiguration)());

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable given_;
    std::optional<QList<QFont>> fonts_; // set by LookUp
    bool finishing_ = false;
};
