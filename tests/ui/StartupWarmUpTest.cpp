// The start's warm-up thread reads the artwork cache with Qt before the application is made; the
// program's own thread must still be Qt's main thread, or queued calls and timers of the start go astray
// (the table once never reported its first paint).

#include "app/StartupWarmUp.h"
#include "ui/art/Artwork.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

QStringList warnings;

void Collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg) warnings.append(text);
}

int Fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    for (const QString& w : warnings)
        std::fprintf(stderr, "  Qt said: %s\n", qPrintable(w));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(Collect);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A cache folder with a picture in it, so that the thread opens a file (a Qt object) at once. Made
    // with the standard library: Qt objects made here would settle the question before the thread runs.
    char pattern[] = "/tmp/warmup-test-XXXXXX";
    const char* cacheHome = ::mkdtemp(pattern);
    if (!cacheHome) return Fail("no temporary folder");
    qputenv("XDG_CACHE_HOME", cacheHome);
    const std::filesystem::path folder =
        Artwork::DiskCacheFolderOf(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
            .toStdString();
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "felt-s17@1.argb") << "not a picture";
    StartupWarmUp warmUp;
    // Long enough for the thread to have used Qt before the application exists.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    QApplication app(argc, argv);
    warmUp.LookUp({QFont(QStringLiteral("Arial"))});
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    QCoreApplication::processEvents();
    warmUp.Finish();
    Artwork::DropPrefetched();
    std::filesystem::remove_all(cacheHome);
    for (const QString& w : warnings)
        if (w.contains(QLatin1String("thread"), Qt::CaseInsensitive)) return Fail("Qt warned about threads");
    if (app.thread() != QThread::currentThread()) return Fail("the application is not on this thread");
    if (!ran) return Fail("a call queued on this thread did not run");
    std::puts("PASS: the program's thread is Qt's main thread");
    return 0;
}
