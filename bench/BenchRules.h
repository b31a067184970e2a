#pragma once
// The game both table benchmarks play: a six-deck shoe dealt to a quarter left, limits 5 to 100 000, the
// usual rules (split to four hands, double any two cards and after splits, peek, late surrender,
// resplit aces, insurance) and Super Sevens on offer.

#include "settings/Settings.h"

#include <QString>

inline void UseBenchRules(Settings& s) {
    s.NumDecks = 6;
    s.TableMin = 5;
    s.TableMax = 100000;
    s.BetIncrement = 5;
    s.ShufflePointText = QStringLiteral("1/4 Cards Remaining");
    s.SplitBase = 1;
    s.NumSplits = 3;
    s.DoubleDown = 1;
    s.DealerPeeks = 1;
    s.Surrender = 2;
    s.Sidebet = 1;
    s.DoubleDownAfterSplit = 1;
    s.DoubleDownSoft = 1;
    s.ResplitAces = 1;
    s.Insurance = 1;
}
