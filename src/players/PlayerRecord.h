#pragma once
// The profile of the player whose money is at the table, kept in memory: the file's document and its
// statistics, read once. Results are applied to the statistics; the file is written, in one atomic
// rewrite, only at the points where the player's record must be safe: the end of each round, a player
// switch, closing, and whenever someone else is about to read the file. A round played therefore costs
// one write instead of a read and a write per result.
//
// The file stays the truth for everyone else: when it changed on disk since it was last read or written
// (the bank dialog wrote a stake, the player was deleted), it is read again before the next change, just
// as a result applied straight to the file would have found it. A save over a file changed on disk keeps
// what the other writer put there and writes only what the record itself changed. Other records kept in
// the profile (the drills' best times) are read and written through the record too, so the table's next
// save cannot put an old copy of them back.

#include "files/CIniManager.h"
#include "players/PlayerProfile.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <utility>

namespace players {

class PlayerRecord {
public:
    PlayerRecord() = default;
    explicit PlayerRecord(const QString& path) : file_(path) {}

    const QString& path() const { return file_.path(); }

    // The statistics and money as recorded, brought up to date with the file first. A change made to
    // them must be followed by Changed().
    PlayerStatsValues& stats();
    void Changed() {
        dirty_ = true;
        statsChanged_ = true;
    }
    bool dirty() const { return dirty_; }

    // Any other key of the profile's section, as the record holds it. Set changes the record only;
    // Save writes it.
    QString Setting(const QString& key);
    void Set(const QString& key, const QString& value);

    // Writes the statistics and set keys when they hold changes the file does not. Returns whether the
    // file now holds them (true when there was nothing to write).
    bool Save();
    // The next use reads the file again: for when someone is about to write it (the bank dialog).
    void Forget() { loaded_ = false; }

private:
    void refresh();
    bool changedOnDisk() const;
    void remember();
    CIniManager file_;
    IniDocument doc_;
    PlayerStatsValues stats_;
    // Keys set since the last save, put again over a document read afresh.
    QList<std::pair<QString, QString>> setKeys_;
    bool statsChanged_ = false;
    bool loaded_ = false;
    bool dirty_ = false;
    // What the file was when last read or written: a change on disk shows in one of these.
    bool existed_ = false;
    qint64 size_ = -1;
    QDateTime modified_;
};

} // namespace players
