#pragma once
// What the trainer says before a move rather than after it: the hint of the strategy's move for the hand
// being played, its line in the play-error log, and what a move other than the strategy's costs.

#include "training/strategy/PlaySituation.h"
#include "training/strategy/StrategyTables.h"

#include <QString>

namespace advice {

// The advice box's hint: the strategy's move for the situation as the advisor would state it, with the
// reason it gives; "" when the strategy gives no move (a cell that holds none of the codes).
QString HintText(const PlaySituation& situation, const StrategyAdvice& a, const StrategyTables& tables);

// "Player 10 6  vs Dealer's 7     Hint: Hit.\n": a hint as the play-error log records it.
QString HintLogLine(const PlaySituation& situation, const QString& recommended);

// "Standing", "Hitting", "Doubling Down", "Splitting", "Surrendering".
QString MoveGerund(Move move);

// What playing `played` instead of the strategy's move costs, per unit of the hand's bet, as the refusal
// and the log say it: "Hitting here costs 4.1 % of your bet." A cost that rounds to nothing says the move
// is as good for the cards left; a gain, that the count favours it.
QString CostText(Move played, double cost);

} // namespace advice
