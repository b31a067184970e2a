/*
 * Builds the plain-language reason why the strategy's move beats the one played. ReasonFor handles
 * a split of a non-pair, or a move the rules forbid, by prefixing a note and building the reason
 * again against Hit or Stand. It then dispatches on the recommended move: StandReason, HitReason
 * and DoubleReason for those moves, and fixed texts for splits and surrender. The helpers build
 * their sentences from the situation's totals and up-card, counting busting ranks and quoting
 * DealerBustPercent. Article and WithArticle supply "a" or "an".
 */
#include "training/strategy/AdviceReasons.h"

namespace advice {

namespace {

// How many of the 13 ranks bust a hard total with one card (the four ten-valued ranks count four).
int BustingRanks(int hardTotal) {
    // An Ace counts as 1 here; hard 16 busts on 6, 7, 8, 9 and the four ten-valued ranks, 8 in
    // all.
    int ranks = 0;
    for (int value = 1; value <= 10; ++value)
        if (hardTotal + value > 21) ranks += value == 10 ? 4 : 1;
    return ranks;
}

QString Ranks(int count) {
    return count == 1 ? QStringLiteral("1 of the 13 ranks") : QStringLiteral("%1 of the 13 ranks").arg(count);
}

// Soft hands show their soft total; every other kind, pairs included, shows the hard total.
QString Total(const PlaySituation& s, StrategyKind kind) {
    if (kind == StrategyKind::Soft) return QStringLiteral("soft %1").arg(s.softTotal);
    return QString::number(s.hardTotal);
}

QString Busts(const PlaySituation& s) {
    return QStringLiteral("The dealer busts only about %1% of the time with %2 showing")
        .arg(DealerBustPercent(s.up.value))
        .arg(WithArticle(s.up.name));
}

// An Ace or 7 through 10 counts as strong; 2 to 6 does not.
bool Strong(int upValue) {
    return upValue == 1 || upValue >= 7;
}

QString StandReason(const PlaySituation& s, StrategyKind kind, Move played) {
    const QString up = WithArticle(s.up.name);
    // A pair of 9s played as a split gets its own text. A dealer 7 is set apart because the 17 it
    // most often makes already loses to 18.
    if (kind == StrategyKind::Pairs && s.cards.value(0).value == 9 && played == Move::Split) {
        if (s.up.value == 7)
            return QStringLiteral("A dealer 7 most often ends on 17, which your 18 already beats. Splitting "
                                  "would trade a winning hand for two hands that each start from a 9.");
        return QStringLiteral("Against %1 the dealer often makes 19 or better. Splitting would put twice the "
                              "money on two hands that each start from a 9; standing on 18 loses less.")
            .arg(up);
    }
    // Soft stands are worded by total: 19 and up, exactly 18, or a generic line below that.
    if (kind == StrategyKind::Soft) {
        if (s.softTotal >= 19)
            return QStringLiteral("A soft %1 already beats most dealer hands. Only a small card improves "
                                  "it; most cards leave you a worse total.")
                .arg(s.softTotal);
        if (s.softTotal == 18)
            return QStringLiteral("With %1 showing the dealer ends below 18 or busts often enough that your "
                                  "soft 18 wins more by standing than by drawing to it.")
                .arg(up);
        return QStringLiteral("By this strategy, standing on a soft %1 against %2 loses less than drawing to "
                              "it.")
            .arg(s.softTotal)
            .arg(up);
    }
    const int total = s.hardTotal;
    if (total >= 12) {
        // safe is the highest card value that doesn't bust. Hard 16 gives 5, so the text reads
        // "Only a card worth 5 or less improves a 16; any other card busts it (8 of the 13
        // ranks)". Hard 20 gives 1, which names the Ace alone.
        const int safe = 21 - total;
        const QString hand = WithArticle(QString::number(total));
        const QString improve =
            safe == 1 ? QStringLiteral("Only an Ace improves %1").arg(hand)
                      : QStringLiteral("Only a card worth %1 or less improves %2").arg(safe).arg(hand);
        return improve + QStringLiteral("; any other card busts it (%1). Let the dealer take that risk.")
                             .arg(Ranks(BustingRanks(total)));
    }
    // Hard totals of 11 or less can't bust, so they get only the generic comparison.
    return QStringLiteral("Against %1 standing here loses less, by this strategy, than drawing.").arg(up);
}

QString HitReason(const PlaySituation& s, StrategyKind kind, Move played) {
    const QString up = WithArticle(s.up.name);
    const QString total = Total(s, kind);
    // A soft hand or a hard total of 11 or less can't bust on one card. This picks the wording for
    // a refused double and for the closing hit texts.
    const bool canBust = kind != StrategyKind::Soft && s.hardTotal >= 12;
    // The played move picks the text first; a played stand or hit falls through to texts chosen by
    // the hand itself.
    switch (played) {
    case Move::Double:
        if (!canBust)
            return QStringLiteral("Doubling takes exactly one card and puts twice the money on it. From %1 "
                                  "one card too often leaves you short against %2, so take your cards one "
                                  "at a time.")
                .arg(total, up);
        return QStringLiteral("Doubling takes exactly one card and doubles the money on a hand that busts on "
                              "%1. Draw one card at a time instead.")
            .arg(Ranks(BustingRanks(s.hardTotal)));
    case Move::Split: {
        const QString card = s.cards.value(0).name;
        // Pairs of 5s and lower total 10 or less together, so the text says no card can bust them.
        // Higher pairs are described as likely stiff hands once split.
        if (s.cards.value(0).value <= 5)
            return QStringLiteral("Split, each hand would start from a lone %1, a poor start against %2. "
                                  "Together the pair is %3 that no card can bust, so hit it.")
                .arg(card, up, WithArticle(QString::number(s.hardTotal)));
        return QStringLiteral("Split, each hand would start from a lone %1 and most likely end as a stiff "
                              "total against %2, losing twice. Hitting one hand of %3 loses less.")
            .arg(card, up, QString::number(s.hardTotal));
    }
    case Move::Surrender:
        return QStringLiteral("Surrender costs half the bet for sure. Played out, your %1 against %2 loses "
                              "less than that on average.")
            .arg(total, up);
    case Move::Stand:
    case Move::Hit:
        break;
    }
    if (kind == StrategyKind::Soft) {
        if (s.softTotal >= 18)
            return QStringLiteral("Against %1 the dealer often makes 19 or better, which beats your soft %2. "
                                  "No card can bust a soft hand, so draw to improve it.")
                .arg(up)
                .arg(s.softTotal);
        return QStringLiteral("No card can bust a soft %1, and standing on less than 18 wins little more "
                              "than the hands the dealer busts. Draw to improve it.")
            .arg(s.softTotal);
    }
    if (!canBust)
        return QStringLiteral("No card can bust %1, and standing on less than 17 wins only when the dealer "
                              "busts. Take a card.")
            .arg(WithArticle(QString::number(s.hardTotal)));
    // From hard 12 up, a strong up-card gets a fixed line before the 12-against-2-or-3 case is
    // tried.
    if (Strong(s.up.value))
        return QStringLiteral("The Dealer has a Strong card so hitting will increase your chance of winning "
                              "the hand.");
    // Only a ten-valued card busts 12, so this sentence always reads "4 of the 13 ranks".
    if (s.hardTotal == 12 && (s.up.value == 2 || s.up.value == 3))
        return Busts(s) + QStringLiteral(", too seldom to stand on 12: a card busts it on only %1.")
                              .arg(Ranks(BustingRanks(12)));
    return QStringLiteral("By this strategy, drawing to %1 against %2 loses less than standing.")
        .arg(QString::number(s.hardTotal), up);
}

QString DoubleReason(const PlaySituation& s, StrategyKind kind) {
    const QString up = WithArticle(s.up.name);
    if (kind == StrategyKind::Soft)
        return QStringLiteral("The dealer busts about %1% of the time with %2 showing, and one card can't "
                              "bust a soft %3: that is the moment to have twice the money on the hand.")
            .arg(DealerBustPercent(s.up.value))
            .arg(up)
            .arg(s.softTotal);
    return QStringLiteral("From %1 one card makes a strong hand often enough against %2 that the hand is "
                          "worth twice the bet. Hitting wins the same hands for half the money.")
        .arg(QString::number(s.hardTotal), up);
}

} // namespace

QString Article(const QString& word) {
    // "Ace" and "8" match as prefixes, "11" and "18" only exactly; every other word gets "a".
    if (word.startsWith(QLatin1String("Ace")) || word.startsWith(QLatin1Char('8')) ||
        word == QLatin1String("11") || word == QLatin1String("18"))
        return QStringLiteral("an");
    return QStringLiteral("a");
}

QString WithArticle(const QString& word) {
    return Article(word) + QLatin1Char(' ') + word;
}

int DealerBustPercent(int upValue) {
    // The table is indexed by up-card value, so the first entry only fills index 0. An up-card of
    // 6 reads 42, and any value outside 1..10 gives 0.
    static const int percent[] = {0, 17, 35, 37, 40, 42, 42, 26, 24, 23, 23};
    return upValue >= 1 && upValue <= 10 ? percent[upValue] : 0;
}

QString ReasonFor(const PlaySituation& s, StrategyKind kind, Move recommended, Move played) {
    // A move the hand or the rules do not allow: say so, then why the strategy's move is the right one.
    if (played == Move::Split && !s.pair)
        return QStringLiteral("Only two cards of the same value can be split. ") +
               ReasonFor(s, kind, recommended, Move::Hit == recommended ? Move::Stand : Move::Hit);
    // A forbidden move that is also the recommended move skips this note and gets the normal
    // reason.
    if (!s.possible(played) && played != recommended)
        return QStringLiteral("The house rules don't allow that move here. ") +
               ReasonFor(s, kind, recommended, Move::Hit == recommended ? Move::Stand : Move::Hit);
    switch (recommended) {
    case Move::Stand:
        return StandReason(s, kind, played);
    case Move::Hit:
        return HitReason(s, kind, played);
    case Move::Double:
        return DoubleReason(s, kind);
    case Move::Split:
        // Pairs of 8s and Aces get fixed split texts; any other split names the card, the up-card
        // and the pair's hard total.
        if (s.cards.value(0).value == 8)
            return QStringLiteral(
                "16 is the worst total there is. Split, each hand starts from an 8 and makes "
                "18 with any ten-valued card.");
        if (s.cards.value(0).value == 1)
            return QStringLiteral("Two Aces together are only a soft 12. Split, each hand starts from an Ace "
                                  "and makes 21 with any ten-valued card.");
        return QStringLiteral("Each hand started from %1 does better against %2 than the pair played "
                              "together as %3.")
            .arg(WithArticle(s.cards.value(0).name), WithArticle(s.up.name),
                 WithArticle(QString::number(s.hardTotal)));
    // Surrender, like any value the switch doesn't return for, ends on the fixed surrender
    // sentence.
    case Move::Surrender:
        break;
    }
    return QStringLiteral("You have little chance of winning the hand so you might as well take advantage of "
                          "this House Rule.");
}

} // namespace advice
