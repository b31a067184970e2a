#pragma once
// Records of the training drills kept in a player's profile (section "Gambler"): the best time of a
// flash-card count-down through a whole shoe, counted right, per number of decks.

#include "players/PlayerRecord.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace players {

// "CountDownBest1Deck", "CountDownBest6Decks".
QString CountDownBestKey(int numDecks);
// The kept best time in milliseconds; none when missing or not a positive whole number. Through the
// player's record, which the table may hold with changes not yet written.
std::optional<qint64> ReadCountDownBest(PlayerRecord& profile, int numDecks);
// Writes a best time, and with it what else the record holds. Returns whether the profile was written.
bool WriteCountDownBest(PlayerRecord& profile, int numDecks, qint64 ms);

// The true-count drill's best time of a run answered all right, per number of decks:
// "TrueCountBest1Deck", "TrueCountBest6Decks".
QString TrueCountBestKey(int numDecks);
std::optional<qint64> ReadTrueCountBest(PlayerRecord& profile, int numDecks);
bool WriteTrueCountBest(PlayerRecord& profile, int numDecks, qint64 ms);

} // namespace players
