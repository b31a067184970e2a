#include "training/strategy/Drills.h"

#include "common/Vb.h"
#include "training/strategy/AdviceTexts.h"

#include <algorithm>

namespace drills {

DrillCard MakeCard(int value, QRandomGenerator& random) {
    DrillCard card;
    card.value = value;
    int face = value;
    if (value == 1) {
        card.name = QStringLiteral("Ace");
    } else {
        card.name = QString::number(value);
        if (value == 10) face = 10 + random.bounded(4); // ten, Jack, Queen or King
    }
    card.picture = face + 13 * random.bounded(4);
    return card;
}

QList<DrillHand> CreateTableOrdered(QRandomGenerator& random) {
    QList<DrillHand> table;
    table.reserve(540);
    auto add = [&](int first, int second) {
        for (int up = 1; up <= 10; ++up)
            table.append({MakeCard(first, random), MakeCard(second, random), MakeCard(up, random)});
    };
    for (int first = 2; first <= 9; ++first) {
        for (int second = first; second <= 10; ++second)
            add(first, second);
        add(first, 1);
    }
    add(10, 10);
    add(1, 1);
    return table;
}

PlaySituation Situation(const DrillHand& hand, const config::RulesAndOptions& rules) {
    PlaySituation s;
    for (const DrillCard* c : {&hand.first, &hand.second})
        s.cards.append(PlayCard{c->name, c->value});
    s.up = PlayCard{hand.up.name, hand.up.value};
    // Both cards of the ten-ten hand are named "10", so it is a pair however the rules split tens.
    s.Classify(rules.splitRule() == config::SplitRule::ByValue);
    s.splitHand = false;
    bool canDouble = true;
    if (rules.doubleRule() == config::DoubleRule::NineToEleven && (s.hardTotal < 9 || s.hardTotal > 11))
        canDouble = false;
    if (rules.doubleRule() == config::DoubleRule::TenOrEleven && s.hardTotal != 10 && s.hardTotal != 11)
        canDouble = false;
    if (!rules.DoubleDownSoft && s.softTotal != 0) canDouble = false;
    s.canDouble = canDouble;
    s.canSplit = hand.first.value == hand.second.value;
    s.canSurrender = rules.surrenderRule() != config::SurrenderRule::NotAllowed;
    return s;
}

namespace {

QString Joined(const QString& headline, const QString& separator, const QString& explanation) {
    return explanation.isEmpty() ? headline : headline + separator + explanation;
}

// The drill's message: the advisor's headline and explanation, set out as the drill's box shows them.
QString DrillMessage(const PlaySituation& s, const StrategyAdvice& a, Move played,
                     const advice::WrongMoveText& text) {
    QString explanation = text.explanation;
    switch (a.kind) {
    case StrategyKind::Soft:
        return Joined(text.headline, QStringLiteral("\n"), explanation);
    case StrategyKind::Pairs:
        explanation.replace(QStringLiteral("because a total of 10 is a better bet."),
                            QStringLiteral("because total of 10 is a better bet."));
        return Joined(text.headline, QStringLiteral("\n"), explanation);
    case StrategyKind::Hard:
        break;
    }
    if (a.move == Move::Hit && played == Move::Double && s.hardTotal == 11)
        explanation = QStringLiteral("You usually Double Down on  11 unless the Dealer is showing an Ace.");
    return Joined(text.headline, QStringLiteral(" "), explanation);
}

} // namespace

Check CheckPlay(const PlaySituation& s, Move move, const StrategyTables& tables, bool strategyNamed,
                bool loggingMode) {
    Check out;
    if (!strategyNamed) return out;
    const StrategyAdvice a = AdviseMove(s, tables);
    out.drillPlay = a.move ? MoveLetter(*a.move) : a.code;
    if (!a.move || *a.move == move) return out;
    if (loggingMode) {
        out.verdict = Verdict::Logged;
        out.logLine = advice::ErrorLogLine(s, move, out.drillPlay);
        return out;
    }
    const advice::WrongMoveText text = advice::ExplainWrongMove(s, a, move, tables);
    if (text.allowed) return out;
    out.verdict = Verdict::Wrong;
    out.message = DrillMessage(s, a, move, text);
    return out;
}

HandKind KindOf(const PlaySituation& s) {
    if (s.pair) return HandKind::Pair;
    return s.soft ? HandKind::Soft : HandKind::Hard;
}

QList<DrillHand> OfKinds(const QList<DrillHand>& table, const QList<HandKind>& kinds,
                         const config::RulesAndOptions& rules) {
    if (kinds.isEmpty()) return table;
    QList<DrillHand> out;
    for (const DrillHand& hand : table)
        if (kinds.contains(KindOf(Situation(hand, rules)))) out.append(hand);
    return out;
}

int MoveIndex(Move move) {
    switch (move) {
    case Move::Hit:
        return 0;
    case Move::Stand:
        return 1;
    case Move::Double:
        return 2;
    case Move::Split:
        return 3;
    case Move::Surrender:
        return 4;
    }
    return 0;
}

void Score::Answer(Move played, Verdict verdict, const QString& drillPlay, HandKind kind) {
    if (verdict == Verdict::Right) {
        ++counts_[MoveIndex(played)][MoveIndex(played)];
        return;
    }
    ++wrong_;
    ++kinds_[int(kind)].wrong;
    if (const std::optional<Move> strategy = MoveFromLetter(drillPlay.left(1)))
        ++counts_[MoveIndex(played)][MoveIndex(*strategy)];
}

double Score::Accuracy(int dealt, int wrong) {
    if (dealt == 0) return 100.0;
    const double raw = 100.0 - static_cast<double>(wrong) / dealt * 100.0;
    return vb::RoundTo(std::max(raw, 0.0), 2);
}

double Score::Accuracy() const {
    return Accuracy(handsDealt_, wrong_);
}

QString Score::AccuracyText() const {
    return vb::Format(Accuracy(), QStringLiteral("###.00")) + QLatin1Char('%');
}

QString Score::AccuracyText(HandKind kind) const {
    const Tally& t = kinds_[int(kind)];
    if (t.dealt == 0) return QStringLiteral("-");
    return vb::Format(Accuracy(t.dealt, t.wrong), QStringLiteral("###.00")) + QLatin1Char('%');
}

} // namespace drills
