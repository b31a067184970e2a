#include "players/PlayerRecord.h"

#include <QFileInfo>

namespace players {

void PlayerRecord::remember() {
    const QFileInfo info(file_.path());
    existed_ = info.exists();
    size_ = existed_ ? info.size() : -1;
    modified_ = existed_ ? info.fileTime(QFileDevice::FileModificationTime) : QDateTime();
}

void PlayerRecord::refresh() {
    const QFileInfo info(file_.path());
    const bool changedOnDisk =
        !loaded_ || info.exists() != existed_ ||
        (existed_ && (info.size() != size_ || info.fileTime(QFileDevice::FileModificationTime) != modified_));
    if (!changedOnDisk) return;
    doc_ = IniDocument::Load(file_.path());
    stats_ = ReadPlayerStats(doc_);
    loaded_ = true;
    remember();
}

PlayerStatsValues& PlayerRecord::stats() {
    refresh();
    return stats_;
}

bool PlayerRecord::Save() {
    if (!dirty_ || !loaded_) return true;
    WritePlayerStats(doc_, stats_);
    const bool written = file_.Store(doc_);
    if (written) {
        dirty_ = false;
        remember();
    }
    return written;
}

} // namespace players
