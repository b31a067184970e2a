#pragma once
// A strategy file's advice for every hand the simulator can meet, asked once through AdviseMove and
// kept as a table of moves indexed by the hand's kind and key, the dealer's up-card and which of the
// conditional moves are possible, so a decision is one array read.

#include "sim/Engine.h"
#include "training/strategy/StrategyTables.h"

#include <cstdint>

namespace sim {

// How the advice classifies a hand (PlaySituation::Classify) in numbers: the table it is looked up in
// and its key there (soft total, pair card value, hard total).
struct HandKey {
    StrategyKind kind = StrategyKind::Hard;
    int key = 0;
};

inline HandKey ClassifyHand(const SimHand& h, bool pairsByValue) {
    if (h.count == 2 && ValueOf(h.ranks[0]) == ValueOf(h.ranks[1]) &&
        (h.ranks[0] == h.ranks[1] || pairsByValue))
        return {StrategyKind::Pairs, ValueOf(h.ranks[0])};
    if (h.aces && h.soft() <= 21) return {StrategyKind::Soft, h.soft()};
    return {StrategyKind::Hard, h.hard};
}

inline int PossibleMask(const Situation& s) {
    return (s.canDouble ? 1 : 0) | (s.canSplit ? 2 : 0) | (s.canSurrender ? 4 : 0);
}

class CompiledStrategy {
public:
    static constexpr int kKeys = 32;

    CompiledStrategy() = default;
    // pairsByValue: the house rules split any two ten-valued cards.
    CompiledStrategy(const StrategyTables& tables, bool pairsByValue);

    bool pairsByValue() const { return pairsByValue_; }
    Move lookup(HandKey key, int up, int possible) const {
        const int k = key.key < kKeys ? key.key : kKeys - 1;
        return static_cast<Move>(moves_[static_cast<int>(key.kind)][k][up][possible]);
    }
    Move decide(const Situation& s) const {
        return lookup(ClassifyHand(*s.hand, pairsByValue_), s.up, PossibleMask(s));
    }

private:
    uint8_t moves_[3][kKeys][11][8] = {};
    bool pairsByValue_ = false;
};

} // namespace sim
