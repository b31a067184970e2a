#pragma once
// Index plays for the advisor and the index drills: a counting player leaves basic strategy for some
// hands once the true count reaches a number ("16v10:0:S": stand on hard 16 against a ten at a true count
// of 0 or more, hit below). The files are the simulator's index files (.IDX), keyed settings files:
//     [Index Plays]
//     Insurance=3
//     1=16v10:0:S
// A hand is a hard total ("16"), a soft hand ("A7" = soft 18) or a pair ("TT", "88", "AA"); the up-card
// 2..9, T or A. Below the number the hand is played the other way: a stand hits, a hit stands, and a
// double, split or surrender is played as the strategy plays the hand without that move; a fourth field
// names that move instead. Surrender is decided first (by its index where the hand has one), then the
// hand's other index, as the simulator's counting player decides.

#include "training/strategy/PlaySituation.h"

#include <QList>
#include <QString>
#include <optional>

namespace counting {

struct IndexPlay {
    StrategyKind kind = StrategyKind::Hard;
    int key = 0; // hard total, soft total, or the pair's card value (1 = Aces)
    int up = 0;  // 1 = Ace .. 10
    int count = 0;
    Move atOrAbove = Move::Stand;
    std::optional<Move> below; // nullopt: the other way, as above
    QString text;              // as written ("16v10:0:S")
};

struct IndexSet {
    QList<IndexPlay> plays;
    std::optional<int> insuranceAt;
    bool empty() const { return plays.isEmpty(); }
    // The hand's surrender index (surrender true) or its other index; null when it has none.
    const IndexPlay* Find(StrategyKind kind, int key, int up, bool surrender) const;
};

// One play ("16v10:0:S", "A8v6:1:D", "TTv5:5:P", "13v2:-1:S:H"): "" when it reads, else what is wrong.
QString ParseIndexPlay(const QString& text, IndexPlay& play);
// Reads an index file: "" when read, else the fault naming the file and the key. A missing file is a
// fault too; the caller decides whether to go on without indices.
QString ReadIndexFile(const QString& path, IndexSet& set);

struct IndexAdvice {
    std::optional<Move> move;        // the move by the count (nullopt: a cell that names no move)
    const IndexPlay* play = nullptr; // the index that decided it, when one did
    bool reached = false;            // the true count is at or above that index
    StrategyAdvice basic;            // what basic strategy alone says
};

// The move for the situation at a true count: the index plays where the hand has one, else the strategy.
IndexAdvice AdviseByCount(const PlaySituation& situation, const StrategyTables& tables, const IndexSet& set,
                          int trueCount);

// "+4", "0", "-1".
QString SignedCount(int count);
// The advisor's sentence for a move an index decided:
// "At a true count of +4 or more (now +5) stand on 16 against a 10."
// "Below a true count of +4 (now +2) hit 16 against a 10."
QString IndexSentence(const IndexPlay& play, bool reached, Move move, int trueCount);
// "16", "soft 18", "a pair of 10's", "a pair of Aces".
QString HandWords(StrategyKind kind, int key);
// "16v10", "A7v6", "TTvA": the hand and up-card as index files write them.
QString HandCode(StrategyKind kind, int key, int up);

} // namespace counting
