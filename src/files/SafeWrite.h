#pragma once
// Writing a file so that it is either wholly replaced or left exactly as it was. A buffered QSaveFile
// only fills a buffer on write(); when the disk is full, Qt 6.4's commit() can still report success and
// rename an empty or cut-off temporary over the file. Every write of ours therefore goes through here:
// the bytes are written, flushed and synced, each step checked, and the temporary is renamed over the
// file only when all of them succeeded.
//
// A failure is also handed to the write-failure sink, so the program can tell the player once that a
// file could not be saved, whoever the caller was; the next write that succeeds is reported too, so the
// player can be told again when a later failure comes.

#include <QByteArray>
#include <QString>
#include <functional>

class QSaveFile;

namespace files {

struct WriteFailure {
    QString path;   // the file that could not be written
    int error = 0;  // the system's error number, 0 when unknown
    QString reason; // the system's text for it
    // No room for the bytes: a full disk, a quota, or a file size limit.
    bool diskFull() const;
};

// Replaces the file with the bytes through a temporary beside it and a rename. False when anything
// failed; the old file is then untouched.
bool ReplaceFile(const QString& path, const QByteArray& bytes);

// For a writer that streams into a QSaveFile of its own (opened by the caller): makes sure every byte
// reached the disk, then commits. On any failure the temporary is removed and the old file stays.
bool CommitChecked(QSaveFile& file);

// Appends the bytes to the file (created when missing). A failed append is cut back to the old end, so
// the file never keeps part of the bytes.
bool AppendToFile(const QString& path, const QByteArray& bytes);

// What failed last on this thread (empty path when nothing has failed yet).
WriteFailure LastWriteFailure();

// Called after each write through this file: ok with an empty failure, or the failure. The sink may be
// called from any thread. An empty function removes it.
using WriteOutcomeSink = std::function<void(bool ok, const WriteFailure& failure)>;
void SetWriteOutcomeSink(WriteOutcomeSink sink);

// Reports a write that failed outside these helpers (a copy, a rename) the same way.
void ReportWriteFailure(const QString& path, int error, const QString& reason);

// What the player is told about a failed write, by the kind of file: a player's profile keeps its
// results in memory until there is room again; other files say what is lost.
QString FailureNotice(const WriteFailure& failure);

} // namespace files
