// feltmore-sim odds: the value of every move of one decision for the cards left in the shoe.

#include "analysis/ExactAnalysis.h"
#include "analysis/MoveOdds.h"
#include "cli/CliOptions.h"
#include "cli/Commands.h"
#include "settings/Settings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdio>

namespace cli {

// Printed as the help text of the odds command.
const char* const kOddsUsage =
    "feltmore-sim odds --hand CARDS --up CARD [--seen CARDS] [--hands N] [options]\n"
    "Prints the expected value per unit of the hand's bet of every move the rules allow the hand against\n"
    "the up-card, for the cards left after the hand, the up-card and the --seen cards are out of the shoe\n"
    "(the hole card unknown), and the move the basic strategy for the rules makes. Cards are A, 2..9, T,\n"
    "J, Q, K (or 10), comma separated. --hands N: the round has N hands now (the hand came from a split).\n";

namespace {

// The value of a card name; 0 when it is none.
int CardValue(const QString& text, QString* rank = nullptr) {
    // Trimming and upper-casing let " k" and "a" parse like "K" and "A".
    const QString t = text.trimmed().toUpper();
    // "10" is reported as rank T, so the hands "10,T" and "T,10" both end up with two equal ranks.
    if (rank) *rank = t == QLatin1String("10") ? QStringLiteral("T") : t;
    // "1" is also taken as an ace.
    if (t == QLatin1String("A") || t == QLatin1String("1")) return 1;
    if (t == QLatin1String("T") || t == QLatin1String("10") || t == QLatin1String("J") ||
        t == QLatin1String("Q") || t == QLatin1String("K"))
        return 10;
    bool ok = false;
    const int v = t.toInt(&ok);
    // Anything else, such as "11" or "X", gives 0, which the caller treats as a bad card.
    return ok && v >= 2 && v <= 9 ? v : 0;
}

// Keeps the face-card names so the table classifies J, Q and K as the cards they are; T and digits
// get their number as the name, so T becomes "10".
PlayCard PlayCardOf(const QString& rank, int value) {
    if (value == 1) return {QStringLiteral("Ace"), 1};
    if (rank == QLatin1String("J")) return {QStringLiteral("Jack"), 10};
    if (rank == QLatin1String("Q")) return {QStringLiteral("Queen"), 10};
    if (rank == QLatin1String("K")) return {QStringLiteral("King"), 10};
    return {QString::number(value), value};
}

// Stops at the first bad card and returns false with values partly filled. SkipEmptyParts turns
// "T,,6" into T,6, and text made only of commas ends with no values, which returns false.
bool ParseCards(const QString& text, std::vector<int>& values, QStringList* ranks) {
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString rank;
        const int v = CardValue(part, &rank);
        if (v == 0) return false;
        values.push_back(v);
        if (ranks) ranks->append(rank);
    }
    return !values.empty();
}

// Rounds to four decimals for the JSON output, so 0.123456 becomes 0.1235.
double Rounded(double v) {
    return std::round(v * 1e4) / 1e4;
}

} // namespace

// The four options of this command are taken out here, and everything else goes to ParseOptions as
// common options.
int RunOdds(const QStringList& arguments) {
    QString handText, upText, seenText, handsText;
    QStringList rest;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        QString* into = a == QLatin1String("--hand")    ? &handText
                        : a == QLatin1String("--up")    ? &upText
                        : a == QLatin1String("--seen")  ? &seenText
                        : a == QLatin1String("--hands") ? &handsText
                                                        : nullptr;
        // An option given as the last argument, with no value after it, is a usage error.
        if (!into) {
            rest << a;
        } else if (i + 1 < arguments.size()) {
            *into = arguments[++i];
        } else {
            std::fprintf(stderr, "feltmore-sim: %s needs a value\n", qPrintable(a));
            return kExitUsage;
        }
    }
    const auto usage = [](const char* message) {
        std::fprintf(stderr, "feltmore-sim: %s\n", message);
        return kExitUsage;
    };
    CommonOptions o;
    if (QString error = ParseOptions(rest, false, o); !error.isEmpty()) return usage(qPrintable(error));

    analysis::OddsQuestion q;
    QStringList ranks;
    if (handText.isEmpty() || !ParseCards(handText, q.hand, &ranks))
        return usage("--hand needs the hand's cards, e.g. --hand T,6");
    std::vector<int> upValue;
    QStringList upRank;
    // --up must name exactly one card, so "T,6" is refused.
    if (upText.isEmpty() || !ParseCards(upText, upValue, &upRank) || upValue.size() != 1)
        return usage("--up needs the dealer's up-card, e.g. --up T");
    q.up = upValue.front();
    std::vector<int> seen;
    if (!seenText.isEmpty() && !ParseCards(seenText, seen, nullptr))
        return usage("--seen needs cards such as 5,5,A");
    if (!handsText.isEmpty()) {
        bool ok = false;
        q.hands = handsText.toInt(&ok);
        if (!ok || q.hands < 1 || q.hands > 4) return usage("--hands needs a number of hands from 1 to 4");
    }
    // A single card is allowed only in a hand that came from a split (--hands 2 to 4), which is
    // waiting for its second card.
    if (q.hand.size() < 2 && q.hands == 1) return usage("--hand needs at least two cards");

    Settings s;
    if (QString error = LoadRules(o, s); !error.isEmpty()) {
        std::fprintf(stderr, "feltmore-sim: %s\n", qPrintable(error));
        return kExitFailed;
    }
    const analysis::GameRules rules = analysis::GameRules::FromValues(s);
    // The cards already out of the shoe are the seen cards, the hand and the up-card; UnseenCards
    // gives nothing when they are more than rules.decks holds.
    std::vector<int> out = seen;
    out.insert(out.end(), q.hand.begin(), q.hand.end());
    out.push_back(q.up);
    const auto unseen = analysis::UnseenCards(rules.decks, out);
    if (!unseen) return usage("the hand, the up-card and the seen cards are more than the shoe holds");
    q.unseen = *unseen;
    q.splitHand = q.hands > 1;
    q.splitAces = q.splitHand && q.hand.front() == 1;
    // True when the two ranks are equal, for example K,K; K,Q is false. It is false for any hand
    // that does not have exactly two cards.
    q.sameRankTens = ranks.size() == 2 && ranks[0] == ranks[1];
    // Insurance is offered only on an ace up, with the first two cards of an unsplit hand, in a
    // game with a hole card.
    q.insuranceOffered = q.up == 1 && q.hand.size() == 2 && !q.splitHand && !rules.noHoleCard;
    const auto odds = analysis::ComputeOdds(rules, q);
    if (!odds) return usage("no cards are left to play with");

    // The basic strategy computed for the rules, asked as the table asks it.
    PlaySituation situation;
    for (int i = 0; i < int(q.hand.size()); ++i)
        situation.cards.append(PlayCardOf(ranks[i], q.hand[i]));
    situation.up = PlayCardOf(upRank.front(), q.up);
    situation.splitHand = q.splitHand;
    // The allowed moves come from which values ComputeOdds produced, so the advice asks only about
    // moves that have odds.
    situation.canDouble = odds->dbl.has_value();
    situation.canSplit = odds->split.has_value();
    situation.canSurrender = odds->surrender.has_value();
    situation.Classify(rules.splitByValue);
    const StrategyTables tables = analysis::ComputeBasicStrategy(rules);
    // AdviseMove may give no move; in that case the JSON has no "strategy" key and no line is
    // marked "basic strategy".
    const std::optional<Move> strategy = AdviseMove(situation, tables).move;

    // The fixed order in which the moves are listed in both outputs.
    const Move moves[] = {Move::Stand, Move::Hit, Move::Double, Move::Split, Move::Surrender};
    if (o.json) {
        QJsonObject values;
        for (Move m : moves)
            if (const auto v = odds->value(m)) values.insert(analysis::MoveKey(m), Rounded(*v));
        QJsonObject root;
        root.insert(QStringLiteral("moves"), values);
        root.insert(QStringLiteral("best"), analysis::MoveKey(odds->best));
        if (strategy) root.insert(QStringLiteral("strategy"), analysis::MoveKey(*strategy));
        if (odds->insurance) root.insert(QStringLiteral("insurance"), Rounded(*odds->insurance));
        std::fputs(QJsonDocument(root).toJson(QJsonDocument::Indented).constData(), stdout);
        return kExitOk;
    }
    std::printf("Rules:\n");
    for (const QString& line : DescribeRules(rules))
        std::printf("  %s\n", qPrintable(line));
    std::printf("\n%s against %s, %d cards unseen\n", qPrintable(ranks.join(QLatin1Char(','))),
                qPrintable(upRank.front()), analysis::CardCount(q.unseen));
    std::printf("Expected value per unit of the hand's bet\n");
    for (Move m : moves) {
        const auto v = odds->value(m);
        if (!v) continue;
        QString marks;
        // A move can carry both marks when the best move and the strategy's move agree.
        if (m == odds->best) marks += QStringLiteral("  best");
        if (strategy && m == *strategy) marks += QStringLiteral("  basic strategy");
        std::printf("  %-10s %+.4f%s\n", qPrintable(analysis::MoveKey(m)), *v, qPrintable(marks));
    }
    // The insurance value is printed apart from the moves, and only when insurance is offered.
    if (odds->insurance) std::printf("  %-10s %+.4f  (the insurance bet)\n", "insurance", *odds->insurance);
    return kExitOk;
}

} // namespace cli
