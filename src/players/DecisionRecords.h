#pragma once
// A player's lifetime decision accuracy, kept in the profile (section "Gambler") beside the statistics:
// the moves held against the strategy in training mode, and those that matched it. Two keys of their own,
// so a reader that does not know them passes them by and a profile without them reads as no moves yet.

#include "files/CIniManager.h"
#include "players/PlayerRecord.h"

#include <QString>
#include <cstdint>

namespace players {

inline const QString kStrategyMovesKey = QStringLiteral("StrategyMoves");
inline const QString kStrategyMatchedKey = QStringLiteral("StrategyMatched");

struct DecisionCounts {
    int32_t moves = 0;
    int32_t matched = 0;
};

// Values that are not whole numbers, negative, or more matched than made read as none.
DecisionCounts ReadDecisions(PlayerRecord& profile);
DecisionCounts ReadDecisions(const CIniManager& file);
// One more move of the player, through the record the table writes at the end of the round.
void AddDecision(PlayerRecord& profile, bool matched);
// "90 % (18 of 20)"; "-" before the first move.
QString AccuracyText(const DecisionCounts& counts);

} // namespace players
