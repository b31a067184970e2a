#include "app/StartupWarmUp.h"

#include "ui/art/Artwork.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QThread>
#include <dlfcn.h>
#include <system_error>

StartupWarmUp::StartupWarmUp() {
    // Qt takes the first thread that uses it for the main thread, and the reading below uses Qt before the
    // application is made: this thread claims the part first.
    QThread::currentThread();
    // The font library comes with Qt's own libraries, so it is looked up rather than linked: a Qt built
    // without it simply gets no font warm-up. Loading the configuration is safe from any thread; when Qt
    // asks for it at the same moment, both load it and one copy is dropped.
    using ReadConfiguration = int (*)();
    const auto readFonts = reinterpret_cast<ReadConfiguration>(dlsym(RTLD_DEFAULT, "FcInit"));
    try {
        thread_ = std::thread([this, readFonts] { run(readFonts); });
    } catch (const std::system_error&) {
        // No thread to spare: the main thread reads it all itself when it first needs it.
    }
}

void StartupWarmUp::run(int (*readFontConfiguration)()) {
    // The folder the application will name (the same program file, as the application finds it).
    Artwork::Prefetch(
        Artwork::DiskCacheFolderOf(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()));
    if (readFontConfiguration) readFontConfiguration();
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

void StartupWarmUp::LookUp(const QList<QFont>& fonts) {
    {
        std::lock_guard lock(mutex_);
        if (finishing_) return;
        fonts_ = fonts;
    }
    given_.notify_one();
}

void StartupWarmUp::Finish() {
    {
        std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    given_.notify_one();
    if (thread_.joinable()) thread_.join();
}
