#pragma once
// What a player gets wrong, cell by cell of the strategy tables: every judged decision (at the table in
// training or logging mode, in practice rounds, in the drills) adds an attempt to the cell of its hand and
// up-card, and a wrong one an error. Kept in <name>.MIS beside the profile, a keyed settings file with the
// sections "Hard", "Soft" and "Pairs" and the cell index 1..100 as key (the layout of a strategy file):
//     16=attempts,errors,recent,day
// `recent` is the errors weighted by recency: it halves every kHalfLifeDays days, each error adds 1 and a
// right answer takes a fifth off, so a hand once missed and since played right drops down the list.
// `day` is the day `recent` was last brought up to date (days since 1970-01-01).
//
// Each change is one atomic rewrite through CIniManager; a missing or damaged file reads as an empty
// record, and a profile without one works as before.

#include "training/strategy/StrategyTables.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace players {

inline constexpr double kHalfLifeDays = 14.0;

struct MistakeCell {
    StrategyKind kind = StrategyKind::Hard;
    int row = 0;    // 1..10 as in the strategy tables
    int column = 0; // 1..10: up-cards 2..9, ten, Ace
    int index() const { return StrategyTables::CellIndex(row, column); }
    bool operator==(const MistakeCell&) const = default;
};

struct MistakeTally {
    int attempts = 0;
    int errors = 0;
    double recent = 0.0;
    qint64 day = 0;
    // `recent` as it stands on `today`.
    double RecentOn(qint64 today) const;
    // errors / attempts; 0 without attempts.
    double ErrorRate() const { return attempts > 0 ? double(errors) / attempts : 0.0; }
};

// The cell of a decision: the table the strategy looked in and the hand's row there; nullopt for hands
// without a row (hard 18 and up, hard below 8, soft below 12) or an up-card without a column.
std::optional<MistakeCell> CellOf(StrategyKind kind, int key, int upValue);

// <folder>/<name>.MIS for <folder>/<name>.GAM (an existing file of that name in another case is the one).
QString MistakesPathForProfile(const QString& profilePath);

// The day number `day` in the file uses.
qint64 DayNumber(const QDate& date);

class MistakeRecord {
public:
    // A missing or unreadable file is an empty record; a line that does not read is passed over.
    static MistakeRecord Read(const QString& path);

    MistakeTally Tally(const MistakeCell& cell) const;
    // Every cell with at least one attempt.
    QList<QPair<MistakeCell, MistakeTally>> Cells() const;
    bool empty() const { return cells_.isEmpty(); }

    // Puts a cell's tally as it stands (replacing any).
    void Set(const MistakeCell& cell, const MistakeTally& tally);
    // The in-memory change of one judged decision.
    void Add(const MistakeCell& cell, bool wrong, qint64 today);

    // The cells with errors, most recent errors first (ties: more errors, then more attempts), at most n;
    // only cells of `kinds` when given.
    QList<MistakeCell> Weakest(int n, qint64 today, const QList<StrategyKind>& kinds = {}) const;

private:
    QList<QPair<MistakeCell, MistakeTally>> cells_;
};

// Reads the file, adds the decision and writes it back in one atomic rewrite. False when it could not be
// written (the player's play goes on; the record just misses the decision).
bool RecordDecision(const QString& path, const MistakeCell& cell, bool wrong,
                    qint64 today = DayNumber(QDate::currentDate()));

// Sentences the Bank & Players dialog adds to its reset texts: the reset clears this record too.
QString MistakeResetToolTipNote();
QString MistakeResetQuestionNote();

} // namespace players
