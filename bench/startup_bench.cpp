// How long the table takes to be on screen, against a bare Qt window started the same way in the same
// run: each program is started as a fresh process and timed from the start until it says it has painted
// (FELTMORE_STARTUP_PROBE), so loading the shared libraries counts. The program under test is named by
// FELTMORE_BLACKJACK (`make bench` passes the one it has just built). Figures only; nothing is judged.

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRuns = 15;

// The bare window: one widget that fills itself, reporting its first paint like the table does.
class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(0, 96, 48));
        if (reported_) return;
        reported_ = true;
        QTimer::singleShot(0, [] {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            ::_exit(0);
        });
    }

private:
    bool reported_ = false;
};

int RunBare(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(771, 490);
    window.show();
    return QApplication::exec();
}

// Milliseconds from starting the program to its report of the first paint; negative when it failed.
double TimeToPaint(const QString& program, const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray said;
    while (!said.contains("painted\n")) {
        if (!process.waitForReadyRead(20000)) break;
        said += process.readAllStandardOutput();
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!process.waitForFinished(5000)) process.kill();
    return said.contains("painted\n") ? ms : -1.0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1.0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return RunBare(argc, argv);

    const QString blackjack = qEnvironmentVariable("FELTMORE_BLACKJACK");
    if (blackjack.isEmpty() || access(blackjack.toLocal8Bit().constData(), X_OK) != 0) {
        std::printf("start-up: skipped (FELTMORE_BLACKJACK does not name the built program)\n");
        return 0;
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir home, runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FELTMORE_STARTUP_PROBE"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("WAYLAND_DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString self = QCoreApplication::applicationFilePath();
    const QStringList tableArgs{QStringLiteral("--home"), home.path()};

    // The first start of each fills caches (and the table its program folder); it is not counted.
    TimeToPaint(self, {QStringLiteral("--bare")}, env);
    const double first = TimeToPaint(blackjack, tableArgs, env);
    std::vector<double> bare, table;
    for (int run = 0; run < kRuns; ++run) {
        bare.push_back(TimeToPaint(self, {QStringLiteral("--bare")}, env));
        table.push_back(TimeToPaint(blackjack, tableArgs, env));
    }
    if (first < 0 || std::count(table.begin(), table.end(), -1.0) > 0) {
        std::printf("start-up: the table did not report its first paint\n");
        return 1;
    }
    const double b = Median(bare), t = Median(table);
    std::printf("start-up, process start to first paint (%s, median of %d):\n",
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("default platform"))),
                kRuns);
    std::printf("  bare Qt window      %7.1f ms\n", b);
    std::printf("  Feltmore table      %7.1f ms   (first start in a new folder %.1f ms)\n", t, first);
    std::printf("  table / bare        %7.2f x\n", t / b);
    return 0;
}
