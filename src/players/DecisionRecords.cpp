/*
 * Reads, grows and formats the two decision counts of a profile. Both readers, one for the live
 * record and one for a file on disk, go through the same check, so a damaged pair in either place
 * reads as no moves yet.
 */
#include "players/DecisionRecords.h"

#include <cmath>

namespace players {

namespace {

// Both values must parse as whole numbers and keep 0 <= matched <= moves, or the whole pair is
// dropped, so one bad key never leaves a lopsided record.
DecisionCounts Checked(const QString& movesText, const QString& matchedText) {
    bool okMoves = false, okMatched = false;
    DecisionCounts c;
    c.moves = movesText.trimmed().toInt(&okMoves);
    c.matched = matchedText.trimmed().toInt(&okMatched);
    if (!okMoves || !okMatched || c.moves < 0 || c.matched < 0 || c.matched > c.moves) return {};
    return c;
}

} // namespace

DecisionCounts ReadDecisions(PlayerRecord& profile) {
    return Checked(profile.Setting(kStrategyMovesKey), profile.Setting(kStrategyMatchedKey));
}

DecisionCounts ReadDecisions(const CIniManager& file) {
    return Checked(file.GetSetting(kSection, kStrategyMovesKey),
                   file.GetSetting(kSection, kStrategyMatchedKey));
}

void AddDecision(PlayerRecord& profile, bool matched) {
    // A damaged pair reads as zero here, so counting restarts at 1 move. Only the keys are set;
    // writing them is left to whoever holds the record.
    DecisionCounts c = ReadDecisions(profile);
    // Near the top of the range the record stops growing rather than wrap.
    if (c.moves == INT32_MAX) return;
    ++c.moves;
    if (matched) ++c.matched;
    profile.Set(kStrategyMovesKey, QString::number(c.moves));
    profile.Set(kStrategyMatchedKey, QString::number(c.matched));
}

QString AccuracyText(const DecisionCounts& c) {
    if (c.moves <= 0) return QStringLiteral("-");
    // Rounded down: 19 of 20 gives 95 and 199 of 200 gives 99, so 100 shows only when every move
    // matched.
    const int percent = static_cast<int>(std::floor(100.0 * c.matched / c.moves));
    return QStringLiteral("%1 % (%2 of %3)").arg(percent).arg(c.matched).arg(c.moves);
}

} // namespace players
