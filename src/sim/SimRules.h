#pragma once
// The house rules and the shuffle point as plain numbers, read once from the rules in force, so the
// simulation's inner loop tests flags instead of parsing texts or rule enums.

#include "config/RulesAndOptions.h"

#include <QStringList>
#include <cstdint>

namespace sim {

struct SimRules {
    int decks = 6;
    // Cards left at or below which a round starts with a fresh shoe; -1 shuffles before every round.
    int shufflePoint = 0;
    bool splitByRank = false;
    int numSplits = 3; // splits allowed in a round: hands = numSplits + 1 at most
    config::DoubleRule doubleRule = config::DoubleRule::AnyTotal;
    config::PeekRule peekRule = config::PeekRule::AceOrTen;
    bool surrender = false;
    bool doubleAfterSplit = true;
    bool doubleSoft = true;
    bool doubleAnyNumber = false;
    bool hitSoft17 = false;
    bool resplitAces = false;
    bool drawToSplitAce = false;
    bool sixCardWin = false;
    bool playerLosesTie = false;
    bool blackJackAutoWin = false;
    bool insurance = true;
    bool noHoleCard = false;

    // The rules and options as the table reads them: 1 to 8 decks, the shuffle point of the option's
    // text (an unknown text leaves the point at 0, a shoe dealt to its end, as at the table). Side bets
    // are not simulated.
    static SimRules FromValues(const config::RulesAndOptions& values);
};

// The shuffle point of an option text for a shoe of the given decks, as the table computes it; 0 for a
// text it does not know.
int ShufflePointOf(const QString& text, int decks);
// The option texts the table knows, in the dialog's order.
QStringList ShufflePointTexts();

} // namespace sim
