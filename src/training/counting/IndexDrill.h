#pragma once
// The index drill: each index play of a set comes up with a true count near its number (two below to two
// above, the number itself included), in random order; the player answers with a move.

#include "training/counting/IndexPlays.h"

#include <QList>

class RandomSource;

namespace counting {

struct IndexQuestion {
    int play = 0; // position in IndexSet::plays
    int trueCount = 0;
};

// One question per play, shuffled; empty for an empty set.
QList<IndexQuestion> MakeIndexQuestions(const IndexSet& set, RandomSource& random);

} // namespace counting
