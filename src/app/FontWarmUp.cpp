#include "app/FontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <dlfcn.h>
#include <system_error>

FontWarmUp::FontWarmUp() {
    // The font library comes with Qt's own libraries, so it is looked up rather than linked: a Qt built
    // without it simply gets no warm-up. Loading the configuration is safe from any thread; when Qt asks
    // for it at the same moment, both load it and one copy is dropped.
    using ReadConfiguration = int (*)();
    const auto read = reinterpret_cast<ReadConfiguration>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!read) return;
    try {
        thread_ = std::thread([this, read] { run(read); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads it all itself when it first needs it.
    }
}

void FontWarmUp::run(int (*readConfiguration)()) {
    readConfiguration();
    QList<QFont> fonts;
    {
        std::unique_lock lock(mutex_);
        given_.wait(lock, [this] { return fonts_.has_value() || finishing_; });
        if (!fonts_) return;
        fonts = *fonts_;
    }
    // Qt's font database is shared and guarded; the font engines made here are this thread's own and go
    // with it.
    QFontDatabase::families();
    for (const QFont& font : fonts)
        QFontMetrics(font).height();
}

void FontWarmUp::LookUp(const QList<QFont>& fonts) {
    {
        std::lock_guard lock(mutex_);
        if (finishing_) return;
        fonts_ = fonts;
    }
    given_.notify_one();
}

void FontWarmUp::Finish() {
    {
        std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    given_.notify_one();
    if (thread_.joinable()) thread_.join();
}
