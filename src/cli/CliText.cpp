#include "cli/CliText.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace cli {

bool ParseNumber(const QString& text, long long low, long long high, long long& into) {
    bool ok = false;
    QString t = text.trimmed();
    // 10M, 500k: the sizes people type for runs.
    long long scale = 1;
    if (t.endsWith(QLatin1Char('k'), Qt::CaseInsensitive))
        scale = 1000, t.chop(1);
    else if (t.endsWith(QLatin1Char('M')))
        scale = 1'000'000, t.chop(1);
    else if (t.endsWith(QLatin1Char('G')))
        scale = 1'000'000'000, t.chop(1);
    const double v = t.toDouble(&ok) * static_cast<double>(scale);
    // 1.5M is a whole number of rounds; 1.4 is not, and is refused rather than cut to 1.
    if (!ok || !std::isfinite(v) || v != std::floor(v) || v < static_cast<double>(low) ||
        v > static_cast<double>(high))
        return false;
    into = static_cast<long long>(v);
    return true;
}

QString Grouped(double v) {
    return QLocale(QLocale::English).toString(v, 'f', 0).replace(QLatin1Char(','), QLatin1Char(' '));
}

QString Signed(double v, int decimals) {
    return QStringLiteral("%1%2").arg(v >= 0 ? "+" : "").arg(v, 0, 'f', decimals);
}

int Fail(const QString& message, int status) {
    std::fprintf(stderr, "feltmore-sim: %s\n", qPrintable(message));
    return status;
}

ProgressLine::ProgressLine(bool quiet, double total, const char* what)
    : on_(!quiet && isatty(fileno(stderr))), total_(total), what_(what),
      started_(std::chrono::steady_clock::now()) {}

ProgressLine::~ProgressLine() {
    if (on_) std::fprintf(stderr, "\r%100s\r", "");
}

void ProgressLine::show(double done, const QString& extra) {
    if (!on_) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    const double rate = seconds > 0 ? done / seconds : 0;
    const double left = rate > 0 ? (total_ - done) / rate : 0;
    std::fprintf(stderr, "\r%5.1f %%  %s %s  %.2f M/s  %.0f s left  %s   ",
                 100.0 * done / std::max(1.0, total_), qPrintable(Grouped(done)), what_, rate / 1e6, left,
                 qPrintable(extra));
    std::fflush(stderr);
}

} // namespace cli
