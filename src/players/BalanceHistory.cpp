#include "players/BalanceHistory.h"

#include "common/Paths.h"
#include "files/IniDocument.h"
#include "files/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace players {

namespace {

QByteArray SessionLine(const QDateTime& when) {
    return "S " + when.toString(Qt::ISODate).toLatin1() + '\n';
}

QByteArray PointLine(int64_t balance) {
    return QByteArray::number(static_cast<qlonglong>(balance)) + '\n';
}

// Keeps the newest `keep` rounds; the first kept round opens a session so the chart still marks it.
bool Compact(const QString& path, int keep) {
    const BalanceHistory history = ReadBalanceHistory(path);
    const qsizetype first = std::max<qsizetype>(0, history.points.size() - keep);
    QDateTime openedAt;
    for (qsizetype i = first; i >= 0; --i) {
        if (history.points.at(i).sessionStart) {
            openedAt = history.points.at(i).sessionTime;
            break;
        }
    }
    QByteArray bytes;
    for (qsizetype i = first; i < history.points.size(); ++i) {
        const BalancePoint& p = history.points.at(i);
        if (i == first || p.sessionStart)
            bytes += SessionLine(i == first && !p.sessionStart ? openedAt : p.sessionTime);
        bytes += PointLine(p.balance);
    }
    return files::ReplaceFile(path, bytes);
}

} // namespace

QString HistoryPathForProfile(const QString& profilePath) {
    const QFileInfo info(profilePath);
    const QDir dir = info.dir();
    const QString wanted = info.completeBaseName() + QStringLiteral(".HIS");
    const QString found = paths::FindEntry(dir, wanted);
    return dir.filePath(found.isEmpty() ? wanted : found);
}

bool AppendBalancePoint(const QString& path, int64_t balance, bool sessionStart, const QDateTime& when,
                        int maxPoints) {
    QByteArray bytes;
    // A torn line left by an earlier stop is ended first, so this round starts a line of its own.
    const qint64 size = QFileInfo(path).size();
    if (size > 0) {
        QFile tail(path);
        if (tail.open(QIODevice::ReadOnly) && tail.seek(size - 1) && tail.read(1) != "\n") bytes += '\n';
    }
    if (sessionStart) bytes += SessionLine(when);
    bytes += PointLine(balance);
    if (!files::AppendToFile(path, bytes)) return false;
    // Eight bytes a line is more than most balances take, so the file holds at least maxPoints rounds
    // before the oldest are dropped.
    if (QFileInfo(path).size() > qint64(maxPoints) * 8) return Compact(path, std::max(1, maxPoints / 2));
    return true;
}

BalanceHistory ReadBalanceHistory(const QString& path) {
    BalanceHistory history;
    // Far more than kMaxHistoryPoints rounds take: anything larger is not a history of ours.
    const SettingsFileBytes read = ReadSettingsFileBytes(path);
    if (read.status != SettingsFileBytes::Status::Read) return history;
    bool pendingSession = false;
    QDateTime pendingTime;
    const QList<QByteArray> lines = read.bytes.split('\n');
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty()) continue;
        if (line.startsWith('S')) {
            pendingSession = true;
            pendingTime = QDateTime::fromString(QString::fromLatin1(line.mid(1).trimmed()), Qt::ISODate);
            continue;
        }
        bool ok = false;
        const qlonglong value = line.toLongLong(&ok);
        if (!ok) {
            ++history.damagedLines;
            continue;
        }
        BalancePoint p;
        p.balance = value;
        p.sessionStart = pendingSession;
        p.sessionTime = pendingTime;
        pendingSession = false;
        history.points.append(p);
    }
    return history;
}

std::optional<int64_t> LastBalance(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    // The last lines are enough; reading backwards in blocks stops at the first round line.
    constexpr qint64 kBlock = 4096;
    qint64 end = file.size();
    QByteArray tail;
    while (end > 0) {
        const qint64 start = std::max<qint64>(0, end - kBlock);
        if (!file.seek(start)) return std::nullopt;
        tail.prepend(file.read(end - start));
        end = start;
        // Only lines ended by a line break are whole.
        const qsizetype lastBreak = tail.lastIndexOf('\n');
        if (lastBreak < 0) continue;
        const QList<QByteArray> lines = tail.left(lastBreak).split('\n');
        // The first line of the block may be cut at its start unless the block began the file.
        for (qsizetype i = lines.size() - 1; i >= (start == 0 ? 0 : 1); --i) {
            const QByteArray line = lines.at(i).trimmed();
            if (line.isEmpty() || line.startsWith('S')) continue;
            bool ok = false;
            const qlonglong value = line.toLongLong(&ok);
            if (ok) return value;
        }
        if (tail.size() > 16 * kBlock) return std::nullopt;
    }
    return std::nullopt;
}

QList<int> ThinForChart(const QList<BalancePoint>& points, int target) {
    QList<int> kept;
    const int n = static_cast<int>(points.size());
    if (n == 0) return kept;
    const int step = std::max(1, n / std::max(1, target));
    for (int i = 0; i < n; ++i) {
        if (i == 0 || i == n - 1 || points.at(i).sessionStart || i % step == 0) kept.append(i);
    }
    return kept;
}

} // namespace players
