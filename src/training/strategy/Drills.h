#pragma once
// The strategy drill away from the table: every two-card player hand against every dealer up-card, each
// answer held against the strategy, and a five-by-five tally of the player's moves against the
// strategy's. A drill hand is always judged as the only hand of a fresh round, whatever the table is
// doing meanwhile, so a round left open at the table never changes a drill's answer.

#include "config/RulesAndOptions.h"
#include "training/strategy/PlaySituation.h"
#include "training/strategy/StrategyTables.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <array>

namespace drills {

struct DrillCard {
    QString name; // "2".."10", "Ace"
    int value = 0;
    int picture = 0; // card number 1..52: face + 13 * (suit - 1)
};

struct DrillHand {
    DrillCard first, second; // the player's
    DrillCard up;            // the dealer's
};

// A card of value 1 (Ace) to 10 with a random suit; a ten shows a ten or a face card at random.
DrillCard MakeCard(int value, QRandomGenerator& random);

// The 540 hands in drilling order: first cards 2..9 each with second cards from itself up to 10 and
// then the Ace, each against Ace, 2..10; then ten-ten, then Ace-Ace. Ten with Ace is not among them.
QList<DrillHand> CreateTableOrdered(QRandomGenerator& random);

// The hand as the advisor sees it, the only hand of a round, with the moves the house rules allow.
PlaySituation Situation(const DrillHand& hand, const config::RulesAndOptions& rules);

enum class Verdict { Right, Wrong, Logged };

// The three kinds of two-card hand the strategy has a table for.
enum class HandKind { Hard, Soft, Pair };
HandKind KindOf(const PlaySituation& situation);

// The hands of the table whose kind is among kinds (all of them when kinds is empty), in their order.
QList<DrillHand> OfKinds(const QList<DrillHand>& table, const QList<HandKind>& kinds,
                         const config::RulesAndOptions& rules);

struct Check {
    Verdict verdict = Verdict::Right;
    QString drillPlay; // the strategy's move ("S", "H", "D", "P", "R"), or the cell's own text
    QString message;   // training mode: what the message box shows for a wrong move
    QString logLine;   // logging mode: the play-error log line
};

// The drill's judgement of move for the situation. Without a strategy every answer is right; a cell that
// names no move gives nothing to go against and is right too, so no hand can hold the drill up.
Check CheckPlay(const PlaySituation& situation, Move move, const StrategyTables& tables, bool strategyNamed,
                bool loggingMode);

// Moves in the order of the tally's rows and columns: H, S, D, P, R.
int MoveIndex(Move move);

class Score {
public:
    void Dealt(HandKind kind = HandKind::Hard) {
        ++handsDealt_;
        ++kinds_[int(kind)].dealt;
    }
    // An answer: right counts on the diagonal; wrong or logged counts a wrong answer (for the kind of
    // hand too) and the cell of the strategy's move (none when drillPlay is no move).
    void Answer(Move played, Verdict verdict, const QString& drillPlay, HandKind kind = HandKind::Hard);

    int handsDealt() const { return handsDealt_; }
    int wrong() const { return wrong_; }
    int count(Move played, Move strategy) const { return counts_[MoveIndex(played)][MoveIndex(strategy)]; }
    // 100 - wrong / dealt * 100, at least 0, to two decimals rounded half up; 100 before any hand.
    double Accuracy() const;
    // "100.00%", "87.50%", ".00%".
    QString AccuracyText() const;
    // The same figure over the hands of one kind; "-" before a hand of the kind was dealt.
    QString AccuracyText(HandKind kind) const;

private:
    static double Accuracy(int dealt, int wrong);
    struct Tally {
        int dealt = 0;
        int wrong = 0;
    };
    int handsDealt_ = 0;
    int wrong_ = 0;
    std::array<std::array<int, 5>, 5> counts_{};
    std::array<Tally, 3> kinds_{};
};

} // namespace drills
