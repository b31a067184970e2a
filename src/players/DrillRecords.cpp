/*
 * Builds a key name for each deck count and reads and writes the best drill times through the
 * player's record. The two drills use the same steps and differ only in the key prefix.
 */
#include "players/DrillRecords.h"

#include "players/PlayerProfile.h"

namespace players {

// Only exactly one deck takes "Deck": 2 gives "CountDownBest2Decks", and 0 or a negative count
// also takes "Decks".
QString CountDownBestKey(int numDecks) {
    return QStringLiteral("CountDownBest%1%2")
        .arg(numDecks)
        .arg(numDecks == 1 ? QStringLiteral("Deck") : QStringLiteral("Decks"));
}

std::optional<qint64> ReadCountDownBest(PlayerRecord& profile, int numDecks) {
    bool ok = false;
    const qint64 ms = profile.Setting(CountDownBestKey(numDecks)).trimmed().toLongLong(&ok);
    // Unparsable text and a zero or negative time both mean no record, so a blank key never counts
    // as an instant best.
    if (!ok || ms <= 0) return std::nullopt;
    return ms;
}

bool WriteCountDownBest(PlayerRecord& profile, int numDecks, qint64 ms) {
    // No comparison is made with the old best; the caller decides. Saving writes the whole record,
    // so any pending changes go out with the time.
    profile.Set(CountDownBestKey(numDecks), QString::number(ms));
    return profile.Save();
}

QString TrueCountBestKey(int numDecks) {
    return QStringLiteral("TrueCountBest%1%2")
        .arg(numDecks)
        .arg(numDecks == 1 ? QStringLiteral("Deck") : QStringLiteral("Decks"));
}

std::optional<qint64> ReadTrueCountBest(PlayerRecord& profile, int numDecks) {
    bool ok = false;
    const qint64 ms = profile.Setting(TrueCountBestKey(numDecks)).trimmed().toLongLong(&ok);
    if (!ok || ms <= 0) return std::nullopt;
    return ms;
}

bool WriteTrueCountBest(PlayerRecord& profile, int numDecks, qint64 ms) {
    profile.Set(TrueCountBestKey(numDecks), QString::number(ms));
    return profile.Save();
}

} // namespace players
