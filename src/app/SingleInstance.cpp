#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool SameFile(int fd, const QByteArray& path) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

} // namespace

SingleInstance::Result SingleInstance::Acquire(const QString& programFolder) {
    Release();
    const QString path = QDir(programFolder).filePath(LockFileName());
    const QByteArray native = QFile::encodeName(path);
    // A few tries: an owner that is just ending removes the file it held, and the file opened here may be
    // the one it removed, which locks but no longer guards the folder.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) return Result::Unavailable;
        // A whole-file lock: Linux carries it to network folders too, and it belongs to this open file, so a
        // second start inside one process is refused like any other.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK || error == EAGAIN) return Result::HeldByOther;
            return Result::Unavailable;
        }
        if (!SameFile(fd, native)) {
            ::close(fd);
            continue;
        }
        // The owner's process id, program and host, one to a line, for a person looking at the folder.
        const QByteArray owner = QByteArray::number(qint64(::getpid())) + '\n' +
                                 QCoreApplication::applicationName().toUtf8() + '\n' +
                                 QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(fd, 0) != 0 || !WriteAll(fd, owner)) {
            ::close(fd);
            return Result::Unavailable;
        }
        fd_ = fd;
        path_ = path;
        return Result::Acquired;
    }
    return Result::HeldByOther;
}

void SingleInstance::Release() {
    if (fd_ < 0) return;
    // Removed while still locked, so no other start can lock this file after it stopped guarding.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}
