#pragma once
// One program per program folder: two instances writing the same settings and profiles would undo each
// other's changes. The lock is a file in the program folder that the owner holds locked for as long as it
// runs, holding the owner's process id; the system drops the lock when the owner ends, so a lock left by a
// program that crashed is taken over at once.
//
// The file is locked, not synced to disk: a start never waits for the disk (Qt's lock file flushes it on
// every start, tens of milliseconds on a spinning disk), and a lock outlives nothing that a sync would save.
// Older versions of the program took the same file with the same kind of lock, so either one sees the other.

#include <QString>

class SingleInstance {
public:
    enum class Result {
        Acquired,    // this process owns the folder
        HeldByOther, // another running program owns it
        Unavailable, // no lock can be made there (a read-only folder): nothing can be saved anyway
    };

    SingleInstance() = default;
    ~SingleInstance() { Release(); }
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Result Acquire(const QString& programFolder);
    // True when this process now owns the folder.
    bool TryAcquire(const QString& programFolder) { return Acquire(programFolder) == Result::Acquired; }
    bool Owns() const { return fd_ >= 0; }
    void Release();

    static QString LockFileName() { return QStringLiteral(".feltmore.lock"); }

private:
    int fd_ = -1;
    QString path_;
};
