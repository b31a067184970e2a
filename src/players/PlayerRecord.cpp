#include "players/PlayerRecord.h"

#include <QFileInfo>

namespace players {

void PlayerRecord::remember() {
    const QFileInfo info(file_.path());
    existed_ = info.exists();
    size_ = existed_ ? info.size() : -1;
    modified_ = existed_ ? info.fileTime(QFileDevice::FileModificationTime) : QDateTime();
}

bool PlayerRecord::changedOnDisk() const {
    if (!loaded_) return true;
    const QFileInfo info(file_.path());
    return info.exists() != existed_ ||
           (existed_ &&
            (info.size() != size_ || info.fileTime(QFileDevice::FileModificationTime) != modified_));
}

void PlayerRecord::refresh() {
    if (!changedOnDisk()) return;
    doc_ = IniDocument::Load(file_.path());
    stats_ = ReadPlayerStats(doc_);
    loaded_ = true;
    dirty_ = false;
    statsChanged_ = false;
    setKeys_.clear();
    remember();
}

PlayerStatsValues& PlayerRecord::stats() {
    refresh();
    return stats_;
}

QString PlayerRecord::Setting(const QString& key) {
    refresh();
    return doc_.Setting(kSection, key);
}

void PlayerRecord::Set(const QString& key, const QString& value) {
    refresh();
    doc_.Set(kSection, key, value);
    setKeys_.append({key, value});
    dirty_ = true;
}

bool PlayerRecord::Save() {
    if (!dirty_ || !loaded_) return true;
    if (changedOnDisk()) {
        // Someone wrote the file since: their keys stay, ours go over them.
        doc_ = IniDocument::Load(file_.path());
        for (const auto& [key, value] : setKeys_)
            doc_.Set(kSection, key, value);
    }
    if (statsChanged_) WritePlayerStats(doc_, stats_);
    const bool written = file_.Store(doc_);
    if (written) {
        dirty_ = false;
        statsChanged_ = false;
        setKeys_.clear();
        remember();
    }
    return written;
}

} // namespace players
