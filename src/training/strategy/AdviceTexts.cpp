/*
 * Writes the advisor's message for a move that differs from the strategy: a headline naming the
 * right move, an explanation, and the joined text shown. ExplainWrongMove sends the advice to the
 * soft, pair or hard builder according to the table it came from. Each builder picks texts by the
 * recommended letter and by the up-card's band from BandOf; the pair and hard builders also scan
 * whole rows of the strategy tables. When no specific text applies and the advice names a move,
 * the builders fall back to ReasonFor. MoveName, ErrorLabelWord and the two log-line functions
 * turn moves and hands into the words of the error and test logs.
 */
#include "training/strategy/AdviceTexts.h"

#include "training/strategy/AdviceReasons.h"

namespace advice {

namespace {

// The same sentence ReasonFor ends on for surrender, used here whenever the recommended letter is
// R.
const QString kSurrenderWhy =
    QStringLiteral("You have little chance of winning the hand so you might as well take advantage of this "
                   "House Rule.");

bool HasAce(const PlaySituation& s) {
    // Matches on the card name "Ace", so any hand holding an Ace counts, whatever its total now
    // is.
    for (const PlayCard& c : s.cards)
        if (c.name == QLatin1String("Ace")) return true;
    return false;
}

// The cell of a table as the advisor reads it: an empty cell is a stand.
QString CellAt(const StrategyTables& t, StrategyKind kind, int row, int column) {
    // An empty cell reads as a stand, so the row scans below treat blank cells like stand cells.
    const QString& cell = t.Cell(kind, row, column);
    return cell.isEmpty() ? movecode::Stand : cell;
}

bool IsSplitCode(const QString& code) {
    // Split and double cells are two-letter codes, and either second letter counts.
    return code == QLatin1String("Ps") || code == QLatin1String("Ph");
}
bool IsDoubleCode(const QString& code) {
    return code == QLatin1String("Ds") || code == QLatin1String("Dh");
}

// Whether the cells of one row, up-card columns from..to, all (or none) pass a test.
template <typename Test>
bool AllCells(const StrategyTables& t, StrategyKind kind, int row, int from, int to, Test test) {
    // Both ends of the column range are included; an empty range, with from above to, passes both
    // AllCells and NoCell.
    for (int c = from; c <= to; ++c)
        if (!test(CellAt(t, kind, row, c))) return false;
    return true;
}
template <typename Test>
bool NoCell(const StrategyTables& t, StrategyKind kind, int row, int from, int to, Test test) {
    for (int c = from; c <= to; ++c)
        if (test(CellAt(t, kind, row, c))) return false;
    return true;
}

// The headline, and the explanation after the separator when there is one.
QString Joined(const QString& headline, const QString& separator, const QString& explanation) {
    return explanation.isEmpty() ? headline : headline + separator + explanation;
}

QString Letter(const StrategyAdvice& a) {
    // Advice that names no move shows its raw table code, which then matches none of the
    // single-letter tests below.
    return a.move ? MoveLetter(*a.move) : a.code;
}

WrongMoveText Soft(const PlaySituation& s, const StrategyAdvice& a, Move played) {
    WrongMoveText out;
    const QString total = QString::number(s.softTotal);
    const QString up = WithArticle(s.up.name);
    const QString rec = Letter(a);
    const UpBand band = BandOf(s.up.value);
    // The headline follows only the recommended letter; a letter outside S, H, D and R leaves it
    // empty.
    if (rec == QLatin1String("S"))
        out.headline = QStringLiteral("You should Stand on a Soft %1 with %2 showing.").arg(total, up);
    else if (rec == QLatin1String("H"))
        out.headline = QStringLiteral("You should Hit on a Soft %1 with %2 showing.").arg(total, up);
    else if (rec == QLatin1String("D"))
        out.headline = QStringLiteral("You should Double Down on a Soft %1 with %2 showing.").arg(total, up);
    else if (rec == QLatin1String("R"))
        out.headline = QStringLiteral("You should Surrender on a Soft %1 with %2 showing.").arg(total, up);

    // Doubling a soft hand the strategy stands on, against a 2 to 6, gets its own warning.
    if (rec == QLatin1String("S") && s.up.value >= 2 && s.up.value <= 6 && played == Move::Double)
        out.explanation = QStringLiteral("Even though the dealer has a Bust card, you have a good hand and "
                                         "taking another card could mess it up.");
    // A hit or double against 2 to 6 is explained by the band. Against a strong card the fallback
    // below writes the reason.
    if (rec == QLatin1String("H") || rec == QLatin1String("D")) {
        if (band == UpBand::Fair)
            out.explanation = QStringLiteral("The Dealer has a fair chance of busting and your hand can't be "
                                             "hurt by taking another card.");
        else if (band == UpBand::Good)
            out.explanation = QStringLiteral("The Dealer has a good chance of busting and your hand can't be "
                                             "hurt by taking another card.");
    }
    // Surrender replaces any text set above, and ReasonFor fills only what is still empty.
    if (rec == QLatin1String("R")) out.explanation = kSurrenderWhy;
    if (out.explanation.isEmpty() && a.move)
        out.explanation = ReasonFor(s, StrategyKind::Soft, *a.move, played);
    out.shown = Joined(out.headline, QStringLiteral("\n"), out.explanation);
    return out;
}

WrongMoveText Pair(const PlaySituation& s, const StrategyAdvice& a, Move played, const StrategyTables& t) {
    WrongMoveText out;
    // A situation with no cards gives an empty card name and value 0, which reaches the general
    // branch below.
    const QString card = s.cards.isEmpty() ? QString() : s.cards.first().name;
    const int value = s.cards.isEmpty() ? 0 : s.cards.first().value;
    const QString up = WithArticle(s.up.name);
    const QString rec = Letter(a);
    const UpBand band = BandOf(s.up.value);
    // When the strategy's preferred move is refused, the Aces and 8s text says "normally" instead
    // of "Always".
    const bool moveRefused = !a.preferredPossible;

    if (rec == QLatin1String("S")) {
        // A pair of unlike tens is headlined as a total of 20 rather than as a pair.
        out.headline =
            s.unlikeTens
                ? QStringLiteral("You should Stand on 20 with %1 showing.").arg(up)
                : QStringLiteral("You should Stand on a Pair of %1's with %2 showing.").arg(card, up);
    } else if (rec == QLatin1String("H")) {
        out.headline = QStringLiteral("You should Hit a Pair of %1's with %2 showing.").arg(card, up);
    } else if (rec == QLatin1String("D")) {
        out.headline =
            QStringLiteral("You should Double Down on a Pair of %1's with %2 showing.").arg(card, up);
    } else if (rec == QLatin1String("P")) {
        out.headline = QStringLiteral("You should Split a Pair of %1's with %2 showing.").arg(card, up);
    } else if (rec == QLatin1String("R")) {
        out.headline = QStringLiteral("You should Surrender on %1 with %2 showing.")
                           .arg(QString::number(s.hardTotal), up);
        out.explanation = kSurrenderWhy;
    }

    const int row = StrategyTables::PairRow(value);
    const bool split = played == Move::Split;
    // The "always split" text needs every up-card column of the row to hold a split code and the
    // player to have done something else. A row that leaves even one column unsplit gets the
    // fallback instead.
    if (value == 1 || value == 8) {
        const QString what = value == 1 ? QStringLiteral("Aces") : QStringLiteral("8's");
        if (!split && AllCells(t, StrategyKind::Pairs, row, 1, 10, IsSplitCode)) {
            out.explanation =
                moveRefused
                    ? QStringLiteral("You'd normally split this pair of %1 regardless of what the dealer is "
                                     "showing.")
                          .arg(what)
                    : QStringLiteral("You should Always split a pair of %1 regardless of what the dealer is "
                                     "showing.")
                          .arg(what);
        }
    } else if (value == 10) {
        // The "never split" text for 10s, and for 5s below, needs a split played and no split code
        // in any column.
        if (split && NoCell(t, StrategyKind::Pairs, row, 1, 10, IsSplitCode))
            out.explanation = QStringLiteral("You should never split a pair of 10's or Face Cards because a "
                                             "total of 20 is better.");
    } else if (value == 5) {
        // The trailing newline separates this text from the double-down text appended next when
        // both apply.
        if (split && NoCell(t, StrategyKind::Pairs, row, 1, 10, IsSplitCode))
            out.explanation = QStringLiteral(
                "You should never split a pair of 5's because a total of 10 is a better bet.\n");
        // Up-cards 2 to 8 are columns 1 to 7; the ten and the Ace are columns 9 and 10.
        if (played == Move::Double && NoCell(t, StrategyKind::Pairs, row, 9, 10, IsDoubleCode) &&
            AllCells(t, StrategyKind::Pairs, row, 1, 7, IsDoubleCode))
            out.explanation +=
                QStringLiteral("You should Double Down a pair of fives on everything but a 10 or Ace.");
    } else if (rec == QLatin1String("P")) {
        // Only pairs other than Aces, 8s, 10s and 5s reach here. When they should be split, a
        // strong up-card is explained as defensive splitting and 2 to 6 as offensive.
        if (band == UpBand::Strong)
            out.explanation +=
                QStringLiteral("The Dealer has a Strong Card so Splitting this pair could help "
                               "minimize your losses.  This is known as Defensive Splitting.");
        else if (band == UpBand::Fair)
            out.explanation +=
                QStringLiteral("The Dealer has a fair chance of busting so splitting this pair "
                               "could double your winnings. This is known as Offensive "
                               "Splitting.");
        else
            out.explanation +=
                QStringLiteral("The Dealer has a good chance of busting so splitting this pair "
                               "could double your winnings. This is known as Offensive "
                               "Splitting.");
    }
    // Text that is only whitespace counts as empty here.
    if (out.explanation.trimmed().isEmpty() && a.move)
        out.explanation = ReasonFor(s, StrategyKind::Pairs, *a.move, played);
    // Unlike the soft and hard messages, a pair's shown text also ends in a newline when it has an
    // explanation.
    out.shown = out.explanation.isEmpty()
                    ? out.headline
                    : out.headline + QLatin1Char('\n') + out.explanation + QLatin1Char('\n');
    return out;
}

WrongMoveText Hard(const PlaySituation& s, const StrategyAdvice& a, Move played, const StrategyTables& t) {
    WrongMoveText out;
    // Any Ace among the cards adds " a Hard" to the texts below, so an Ace, 6 and King read "a
    // Hard 17".
    const QString hard = HasAce(s) ? QStringLiteral(" a Hard") : QString();
    const int total = s.hardTotal;
    const QString up = WithArticle(s.up.name);
    const QString rec = Letter(a);
    const UpBand band = BandOf(s.up.value);

    // The range texts come first; the letter branches below either append to them or replace them.
    if (total >= 18 && total <= 21) {
        out.explanation = QStringLiteral("You should always stand on%1 18 to 21.").arg(hard);
    } else if (total == 17) {
        // The 17 text needs every column of the hard 17 row to read S, with blanks counting as S
        // through CellAt.
        if (AllCells(t, StrategyKind::Hard, StrategyTables::HardRow(17), 1, 10,
                     [](const QString& c) { return c == QLatin1String("S"); }))
            out.explanation = QStringLiteral("Always Stand on%1 17 to 21.").arg(hard);
    } else if (total < 8) {
        // "Never stand on 11 or less" is said for totals under 8 only when no column in the rows
        // for 8 to 11 reads S.
        bool stands = false;
        for (int low = 8; low <= 11; ++low)
            if (!NoCell(t, StrategyKind::Hard, StrategyTables::HardRow(low), 1, 10,
                        [](const QString& c) { return c == QLatin1String("S"); }))
                stands = true;
        if (!stands) out.explanation = QStringLiteral("You should never stand on%1 11 or Less.").arg(hard);
    }

    // Shared tail of each headline, such as " 16 with a 10 showing." or " a Hard 17 with an Ace
    // showing.".
    const QString on = QStringLiteral("%1 %2 with %3 showing.").arg(hard, QString::number(total), up);
    const QString usually11 =
        QStringLiteral("You usually Double Down on%1 11 unless the Dealer is showing an Ace.").arg(hard);
    const QString usually10 =
        QStringLiteral("You usually Double Down on%1 10 unless the Dealer is showing a 10 or Ace.").arg(hard);
    if (rec == QLatin1String("S")) {
        out.headline = QStringLiteral("You should stand on") + on;
        // Band texts start with a space so they can follow a range text; the space is removed
        // below when they stand alone.
        if (band == UpBand::Fair)
            out.explanation +=
                QStringLiteral(" The Dealer has a fair chance of busting and you might bust if you "
                               "take another card.");
        else if (band == UpBand::Good)
            out.explanation +=
                QStringLiteral(" The Dealer has a good chance of busting and you might bust if you "
                               "take another card.");
    } else if (rec == QLatin1String("H")) {
        out.headline = QStringLiteral("You should hit on") + on;
        // Both the strong-card text and the 10 or 11 double rule replace any range text set above.
        if (played != Move::Double) {
            if (band == UpBand::Strong)
                out.explanation = QStringLiteral("The Dealer has a Strong card so hitting will increase your "
                                                 "chance of winning the hand.");
        } else if (total == 11) {
            out.explanation = usually11;
        } else if (total == 10) {
            out.explanation = usually10;
        }
    } else if (rec == QLatin1String("D")) {
        // A double recommended for a hand of more than two cards returns at once, with allowed set
        // and no text.
        if (s.cardCount() != 2) {
            out.allowed = true;
            return out;
        }
        out.headline = QStringLiteral("You should Double Down on") + on;
        if (band == UpBand::Fair)
            out.explanation =
                QStringLiteral("The Dealer has a fair chance of busting and you could double your "
                               "winnings by Doubling Down.");
        else if (band == UpBand::Good)
            out.explanation =
                QStringLiteral("The Dealer has a good chance of busting and you could double your "
                               "winnings by Doubling Down.");
        // Hard 11 and 10 add the usual double rule after the band text.
        if (total == 11) out.explanation += QLatin1Char(' ') + usually11;
        if (total == 10) out.explanation += QLatin1Char(' ') + usually10;
    } else if (rec == QLatin1String("R")) {
        out.headline = QStringLiteral("You should Surrender on") + on;
        out.explanation = kSurrenderWhy;
    } else {
        out.allowed = true;
        return out;
    }
    if (out.explanation.trimmed().isEmpty() && a.move)
        out.explanation = ReasonFor(s, StrategyKind::Hard, *a.move, played);
    // An appended band text starts with a blank; alone it needs none.
    if (out.explanation.startsWith(QLatin1Char(' '))) out.explanation.remove(0, 1);
    // Headline and explanation are joined by a space, as in "You should hit on 16 with a 10
    // showing. The Dealer has a Strong card ...".
    out.shown = Joined(out.headline, QStringLiteral(" "), out.explanation);
    return out;
}

} // namespace

UpBand BandOf(int upValue) {
    // 2 and 3 are Fair, 4 to 6 are Good, and every other value, Ace and 7 to 10 included, is
    // Strong.
    if (upValue == 2 || upValue == 3) return UpBand::Fair;
    if (upValue >= 4 && upValue <= 6) return UpBand::Good;
    return UpBand::Strong;
}

WrongMoveText ExplainWrongMove(const PlaySituation& s, const StrategyAdvice& a, Move played,
                               const StrategyTables& tables) {
    // Hard is handled after the switch, so any kind other than Soft and Pairs gets a hard message.
    switch (a.kind) {
    case StrategyKind::Soft:
        return Soft(s, a, played);
    case StrategyKind::Pairs:
        return Pair(s, a, played, tables);
    case StrategyKind::Hard:
        break;
    }
    return Hard(s, a, played, tables);
}

QString MoveName(const QString& letter) {
    // A letter outside S, D, P, R and H gives an empty string, here and in ErrorLabelWord.
    if (letter == QLatin1String("S")) return QStringLiteral("Stood");
    if (letter == QLatin1String("D")) return QStringLiteral("Doubled");
    if (letter == QLatin1String("P")) return QStringLiteral("Split");
    if (letter == QLatin1String("R")) return QStringLiteral("Surrendered");
    if (letter == QLatin1String("H")) return QStringLiteral("Hit");
    return QString();
}

QString ErrorLabelWord(const QString& letter) {
    if (letter == QLatin1String("S")) return QStringLiteral("Stand");
    if (letter == QLatin1String("D")) return QStringLiteral("Double Down");
    if (letter == QLatin1String("P")) return QStringLiteral("Split");
    if (letter == QLatin1String("R")) return QStringLiteral("Surrender");
    if (letter == QLatin1String("H")) return QStringLiteral("Hit");
    return QString();
}

QString ErrorLogLine(const PlaySituation& s, Move played, const QString& recommended) {
    QString line = QStringLiteral("Player ");
    // Each card name is followed by a space, so cards 10 and 6 read "Player 10 6  vs Dealer's ..."
    // with a double space before "vs".
    for (const PlayCard& c : s.cards)
        line += c.name + QLatin1Char(' ');
    line += QStringLiteral(" vs Dealer's ") + s.up.name + QStringLiteral("     You ") +
            MoveName(MoveLetter(played)) + QStringLiteral(" when you should have ") + MoveName(recommended) +
            QStringLiteral(".\n");
    return line;
}

QString TestLogLine(const PlaySituation& s) {
    QString line = QStringLiteral("P-");
    // Cards are joined by '|' with a trailing one, as in "P-10|6| vs D-7".
    for (const PlayCard& c : s.cards)
        line += c.name + QLatin1Char('|');
    return line + QStringLiteral(" vs D-") + s.up.name;
}

} // namespace advice
