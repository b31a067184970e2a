#pragma once
// The reason behind a move of the strategy, for the wrong moves the advisor's own explanations leave
// with a headline only: what a player can learn from, in the terms players use (what busts, what the
// dealer's up-card tends to make, what doubling and splitting put at risk).

#include "training/strategy/PlaySituation.h"
#include "training/strategy/StrategyTables.h"

#include <QString>

namespace advice {

// "an" before "Ace" and "8" (and "11", "18"), "a" before every other card name or total.
QString Article(const QString& word);
// "a 7", "an Ace".
QString WithArticle(const QString& word);

// About how often the dealer busts with the up-card of this value (1 = Ace), in percent: six decks,
// dealer stands on soft 17, after the peek for blackjack.
int DealerBustPercent(int upValue);

// Why `recommended` beats `played` for this hand, read from the table the advice came from. Never empty.
QString ReasonFor(const PlaySituation& situation, StrategyKind kind, Move recommended, Move played);

} // namespace advice
