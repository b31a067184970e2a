#pragma once
// The expected value of every move of one decision at the table, for the cards the player has not seen
// (the hole card among them): what the odds panel, the cost of a mistake and `feltmore-sim odds` show.
// The values are per unit of the hand's bet, each later decision played at its best, split hands valued
// as the exact analysis values them. After the dealer has peeked the values are those the player faces
// (no dealer blackjack); when a blackjack could still be under a hole card it takes the original bet.

#include "analysis/GameRules.h"
#include "analysis/Shoe.h"
#include "training/strategy/PlaySituation.h"

#include <QString>
#include <optional>
#include <vector>

namespace analysis {

struct OddsQuestion {
    std::vector<int> hand;    // the hand's card values, 1 (Ace) .. 10
    bool sameRankTens = true; // a pair of ten-valued cards is of one rank
    int up = 10;              // the dealer's up-card
    Counts unseen{};          // every card the player has not seen: the shoe, the hole card, burnt cards
    bool splitHand = false;   // the hand came from a split
    bool splitAces = false;   // ... of Aces
    int hands = 1;            // the hands of the round now
    bool insuranceOffered = false;
};

struct MoveOdds {
    std::optional<double> stand, hit, dbl, split, surrender;
    // The insurance bet's own value (half the hand's bet at 2 to 1), per unit of the hand's bet.
    std::optional<double> insurance;
    Move best = Move::Stand;

    std::optional<double> value(Move move) const;
    // What choosing `move` costs against the best move, per unit of the hand's bet (0 for the best, nullopt
    // for a move not valued).
    std::optional<double> cost(Move move) const;
};

// The cards of `decks` decks less the seen ones; nullopt when more of a value are seen than there are.
std::optional<Counts> UnseenCards(int decks, const std::vector<int>& seenValues);

// nullopt when the question is impossible (a hand of no cards, an up-card or counts out of range, a
// hand or up-card the unseen cards leave no room for).
std::optional<MoveOdds> ComputeOdds(const GameRules& rules, const OddsQuestion& question);

// "stand", "hit", "double", "split", "surrender": the keys of the odds' JSON.
QString MoveKey(Move move);

} // namespace analysis
