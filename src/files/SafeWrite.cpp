/*
 * Writes files so that a failed write leaves the old contents, and reports each write's outcome in
 * two ways. The outcome goes to a sink that is shared across threads and guarded by a mutex, and
 * any failure is also kept in a per-thread record. ReplaceFile and a caller's own QSaveFile both
 * end in CommitChecked: flush, then fsync, then commit, with the temporary discarded at the first
 * failed step. AppendToFile cuts a failed append back to the old end of the file. FailureNotice
 * turns a recorded failure into text for the player.
 */
#include "files/SafeWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace files {

namespace {

// Per thread, so a failure on one thread never shows in another's LastWriteFailure; a success does
// not clear it.
thread_local WriteFailure lastFailure;

QMutex& SinkMutex() {
    static QMutex m;
    return m;
}

WriteOutcomeSink& Sink() {
    static WriteOutcomeSink sink;
    return sink;
}

// The sink is copied under the lock and called after the lock is released, so a sink that replaces
// itself or writes a file through these helpers does not block on the non-recursive mutex.
void Notify(bool ok, const WriteFailure& failure) {
    WriteOutcomeSink sink;
    {
        QMutexLocker lock(&SinkMutex());
        sink = Sink();
    }
    if (sink) sink(ok, failure);
}

// With error 0, which only ReportWriteFailure can pass, the caller's reason is kept; otherwise the
// system's text for the number replaces it.
bool Fail(const QString& path, int error, const QString& fallbackReason) {
    WriteFailure f;
    f.path = path;
    f.error = error;
    f.reason = error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : fallbackReason;
    lastFailure = f;
    Notify(false, f);
    return false;
}

bool Succeed(const QString& path) {
    Notify(true, WriteFailure{path, 0, QString()});
    return true;
}

// errno as the failing call left it; Qt's text of the error when the number is gone.
int ErrorOf(int saved) {
    return saved != 0 ? saved : EIO;
}

} // namespace

// ENOSPC is a full device, EDQUOT an exhausted quota and EFBIG a file over the size limit; any of
// them makes FailureNotice say the disk is full.
bool WriteFailure::diskFull() const {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

WriteFailure LastWriteFailure() {
    return lastFailure;
}

void SetWriteOutcomeSink(WriteOutcomeSink sink) {
    QMutexLocker lock(&SinkMutex());
    Sink() = std::move(sink);
}

void ReportWriteFailure(const QString& path, int error, const QString& reason) {
    Fail(path, error, reason);
}

bool CommitChecked(QSaveFile& file) {
    const QString path = file.fileName();
    if (!file.isOpen()) return Fail(path, ErrorOf(errno), file.errorString());
    // A failure of an earlier write() sticks in error(); the buffer still held is written by flush().
    errno = 0;
    // The error is checked both before and after flush(), so a write that failed earlier is caught
    // even when flush itself succeeds.
    if (file.error() != QFileDevice::NoError || !file.flush() || file.error() != QFileDevice::NoError) {
        const int e = ErrorOf(errno);
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit(); // with writing cancelled this only removes the temporary
        return Fail(path, e, reason);
    }
    // The bytes are in the kernel; a file system that runs out of room late says so here.
    const int fd = file.handle();
    // EINVAL and EROFS are passed over, so a file that cannot be synced is still committed.
    if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        const int e = ErrorOf(errno);
        file.cancelWriting();
        file.commit();
        return Fail(path, e, QString());
    }
    errno = 0;
    if (!file.commit()) return Fail(path, ErrorOf(errno), file.errorString());
    return Succeed(path);
}

bool ReplaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile out(path);
    // errno is cleared before each call, so the number read after a failure belongs to that call
    // and not to an older one.
    errno = 0;
    if (!out.open(QIODevice::WriteOnly)) return Fail(path, ErrorOf(errno), out.errorString());
    errno = 0;
    // A short write cancels and discards the temporary here, before CommitChecked could rename it
    // over the file.
    if (out.write(bytes) != bytes.size()) {
        const int e = ErrorOf(errno);
        const QString reason = out.errorString();
        out.cancelWriting();
        out.commit();
        return Fail(path, e, reason);
    }
    return CommitChecked(out);
}

bool AppendToFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    errno = 0;
    // Unbuffered sends write() straight to the descriptor, so the size check and fsync below see
    // the real outcome.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return Fail(path, ErrorOf(errno), file.errorString());
    // The end of the file before the append, for cutting a failed append back to it.
    const qint64 oldSize = file.size();
    errno = 0;
    const bool written = file.write(bytes) == bytes.size();
    // errno is read right after the write, before fsync can overwrite it.
    int e = errno;
    bool synced = written;
    if (written && ::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        synced = false;
        e = errno;
    }
    if (!synced) {
        const QString reason = file.errorString();
        // What part of the bytes did reach the file goes again: the file ends where it ended.
        file.resize(oldSize);
        file.close();
        return Fail(path, ErrorOf(e), reason);
    }
    file.close();
    return Succeed(path);
}

// For "Data/Ann.gam" the suffix is upper-cased to "GAM" and the name is "Ann", giving "The record
// of Ann could not be saved: the disk is full. …" when the disk is full. Any other error puts its
// reason in brackets, for example " (Permission denied)."
QString FailureNotice(const WriteFailure& failure) {
    const QFileInfo info(failure.path);
    const QString suffix = info.suffix().toUpper();
    const QString name = info.completeBaseName();
    const QString cause = failure.diskFull() ? QStringLiteral(": the disk is full.")
                                             : QStringLiteral(" (%1).").arg(failure.reason);
    if (suffix == QLatin1String("GAM"))
        return QStringLiteral("The record of %1 could not be saved%2 Your last results are kept in memory "
                              "and saved when there is room.")
            .arg(name, cause);
    if (suffix == QLatin1String("HIS"))
        return QStringLiteral("The balance history of %1 could not be saved%2 The chart leaves out the "
                              "rounds played until there is room.")
            .arg(name, cause);
    return QStringLiteral("%1 could not be saved%2 The change is in use until the program closes; make "
                          "it again when there is room.")
        .arg(info.fileName(), cause);
}

} // namespace files
