#include "sim/CompiledStrategy.h"

namespace sim {

namespace {

PlayCard CardOfValue(int value) {
    if (value == 1) return {QStringLiteral("Ace"), 1};
    return {QString::number(value), value};
}

} // namespace

CompiledStrategy::CompiledStrategy(const StrategyTables& tables, bool pairsByValue)
    : pairsByValue_(pairsByValue) {
    for (int kind = 0; kind < 3; ++kind) {
        for (int key = 0; key < kKeys; ++key) {
            for (int up = 1; up <= 10; ++up) {
                for (int possible = 0; possible < 8; ++possible) {
                    // The situation as Classify leaves it for such a hand; AdviseMove reads no more.
                    PlaySituation s;
                    s.soft = kind == static_cast<int>(StrategyKind::Soft);
                    s.pair = kind == static_cast<int>(StrategyKind::Pairs);
                    s.hardTotal = key;
                    s.softTotal = s.soft ? key : 0;
                    if (s.pair && key >= 1 && key <= 10) s.cards = {CardOfValue(key), CardOfValue(key)};
                    s.up = CardOfValue(up);
                    s.canDouble = possible & 1;
                    s.canSplit = possible & 2;
                    s.canSurrender = possible & 4;
                    // A cell that names no move (hand-edited) is played as a stand, as an empty one is.
                    const Move move = AdviseMove(s, tables).move.value_or(Move::Stand);
                    moves_[kind][key][up][possible] = static_cast<uint8_t>(move);
                }
            }
        }
    }
}

} // namespace sim
