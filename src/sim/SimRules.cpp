/*
 * Converts the rules and options into SimRules once, clamping counts to the ranges the simulator
 * takes. A single table turns the shuffle-point option text into a number of cards.
 */
#include "sim/SimRules.h"

#include "common/Vb.h"

#include <algorithm>

namespace sim {

namespace {

// divisor > 0: the point is the shoe's cards divided by divisor; divisor 0: the point is `fixed`,
// where -1 shuffles before every round.
struct Row {
    const char* text;
    int divisor; // 0: fixed point
    int fixed;
};
constexpr Row kRows[] = {
    {"After Every Round", 0, -1},  {"1/2 Cards Remaining", 2, 0}, {"1/3 Cards Remaining", 3, 0},
    {"1/4 Cards Remaining", 4, 0}, {"1/6 Cards Remaining", 6, 0}, {"1/8 Cards Remaining", 8, 0},
    {"0 Cards Remaining", 0, 0},
};

} // namespace

QStringList ShufflePointTexts() {
    QStringList texts;
    for (const Row& row : kRows)
        texts << QString::fromLatin1(row.text);
    return texts;
}

int ShufflePointOf(const QString& text, int decks) {
    for (const Row& row : kRows) {
        if (text != QLatin1String(row.text)) continue;
        // Example: 6 decks at "1/3 Cards Remaining" give 312 / 3 = 104 cards.
        return row.divisor == 0 ? row.fixed : vb::CInt(decks * 52.0 / row.divisor);
    }
    return 0;
}

SimRules SimRules::FromValues(const config::RulesAndOptions& v) {
    SimRules r;
    // Decks are clamped before the shuffle point is computed, so the point is that of the shoe
    // actually built.
    r.decks = std::clamp<int>(v.NumDecks, 1, 8);
    r.shufflePoint = ShufflePointOf(v.ShufflePointText, r.decks);
    r.splitByRank = v.splitRule() == config::SplitRule::ByRank;
    r.numSplits = std::clamp<int>(v.NumSplits, 0, 7);
    r.doubleRule = v.doubleRule();
    r.peekRule = v.peekRule();
    r.surrender = v.surrenderRule() == config::SurrenderRule::Allowed;
    r.doubleAfterSplit = v.DoubleDownAfterSplit != 0;
    r.doubleSoft = v.DoubleDownSoft != 0;
    r.doubleAnyNumber = v.DoubleDownAnyNumber != 0;
    r.hitSoft17 = v.HitSoft17 != 0;
    r.resplitAces = v.ResplitAces != 0;
    r.drawToSplitAce = v.DrawToSplitAce != 0;
    r.sixCardWin = v.SixCardPlayerWin != 0;
    r.playerLosesTie = v.PlayerLosesTie != 0;
    r.blackJackAutoWin = v.PlayerBlackJackAutoWin != 0;
    r.insurance = v.Insurance != 0;
    r.noHoleCard = v.NoHoleCard != 0;
    return r;
}

} // namespace sim
