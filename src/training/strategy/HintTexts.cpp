#include "training/strategy/HintTexts.h"

#include "training/strategy/AdviceTexts.h"

namespace advice {

QString HintText(const PlaySituation& s, const StrategyAdvice& a, const StrategyTables& tables) {
    if (!a.move) return QString();
    // The advisor's words for this hand are those it says of a wrong move; the explanation is asked of
    // the move a player is most tempted by instead (hitting instead of standing, and standing otherwise).
    const Move other = *a.move == Move::Stand ? Move::Hit : Move::Stand;
    WrongMoveText text = ExplainWrongMove(s, a, other, tables);
    QString headline = text.headline;
    if (headline.isEmpty())
        headline = QStringLiteral("You should %1 here.").arg(ErrorLabelWord(MoveLetter(*a.move)));
    QString shown = QStringLiteral("Hint: ") + headline;
    if (!text.explanation.isEmpty()) shown += QLatin1Char('\n') + text.explanation.trimmed();
    return shown;
}

QString HintLogLine(const PlaySituation& s, const QString& recommended) {
    QString line = QStringLiteral("Player ");
    for (const PlayCard& c : s.cards)
        line += c.name + QLatin1Char(' ');
    return line + QStringLiteral(" vs Dealer's ") + s.up.name + QStringLiteral("     Hint: ") +
           ErrorLabelWord(recommended) + QStringLiteral(".\n");
}

QString MoveGerund(Move move) {
    switch (move) {
    case Move::Stand:
        return QStringLiteral("Standing");
    case Move::Hit:
        return QStringLiteral("Hitting");
    case Move::Double:
        return QStringLiteral("Doubling Down");
    case Move::Split:
        return QStringLiteral("Splitting");
    case Move::Surrender:
        return QStringLiteral("Surrendering");
    }
    return QString();
}

QString CostText(Move played, double cost) {
    const double percent = 100.0 * cost;
    if (percent <= -0.05)
        return QStringLiteral(
                   "For the cards left in the shoe, %1 is the better move here: the count favours it.")
            .arg(MoveGerund(played).toLower());
    if (percent < 0.05)
        return QStringLiteral("For the cards left in the shoe, %1 is as good here.")
            .arg(MoveGerund(played).toLower());
    return QStringLiteral("%1 here costs %2 % of your bet.").arg(MoveGerund(played)).arg(percent, 0, 'f', 1);
}

} // namespace advice
