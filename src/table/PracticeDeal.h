#pragma once
// Practice rounds at the table: the player's first two cards are dealt to the kind of hand asked for
// (hard totals, soft hands, pairs, or the hands the player's mistake record says are the weakest) from a
// practice shoe of the game's deck count, so the real shoe and its count are not touched. The money of a
// practice round is play money: the table puts the money at the table, the bank, the stake and the
// statistics back as they were when the round ends.

#include "players/MistakeRecord.h"

#include <QList>
#include <QString>
#include <optional>

class RandomSource;

namespace practice {

enum class Mode { Off, Hard, Soft, Pairs, Weakest };

// "Hard totals", "Soft hands", "Pairs", "My weakest hands"; "Off".
QString ModeCaption(Mode mode);

// The cards to deal, by name as the shoe names them ("Ace", "2".."10", "Jack", "Queen", "King").
struct StartCards {
    QString first, second;
    QString up; // empty: the dealer's up-card comes at random from the practice shoe
};

// Two cards for a cell of the strategy tables (and its up-card when withUp); nullopt for a cell no two
// cards reach (soft 12 is a pair of aces, soft 21 a blackjack).
std::optional<StartCards> CardsFor(const players::MistakeCell& cell, RandomSource& random, bool withUp);

// The start of a practice round for the mode. Weakest picks one of `weakest` (the player's weakest cells,
// with their up-cards); without any it picks a hand of any kind. Off gives nullopt.
std::optional<StartCards> Pick(Mode mode, RandomSource& random, const QList<players::MistakeCell>& weakest);

// How many of the weakest cells a practice round chooses among.
inline constexpr int kWeakestCells = 10;

} // namespace practice
