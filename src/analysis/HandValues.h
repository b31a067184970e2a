#pragma once
// Expected values of the player's moves against one dealer up-card, from the exact composition of the shoe.
//
// Values are kept "unnormalised": the expectation of the result times the indicator that the dealer has no
// blackjack, with every draw taken from all unseen cards (the hole card among them). Dividing by the
// chance of no dealer blackjack gives the value the player sees after the dealer has peeked; comparing
// moves needs no division, because all moves of one hand share that chance. Against a dealer who did not
// peek but holds a hole card, a dealer blackjack takes only the original bet whatever the player did, so
// the same values rank the moves; without a hole card a blackjack takes every bet, which the values then
// carry themselves.
//
// Split hands: each hand is played knowing its own cards and how many pair cards have been taken out by
// splitting; cards drawn to the other split hands count as unseen. The hands are dealt their second card
// in order, a pair card resplits while the rules and the strategy allow it.

#include "analysis/Chart.h"
#include "analysis/DealerOdds.h"
#include "analysis/GameRules.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace analysis {

// The values of the moves of a two-card hand. NaN-free: a move that is not allowed has `can...` false.
struct MoveValues {
    double stand = 0.0;
    double hit = 0.0;
    double dbl = 0.0;
    double split = 0.0;
    double surrender = 0.0;
    bool canDouble = false;
    bool canSplit = false;
    bool canSurrender = false;
    double noBlackjack = 1.0; // chance of no dealer blackjack given the two cards and the up-card
    double Best() const;
};

class UpCardValues {
public:
    // `shoe` is the full shoe without the up-card.
    UpCardValues(const GameRules& rules, const Counts& shoe, int upValue);
    ~UpCardValues();

    // The moves of the first two cards (values 1..10), every later decision played at its best for the
    // cards it holds.
    // `sameRank` says whether two ten-valued cards are of one rank (only such tens split when the rules
    // split by rank).
    MoveValues Optimal(int a, int b, bool sameRank = true);
    // The value of the first two cards played by the chart throughout.
    double ByChart(int a, int b, const ChartColumn& chart, bool sameRank = true);
    // Chance that two ten-valued cards of the first hand are of one rank.
    double SameRankChance() const;

    // The moves of a hand at any decision of a round, every later decision played at its best: `hand`
    // holds its cards (out of the shoe as the first two cards are), `splitHand` says it came from a
    // split (`splitAces`: of Aces), `hands` how many hands the round has now. The moves the rules allow
    // a hand of these cards are marked possible (surrender only on the first two cards of an unsplit
    // hand); `sameRank` as for Optimal.
    MoveValues Decision(const Counts& hand, bool splitHand, bool splitAces, int hands, bool sameRank = true);

    // Chance that the dealer holds a blackjack, given that `removed` is out of the shoe.
    double BlackjackChance(const Counts& removed) const;
    // Whether a blackjack of the dealer takes every bet (no hole card) rather than the original bet only.
    bool BlackjackTakesAll() const { return takesAll_; }

private:
    struct Context;
    double Continue(Context& ctx, Counts& hand, int cards, int hard, bool ace);
    double Stand(const Counts& removed, int total, double wager);
    double Bust(const Counts& removed, double wager) const;
    double SixCards(const Counts& removed, double wager) const;
    double Surrender(const Counts& removed) const;
    double HitFrom(Context& ctx, Counts& hand, int cards, int hard, bool ace);
    double DoubleFrom(Context& ctx, Counts& hand, int cards, int hard, bool ace);
    bool DoubleAllowed(const Context& ctx, int cards, int hard, bool ace) const;
    double SplitValue(int x, const ChartColumn* chart, int hands = 1);
    Context& SplitContext(int x, int extra, const ChartColumn* chart);
    Context& ContextOf(const Counts& extra, bool split, bool splitAces, const ChartColumn* chart);
    const DealerProbs& Dealer(const Counts& removed);

    GameRules rules_;
    Counts shoe_;
    int up_;
    bool peeked_;
    bool takesAll_;
    DealerHands dealer_;
    std::unordered_map<uint64_t, DealerProbs> dealerCache_;
    std::vector<std::unique_ptr<Context>> contexts_;
};

} // namespace analysis
