#pragma once
// The profile of the player whose money is at the table, kept in memory: the file's document and its
// statistics, read once. Results are applied to the statistics; the file is written, in one atomic
// rewrite, only at the points where the player's record must be safe: the end of each round, a player
// switch, closing, and whenever someone else is about to read the file. A round played therefore costs
// one write instead of a read and a write per result.
//
// The file stays the truth for everyone else: when it changed on disk since it was last read or written
// (the bank dialog wrote a stake, the player was deleted), it is read again before the next change, just
// as a result applied straight to the file would have found it.

#include "files/CIniManager.h"
#include "players/PlayerProfile.h"

#include <QDateTime>
#include <QString>

namespace players {

class PlayerRecord {
public:
    PlayerRecord() = default;
    explicit PlayerRecord(const QString& path) : file_(path) {}

    const QString& path() const { return file_.path(); }

    // The statistics and money as recorded, brought up to date with the file first. A change made to
    // them must be followed by Changed().
    PlayerStatsValues& stats();
    void Changed() { dirty_ = true; }
    bool dirty() const { return dirty_; }

    // Writes the statistics when they hold changes the file does not. Returns whether the file now holds
    // them (true when there was nothing to write).
    bool Save();

private:
    void refresh();
    void remember();
    CIniManager file_;
    IniDocument doc_;
    PlayerStatsValues stats_;
    bool loaded_ = false;
    bool dirty_ = false;
    // What the file was when last read or written: a change on disk shows in one of these.
    bool existed_ = false;
    qint64 size_ = -1;
    QDateTime modified_;
};

} // namespace players
